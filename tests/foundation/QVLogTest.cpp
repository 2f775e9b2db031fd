/*
 * Checks which log lines get through the facade's level mask, how the mask answers permission
 * questions and how a line is laid out. The captured host log is the witness: a test sets the
 * mask, writes through QVLog or straight to the host log, then looks at the lines caught. The mask
 * is process-wide state, so the fixture puts Enable_ALL back after each test.
 */
#include <gtest/gtest.h>

#include <regex>

#include "foundation/QVLog.h"
#include "platform/log/HostLog.h"
#include "support/LogCapture.h"

using platform::LogLevel;
using QVSdk::QVLog;

namespace {
class QVLogTest : public ::testing::Test {
protected:
    void TearDown() override { QVLog::SetLogType(QVLog::Enable_ALL); }
    testsupport::LogCapture log;
};

void WriteAllFour() {
    QVLog::Debug("d");
    QVLog::Info("i");
    QVLog::Warning("w");
    QVLog::Error("e");
}
}  // namespace

TEST_F(QVLogTest, MaskDecidesWhichLevelsReachWhichHostOutput) {
    struct Case {
        int logType;
        int mask;
        std::vector<std::pair<LogLevel, std::string>> written;
    };
    // The masks combine one bit per level: Debug 1, Info 2, Warning 4, Error 8, so Info with Error
    // gives 10. Debug and Info both arrive at the host as Normal.
    const std::vector<Case> cases = {
        {QVLog::Enable_ALL,
         15,
         {{LogLevel::Normal, "d"},
          {LogLevel::Normal, "i"},
          {LogLevel::Warning, "w"},
          {LogLevel::Error, "e"}}},
        {QVLog::Enable_Error | QVLog::Enable_Warning, 12, {{LogLevel::Warning, "w"}, {LogLevel::Error, "e"}}},
        {QVLog::Enable_Debug, 1, {{LogLevel::Normal, "d"}}},
        {QVLog::Enable_Info | QVLog::Enable_Error, 10, {{LogLevel::Normal, "i"}, {LogLevel::Error, "e"}}},
        {QVLog::Enable_None, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logType);
        // The capture spans the whole loop, so lines of the previous case would otherwise be
        // counted again.
        log.lines.clear();
        QVLog::SetLogType(c.logType);
        EXPECT_EQ(QVLog::flag(), c.mask);
        WriteAllFour();
        // Must stop here on a mismatch, since the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(log.lines.size(), c.written.size());
        for (size_t i = 0; i < c.written.size(); ++i) {
            EXPECT_EQ(log.lines[i].level, c.written[i].first);
            // Only the end is compared because the line begins with the current time.
            EXPECT_TRUE(log.lines[i].text.ends_with("[qvsdk] " + c.written[i].second)) << log.lines[i].text;
        }
    }
}

// IsAllow wants each requested bit present, IsOnlyAllow wants the mask to equal the request. With
// mask 12, Error with Debug asks for 9, of which only 8 is there, so both refuse. Asking for
// Enable_ALL is refused even when the mask reads 15.
TEST_F(QVLogTest, AllowTests) {
    struct Case {
        int mask;
        int permission;
        bool allow;
        bool onlyAllow;
    };
    const Case cases[] = {
        {15, QVLog::Enable_Error, true, false},
        {8, QVLog::Enable_Error, true, true},
        {15, QVLog::Enable_ALL, false, false},
        {15, QVLog::Enable_None, true, false},
        {0, QVLog::Enable_None, true, true},
        {12, QVLog::Enable_Debug, false, false},
        {12, QVLog::Enable_Error | QVLog::Enable_Warning, true, true},
        {12, QVLog::Enable_Error | QVLog::Enable_Debug, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mask << " / " << c.permission);
        QVLog::SetLogType(c.mask == 15 ? QVLog::Enable_ALL : c.mask);
        EXPECT_EQ(QVLog::IsAllow(c.permission), c.allow);
        EXPECT_EQ(QVLog::IsOnlyAllow(c.permission), c.onlyAllow);
    }
}

TEST_F(QVLogTest, EnableNoneSilencesEveryWriterUntilAnotherLogType) {
    QVLog::SetLogType(QVLog::Enable_None);
    platform::HostLog::Error("direct host line");
    QVLog::Error("facade line");
    EXPECT_TRUE(log.lines.empty());
    // The switch reaches below the facade, so choosing a log type again must also reopen the host
    // log for direct writers.
    QVLog::SetLogType(QVLog::Enable_Error);
    platform::HostLog::Error("direct host line");
    QVLog::Error("facade line");
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(QVLogTest, LineIsLocalTimeTagSpaceText) {
    const std::regex stamp(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} )");
    struct Case {
        std::string line;
        std::string tail;
    };
    const Case cases[] = {
        {QVLog::Format("[qvsdk]", "hello"), "[qvsdk] hello"},
        {QVLog::Format("qvsdk.ads", "loaded"), "qvsdk.ads loaded"},
        {QVLog::Format(static_cast<const char*>(nullptr), "x"), " x"},
        {QVLog::Format("tag", static_cast<const char*>(nullptr)), "tag "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(c.line, m, stamp));
        // The match includes the space after the seconds, so a null tag leaves " x": an empty tag,
        // the separator, then the text.
        EXPECT_EQ(c.line.substr(m.length()), c.tail);
    }
    QVLog::Info("qvsdk.ads", "ready");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(std::regex_search(log.lines[0].text, stamp));
    EXPECT_TRUE(log.lines[0].text.ends_with(" qvsdk.ads ready"));
}
