#include "platform/log/HostLog.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace platform {
namespace {
struct State {
    bool enabled = true;
    bool toStderr = true;
    bool verbose = false;
    std::ofstream file;
    HostLog::Capture capture;
};
State& state() {
    static State s;
    return s;
}
const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "W ";
        case LogLevel::Error:
            return "E ";
        default:
            return "I ";
    }
}
}  // namespace

void HostLog::Write(LogLevel level, std::string_view text) {
    auto& s = state();
    if (!s.enabled) return;
    if (s.capture) s.capture(level, text);
    if (s.toStderr && (s.verbose || level != LogLevel::Normal)) {
        std::cerr << prefix(level) << text << '\n';
    }
    if (s.file.is_open()) {
        s.file << prefix(level) << text << '\n';
        s.file.flush();
    }
}

void HostLog::SetEnabled(bool on) {
    state().enabled = on;
}
bool HostLog::IsEnabled() {
    return state().enabled;
}
void HostLog::SetStderr(bool on) {
    state().toStderr = on;
}
void HostLog::SetVerbose(bool on) {
    state().verbose = on;
}
bool HostLog::IsVerbose() {
    return state().verbose;
}

void HostLog::SetFile(const std::filesystem::path& file) {
    auto& s = state();
    if (s.file.is_open()) s.file.close();
    if (!file.empty()) s.file.open(file, std::ios::app);
}

void HostLog::SetCapture(Capture capture) {
    state().capture = std::move(capture);
}

}  // namespace platform
