#pragma once
#include <string>
#include <string_view>

namespace QVSdk {

// The game's log facade: stamps each line with the local time and a tag, filters it by level and hands it to
// the host's log. Never fails towards its caller.
class QVLog {
public:
    // A text argument; a null C string counts as the empty text, so a missing text never breaks a log call.
    struct Text {
        std::string_view value;
        Text(const char* s) : value(s ? s : "") {}
        Text(std::string_view s) : value(s) {}
        Text(const std::string& s) : value(s) {}
    };

    static constexpr std::string_view QV_TAG = "[qvsdk]";
    static constexpr int Enable_None = 0;
    static constexpr int Enable_Debug = 1;
    static constexpr int Enable_Info = 2;
    static constexpr int Enable_Warning = 4;
    static constexpr int Enable_Error = 8;
    // A request for every level, never a bit of the mask.
    static constexpr int Enable_ALL = 16;

    static void Debug(Text text) { Debug(QV_TAG, text); }
    static void Info(Text text) { Info(QV_TAG, text); }
    static void Warning(Text text) { Warning(QV_TAG, text); }
    static void Error(Text text) { Error(QV_TAG, text); }
    static void Debug(Text module, Text text);
    static void Info(Text module, Text text);
    static void Warning(Text module, Text text);
    static void Error(Text module, Text text);

    // "yyyy-MM-dd HH:mm:ss " in local time, the tag, one space, the text.
    static std::string Format(Text tag, Text text);
    // Every bit of permission is enabled.
    static bool IsAllow(int permission) { return (flag_ & permission) == permission; }
    // The mask is exactly permission.
    static bool IsOnlyAllow(int permission) { return flag_ == permission; }
    // Enable_ALL enables the four levels; Enable_None silences the host's logger for the whole app; any
    // other value becomes the mask and switches the host's logger on.
    static void SetLogType(int logType);
    static int flag() { return flag_; }

private:
    static inline int flag_ = Enable_Debug | Enable_Info | Enable_Warning | Enable_Error;
};

}  // namespace QVSdk
