/*
 * Turns each log call into one stamped line and hands it to the host's log if the level mask lets
 * it through. The four level methods differ only in the bit they give to Write, which formats the
 * line, tests the mask and picks the host's channel. SetLogType replaces the shared mask whole.
 */
#include "foundation/QVLog.h"

#include <ctime>

#include "platform/log/HostLog.h"

namespace QVSdk {
namespace {
void Write(int level, QVLog::Text module, QVLog::Text text) {
    // The line is built before the level test, as every write does.
    const std::string line = QVLog::Format(module, text);
    if (!QVLog::IsAllow(level)) return;
    switch (level) {
        case QVLog::Enable_Warning:
            platform::HostLog::Warning(line);
            break;
        case QVLog::Enable_Error:
            platform::HostLog::Error(line);
            break;
        default:
            platform::HostLog::Log(line);
            break;
    }
}
}  // namespace

void QVLog::Debug(Text module, Text text) {
    Write(Enable_Debug, module, text);
}
void QVLog::Info(Text module, Text text) {
    Write(Enable_Info, module, text);
}
void QVLog::Warning(Text module, Text text) {
    Write(Enable_Warning, module, text);
}
void QVLog::Error(Text module, Text text) {
    Write(Enable_Error, module, text);
}

std::string QVLog::Format(Text tag, Text text) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    // strftime returns the length without the terminator. A stamp with a four-digit year takes 20
    // characters, trailing space included, so it fits the buffer.
    const size_t n = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S ", &local);
    std::string line(stamp, n);
    line.append(tag.value);
    line.push_back(' ');
    line.append(text.value);
    return line;
}

void QVLog::SetLogType(int logType) {
    // 16 lies outside the four level bits, so it is expanded to 1 + 2 + 4 + 8 = 15. Stored as it
    // is, it would make IsAllow refuse every level.
    if (logType == Enable_ALL) {
        flag_ = Enable_Debug | Enable_Info | Enable_Warning | Enable_Error;
        platform::HostLog::SetEnabled(true);
        return;
    }
    flag_ = logType;
    platform::HostLog::SetEnabled(logType != Enable_None);
}

}  // namespace QVSdk
