/*
 * Sends each log line to up to three places: the capture, stderr and the log file. All settings
 * live in one static state, including a running byte count that tells Write when to rotate the
 * file. SetFile takes that count from the disk, and every write to the file must add to it.
 */
#include "platform/log/HostLog.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>

#include "platform/log/FileRotation.h"

namespace platform {
namespace {
struct State {
    bool enabled = true;
    bool toStderr = true;
    bool verbose = false;
    std::ofstream file;
    std::filesystem::path path;
    std::uintmax_t size = 0;  // what the file holds, so a line costs no look at the disk
    bool rotationFailed = false;
    HostLog::Capture capture;
};
// Built on first use, so logging also works while other static objects are being constructed.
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
// The full log becomes the older copy. A failure is said once, on the terminal and in the log that goes on
// growing, rather than at every line.
void StartNewFile(State& s) {
    s.file.close();
    const std::error_code ec = FileRotation::Rotate(s.path);
    // Reopened for appending whether or not the rename worked: this starts an empty file or
    // carries on with the old one.
    s.file.open(s.path, std::ios::app);
    if (!ec) {
        s.size = 0;
        return;
    }
    // Stops further attempts until SetFile is called again.
    s.rotationFailed = true;
    const std::string line = std::string(prefix(LogLevel::Error)) +
                             "Cannot start a new log: " + s.path.string() + " cannot be renamed (" +
                             ec.message() + "); it goes on growing";
    if (s.toStderr) std::cerr << line << '\n';
    s.file << line << '\n';
    s.size += line.size() + 1;
}
}  // namespace

void HostLog::Write(LogLevel level, std::string_view text) {
    auto& s = state();
    if (!s.enabled) return;
    // The capture gets normal lines even when the terminal is not verbose.
    if (s.capture) s.capture(level, text);
    if (s.toStderr && (s.verbose || level != LogLevel::Normal)) {
        std::cerr << prefix(level) << text << '\n';
    }
    if (s.file.is_open()) {
        std::string line = prefix(level);
        line.append(text).push_back('\n');
        // Checked before writing, so a line is never split between files. With a limit of 100, a
        // size of 90 and 11 bytes to add, the line opens the new file.
        if (!s.rotationFailed && FileRotation::Due(s.size, line.size())) StartNewFile(s);
        s.file << line;
        // Flushed line by line, so what was logged is not left in the stream's buffer if the
        // process dies.
        s.file.flush();
        s.size += line.size();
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
    s.path = file;
    s.size = 0;
    s.rotationFailed = false;
    if (file.empty()) return;
    s.file.open(file, std::ios::app);
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec) s.size = size;
}

void HostLog::SetCapture(Capture capture) {
    state().capture = std::move(capture);
}

}  // namespace platform
