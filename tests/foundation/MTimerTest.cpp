/*
 * Drives MTimer by hand, one simulated frame at a time, and checks when its start, tick and
 * complete callbacks run. Frame advances the platform clock before it updates the timer, since a
 * tick counts the scaled time of the frame just begun. Make wires the callbacks to a shared event
 * list, so tests can compare whole sequences. The clock and its time scale are global, hence the
 * reset around each test.
 */
#include <gtest/gtest.h>

#include "foundation/MTimer.h"
#include "platform/time/Time.h"
#include "support/LogCapture.h"

using Tervalo::MTimer;

namespace {
class MTimerTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Time::Reset(); }
    void TearDown() override { platform::Time::Reset(); }
    // One frame of dt seconds of real time, then one tick of the timer.
    void Frame(MTimer& t, double dt) {
        platform::Time::BeginFrame(dt);
        t.Update();
    }
    std::vector<std::string> events;
    // The callbacks capture the fixture and not the local timer, so they stay valid when it is
    // returned by value.
    MTimer Make(float duration, bool on) {
        MTimer t;
        // Ticks are recorded in rounded tenths: 0.25 gives 2.5 + 0.5 = "tick 3", and 0.75 gives
        // "tick 8".
        t.Init(
            duration, [this] { events.push_back("start"); }, [this] { events.push_back("complete"); }, on,
            [this](float e) { events.push_back("tick " + std::to_string(static_cast<int>(e * 10 + 0.5f))); });
        return t;
    }
};
}  // namespace

TEST_F(MTimerTest, CountsScaledTimeAndCompletesOnceAtTheDuration) {
    MTimer t = Make(1.0f, true);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    // Four frames reach the duration; the other two show that a completed timer stays silent.
    for (int i = 0; i < 6; ++i) Frame(t, 0.25);
    EXPECT_EQ(events,
              (std::vector<std::string>{"start", "tick 3", "tick 5", "tick 8", "tick 10", "complete"}));
    EXPECT_FALSE(t.IsOn());
    EXPECT_EQ(t.Timer(), 0.0f);
    platform::Time::SetTimeScale(0);
    t.Start();
    Frame(t, 0.25);
    EXPECT_EQ(t.Timer(), 0.0f);  // scaled time stands still
}

TEST_F(MTimerTest, InitWithoutStartingAndStartFromKeptTime) {
    MTimer t = Make(1.0f, false);
    EXPECT_TRUE(events.empty());
    Frame(t, 0.25);
    EXPECT_TRUE(events.empty());
    t.Start();
    Frame(t, 0.25);
    Frame(t, 0.25);
    t.SetIsOn(false);  // cleared without Stop: the elapsed time stays
    Frame(t, 0.25);
    EXPECT_FLOAT_EQ(t.Timer(), 0.5f);
    t.Start();
    Frame(t, 0.25);
    EXPECT_FLOAT_EQ(t.Timer(), 0.75f);
    t.Stop();
    EXPECT_EQ(t.Timer(), 0.0f);
    EXPECT_FALSE(t.IsOn());
    // The argument replaces the duration, so two frames of 0.25 are enough to complete.
    t.Start(0.5f);
    EXPECT_EQ(t.Time(), 0.5f);
    Frame(t, 0.25);
    Frame(t, 0.25);
    EXPECT_EQ(events.back(), "complete");
}

TEST_F(MTimerTest, CompleteCallbackMayStartItAgain) {
    MTimer t;
    int completes = 0;
    t.Init(
        0.5f, {},
        [&] {
            // Restarting works only if the timer switches itself off before this call; doing so
            // afterwards would undo the Start. Three runs of two frames use six of the ten frames,
            // and the rest add nothing.
            if (++completes < 3) t.Start();
        },
        true);
    for (int i = 0; i < 10; ++i) Frame(t, 0.25);
    EXPECT_EQ(completes, 3);
}

TEST_F(MTimerTest, NonPositiveDurationNeverTicksAndWarns) {
    for (float bad : {0.0f, -1.0f}) {
        SCOPED_TRACE(bad);
        testsupport::LogCapture log;
        MTimer t = Make(1.0f, true);
        // The bad value is kept and reported by one warning; the timer then neither ticks nor
        // completes.
        t.SetTime(bad);
        EXPECT_EQ(t.Time(), bad);
        ASSERT_EQ(log.Count(platform::LogLevel::Warning), 1u);
        EXPECT_EQ(log.lines[0].text.rfind("计时器设置无效:", 0), 0u);
        events.clear();
        Frame(t, 1.0);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(t.Timer(), 0.0f);
    }
    testsupport::LogCapture log;
    MTimer ok;
    ok.SetTime(2);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(MTimerTest, ThrowingCallbackEndsThatTickAndKeepsStateWrittenBefore) {
    MTimer t;
    t.Init(
        0.5f, {}, [] { throw std::runtime_error("complete"); }, true);
    platform::Time::BeginFrame(0.25);
    t.Update();
    platform::Time::BeginFrame(0.25);
    EXPECT_THROW(t.Update(), std::runtime_error);
    // Being off with zero elapsed time shows that both were written before the callback threw.
    EXPECT_FALSE(t.IsOn());
    EXPECT_EQ(t.Timer(), 0.0f);
}
