#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/HostOptions.h"
#include "platform/log/FileRotation.h"
#include "platform/log/HostLog.h"
#include "platform/log/StderrToLog.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using platform::HostLog;
using platform::LogLevel;

namespace {

// Catches what the log writes to stderr while it lives.
class StderrCatch {
public:
    StderrCatch() : old_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~StderrCatch() { std::cerr.rdbuf(old_); }
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* old_;
};

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(HostLog, TerminalShowsWarningsAndErrorsUnlessVerboseWhileTheFileKeepsEveryLine) {
    struct Case {
        LogLevel level;
        bool verbose;
        bool onTerminal;
    };
    const Case cases[] = {
        {LogLevel::Normal, false, false}, {LogLevel::Warning, false, true}, {LogLevel::Error, false, true},
        {LogLevel::Normal, true, true},   {LogLevel::Warning, true, true},  {LogLevel::Error, true, true},
    };
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        const std::string line =
            "line " + std::to_string(static_cast<int>(c.level)) + (c.verbose ? " verbose" : "");
        const auto file = dir / (line + ".log");
        HostLog::SetFile(file);
        HostLog::SetVerbose(c.verbose);
        HostLog::SetStderr(true);  // the test main turns it off
        std::string terminal;
        {
            StderrCatch err;
            HostLog::Write(c.level, line);
            terminal = err.Text();
        }
        HostLog::SetStderr(false);
        HostLog::SetFile({});
        HostLog::SetVerbose(false);
        EXPECT_EQ(terminal.find(line) != std::string::npos, c.onTerminal) << line << ": " << terminal;
        EXPECT_NE(ReadAll(file).find(line), std::string::npos) << line;
    }
}

TEST(HostLog, VerboseIsAnOptionOfTheHostOffByDefault) {
    std::string error;
    auto plain = platform::ParseHostOptions({}, error);
    auto verbose = platform::ParseHostOptions({"--verbose"}, error);
    ASSERT_TRUE(plain && verbose) << error;
    EXPECT_FALSE(plain->verbose);
    EXPECT_TRUE(verbose->verbose);
    EXPECT_NE(platform::HostUsage().find("--verbose"), std::string::npos);
}

// The log stays within its limit: a line that would take it past moves the file to "<name>.1", over the
// older copy, and starts a new one, also when an earlier run left it nearly full; a line longer than the
// limit gets a file of its own.
TEST(HostLog, TheFileTurnsOverAtItsLimitKeepingOneOlderCopy) {
    struct LimitGuard {
        LimitGuard() { platform::FileRotation::SetLimit(100); }
        ~LimitGuard() { platform::FileRotation::SetLimit(0); }
    } limit;
    // Lines of 10 bytes each in the file.
    auto texts = [](int from, int to) {
        std::vector<std::string> texts;
        for (int i = from; i < to; ++i) texts.push_back("line " + std::to_string(10 + i));
        return texts;
    };
    auto lines = [&](int from, int to) {
        std::string file;
        for (const auto& text : texts(from, to)) file += "I " + text + "\n";
        return file;
    };
    const std::string longLine(150, 'x');
    struct Case {
        const char* what;
        std::string before;  // left by an earlier run
        std::vector<std::string> written;
        std::string file, older;
    };
    const Case cases[] = {
        {"a fresh file written past its limit twice", "", texts(0, 25), lines(20, 25), lines(10, 20)},
        {"a nearly full file from an earlier run", lines(0, 9) + "I more\n", texts(0, 5), lines(0, 5),
         lines(0, 9) + "I more\n"},
        {"a line longer than the limit",
         "",
         {"short", longLine, "after"},
         "I after\n",
         "I " + longLine + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        const auto file = dir / "klondike.log";
        if (!c.before.empty()) std::ofstream(file) << c.before;
        HostLog::SetFile(file);
        for (const auto& line : c.written) HostLog::Log(line);
        HostLog::SetFile({});
        EXPECT_EQ(ReadAll(file), c.file);
        EXPECT_EQ(ReadAll(dir / "klondike.log.1"), c.older);
        EXPECT_FALSE(std::filesystem::exists(dir / "klondike.log.2"));
    }
}

namespace {
// ALSA writes its own lines straight to file descriptor 2, past the log; while the device opens they become
// log lines, and nothing of them reaches the terminal.
TEST(StderrToLogTest, WhatALibraryPrintsBecomesNormalLinesOfTheLog) {
    testsupport::LogCapture log;
    {
        const platform::StderrToLog terminal("[terminal] ");
        {
            const platform::StderrToLog audio("[audio] ");
            std::fprintf(stderr, "ALSA lib confmisc.c:855:(parse_card) cannot find card '0'\n\n");
            const char raw[] = "ALSA lib pcm.c:2664:(snd_pcm_open_noupdate) Unknown PCM default";
            ASSERT_EQ(::write(STDERR_FILENO, raw, sizeof raw - 1), static_cast<ssize_t>(sizeof raw - 1));
        }
    }
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Normal);
    EXPECT_EQ(log.lines[0].text, "[audio] ALSA lib confmisc.c:855:(parse_card) cannot find card '0'");
    EXPECT_EQ(log.lines[1].level, LogLevel::Normal);
    EXPECT_EQ(log.lines[1].text, "[audio] ALSA lib pcm.c:2664:(snd_pcm_open_noupdate) Unknown PCM default");
}
}  // namespace
