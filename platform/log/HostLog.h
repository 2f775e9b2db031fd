#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Normal, Warning, Error };

// The host's log: stderr plus a log file in the data folder. The game's own log facade writes through here.
// The file keeps every line (up to FileRotation's limit, then the older lines in "<name>.1"); the terminal
// shows warnings and errors only, unless told to be verbose, so a deal's trace does not drown what needs
// attention.
class HostLog {
public:
    static void Write(LogLevel level, std::string_view text);
    static void Log(std::string_view text) { Write(LogLevel::Normal, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // The global off switch: while off, nothing is written anywhere (capture included).
    static void SetEnabled(bool on);
    static bool IsEnabled();

    static void SetStderr(bool on);
    // Normal lines reach stderr too (the game's --verbose).
    static void SetVerbose(bool on);
    static bool IsVerbose();
    // Opens (appends to) the log file; an empty path closes it. A line that would take the file past
    // FileRotation::Limit() first moves it to "<name>.1".
    static void SetFile(const std::filesystem::path& file);

    // Tests read what was logged through a capture; pass nullptr to stop capturing.
    using Capture = std::function<void(LogLevel, std::string_view)>;
    static void SetCapture(Capture capture);
};

}  // namespace platform
