#pragma once
#include <cstdio>
#include <string>

namespace platform {

// What a library prints on stderr by itself while this object lives (ALSA's lines on a machine without
// sound, when the audio device opens) becomes normal lines of the host's log, each after the prefix: the
// log file keeps them, the terminal shows them only under --verbose. Without a temporary file, stderr is
// left as it is.
class StderrToLog {
public:
    explicit StderrToLog(std::string prefix);
    ~StderrToLog();
    StderrToLog(const StderrToLog&) = delete;
    StderrToLog& operator=(const StderrToLog&) = delete;

private:
    std::string prefix_;
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

}  // namespace platform
