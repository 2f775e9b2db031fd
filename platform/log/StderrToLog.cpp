/*
 * Points the stderr descriptor at a temporary file for the object's lifetime, then logs what was
 * caught line by line.
 */
#include "platform/log/StderrToLog.h"

#include <unistd.h>

#include <utility>

#include "platform/log/HostLog.h"

namespace platform {

StderrToLog::StderrToLog(std::string prefix) : prefix_(std::move(prefix)) {
    // Text buffered earlier still goes to the old stderr.
    std::fflush(stderr);
    file_ = std::tmpfile();
    if (!file_) return;
    saved_ = ::dup(STDERR_FILENO);
    if (saved_ < 0 || ::dup2(::fileno(file_), STDERR_FILENO) < 0) {
        if (saved_ >= 0) ::close(saved_);
        saved_ = -1;
        std::fclose(file_);
        file_ = nullptr;
    }
}

StderrToLog::~StderrToLog() {
    // Null when the redirection failed; stderr was then left alone.
    if (!file_) return;
    // Must precede the restore, or buffered text would miss the file.
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    std::rewind(file_);
    char buffer[1024];
    std::string line;
    while (std::fgets(buffer, sizeof buffer, file_)) {
        line += buffer;
        // A line longer than the buffer arrives in pieces and is joined first.
        if (line.back() != '\n' && !std::feof(file_)) continue;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (!line.empty()) HostLog::Log(prefix_ + line);
        line.clear();
    }
    if (!line.empty()) HostLog::Log(prefix_ + line);
    std::fclose(file_);
}

}  // namespace platform
