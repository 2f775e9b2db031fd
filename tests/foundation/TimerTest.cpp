/*
 * Runs timers by stepping frames of a quarter second and checks when their hooks fire and how many
 * drivers are alive. Timer::Start puts a driver object under the TimerManager, and the driver has
 * to be gone once the timer has ended or been cancelled. The hooks made by Recording write into
 * one list of events, stamped in hundredths of a second. The first frame after a start sets the
 * starting point, so a run of 1 s begins at 0.25 s and ends at 1.25 s; the frame counts in the
 * tests build on this.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/Timer.h"
#include "foundation/TimerDriver.h"
#include "foundation/TimerManager.h"
#include "platform/time/Time.h"
#include "support/Frames.h"

using Tervalo::Timer;
using Tervalo::TimerManager;
using testsupport::StepFrames;

namespace {
constexpr double kDt = 0.25;  // exact in binary, so reports land on round times

class TimerTest : public ::testing::Test {
protected:
    testsupport::WorldFixtureGuard world;
    std::vector<std::string> events;

    // Whole hundredths keep the strings free of float digits: 1.25 s becomes "125".
    static std::string At() { return std::to_string(std::lround(platform::Time::time() * 100)); }
    // Start and completion are stamped with the world's time, while an update records the value it
    // is handed. The hooks hold the fixture by pointer and must not run after it is gone.
    Timer::Settings Recording(float duration, float interval) {
        Timer::Settings s;
        s.duration = duration;
        s.intervalTime = interval;
        s.start = [this] { events.push_back("start@" + At()); };
        s.update = [this](float t) { events.push_back("t" + std::to_string(std::lround(t * 100))); };
        s.completed = [this] { events.push_back("done@" + At()); };
        return s;
    }
    // HasInstance is asked first, so that counting does not call for a manager when there is none.
    // A driver marked for destruction can still be among the children and is not counted.
    static size_t LiveDrivers() {
        if (!TimerManager::HasInstance()) return 0;
        size_t n = 0;
        for (auto& c : TimerManager::Instance().gameObject().children())
            if (!c->isDestroying()) ++n;
        return n;
    }
    // Matches the start of the string. The prefix "t" therefore finds the update reports alone, as
    // the other events begin with "start" or "done".
    size_t Count(const std::string& prefix) const {
        return static_cast<size_t>(
            std::count_if(events.begin(), events.end(), [&](auto& e) { return e.rfind(prefix, 0) == 0; }));
    }
};
}  // namespace

TEST_F(TimerTest, OneRunReportsAtItsIntervalAndCompletesOnce) {
    // A repeat count of 0 and one of 1 both mean a single run.
    for (int repeatCount : {0, 1}) {
        SCOPED_TRACE(repeatCount);
        events.clear();
        auto s = Recording(2, 0.5f);
        s.repeatCount = repeatCount;
        auto timer = Timer::Start(s);
        EXPECT_EQ(LiveDrivers(), 1u);
        EXPECT_EQ(TimerManager::Instance().gameObject().child(0)->name(), "TimeDriver");
        // Twenty frames are 5 s for a run of 2 s, which leaves time for a wrong second run to show
        // up. Four reports are 2 s divided by the interval of 0.5 s, and the completion must come
        // after the last of them.
        StepFrames(20, kDt);
        EXPECT_EQ(Count("start"), 1u);
        EXPECT_EQ(Count("t"), 4u);
        EXPECT_EQ(Count("done"), 1u);
        EXPECT_EQ(events.back().rfind("done", 0), 0u);
        EXPECT_EQ(timer->repeatedCount, 1);
        EXPECT_EQ(timer->currentTimerState, Timer::TimerState::Stop);
        EXPECT_FLOAT_EQ(timer->passedTime, 2.0f);
        EXPECT_EQ(LiveDrivers(), 0u);
    }
}

TEST_F(TimerTest, RepeatsWaitTheirRepeatTimeAndStartAgain) {
    auto s = Recording(1, 0);
    s.repeatCount = 3;
    s.repeatTime = 1;
    auto timer = Timer::Start(s);
    // Forty frames are 10 s. The third run is done at 5.25 s, so a fourth would have had time to
    // start.
    StepFrames(40, kDt);
    std::vector<std::string> starts, dones;
    for (auto& e : events) {
        if (e.rfind("start", 0) == 0) starts.push_back(e);
        if (e.rfind("done", 0) == 0) dones.push_back(e);
    }
    // First frame at 0.25 s; each run lasts 1 s, each repetition waits 1 s first.
    EXPECT_EQ(starts, (std::vector<std::string>{"start@25", "start@225", "start@425"}));
    EXPECT_EQ(dones, (std::vector<std::string>{"done@125", "done@325", "done@525"}));
    EXPECT_EQ(timer->repeatedCount, 3);
    EXPECT_EQ(LiveDrivers(), 0u);
}

// In 10 s at most 19 runs of 0.5 s fit after the first frame. The bound of 9 leaves room for
// frames spent between runs and still proves that the repeats go on.
TEST_F(TimerTest, EndlessRepeatRunsUntilCancelled) {
    auto s = Recording(0.5f, 0);
    s.repeatCount = -1;
    int cancels = 0;
    s.cancel = [&] { ++cancels; };
    auto timer = Timer::Start(s);
    StepFrames(40, kDt);
    EXPECT_GE(timer->repeatedCount, 9);
    timer->Cancel();
    EXPECT_EQ(cancels, 1);
    // The cancel hook has run by now, so from this size on any growth would be a report from a
    // timer that should be silent.
    const auto before = events.size();
    StepFrames(10, kDt);
    EXPECT_EQ(events.size(), before);
    EXPECT_EQ(LiveDrivers(), 0u);
}

// The completion hook calls Cancel while the timer is in the middle of its own step. It captures
// the pointer by reference because the pointer is assigned only when Start returns, and the hook
// first runs in a later frame.
TEST_F(TimerTest, CancelFromItsOwnCompletionEndsAnEndlessTimer) {
    std::shared_ptr<Timer> timer;
    Timer::Settings s;
    s.duration = 0.5f;
    s.repeatCount = -1;
    int done = 0;
    s.completed = [&] {
        if (++done == 2) timer->Cancel();
    };
    timer = Timer::Start(s);
    StepFrames(20, kDt);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(LiveDrivers(), 0u);
}

// The numbers add up as 1 s before the pause, nothing during 10 s of pause, then 0.5 s and another
// 0.5 s to reach the duration of 2 s. The second Pause and the Resume after the end must not call
// their hooks, so the list stays at two entries.
TEST_F(TimerTest, PauseDoesNotAdvanceTheCountedTime) {
    std::vector<std::string> hooks;
    auto s = Recording(2, 0);
    s.pause = [&] { hooks.push_back("pause"); };
    s.resume = [&] { hooks.push_back("resume"); };
    auto timer = Timer::Start(s);
    StepFrames(5, kDt);  // counting since the first frame: 1 s counted
    EXPECT_FLOAT_EQ(timer->passedTime, 1.0f);
    timer->Pause();
    EXPECT_EQ(timer->currentTimerState, Timer::TimerState::Pause);
    StepFrames(40, kDt);  // 10 s paused
    EXPECT_FLOAT_EQ(timer->passedTime, 1.0f);
    timer->Pause();  // already paused: nothing
    timer->Resume();
    EXPECT_EQ(timer->currentTimerState, Timer::TimerState::Timing);
    StepFrames(2, kDt);
    EXPECT_FLOAT_EQ(timer->passedTime, 1.5f);
    EXPECT_EQ(Count("done"), 0u);
    StepFrames(2, kDt);
    EXPECT_EQ(Count("done"), 1u);
    EXPECT_EQ(hooks, (std::vector<std::string>{"pause", "resume"}));
    timer->Resume();  // stopped: nothing
    EXPECT_EQ(hooks.size(), 2u);
}

// The wait is 2 s. Before the pause 0.75 s are used up; four frames after it make 1.75 s, still
// too early, and two more make 2.25 s. The state after Resume is Prepare and not Timing, as the
// first run has not begun.
TEST_F(TimerTest, PauseDuringTheDelayKeepsTheRestOfTheWait) {
    auto s = Recording(1, 0);
    s.delayTime = 2;
    auto timer = Timer::Start(s);
    StepFrames(4, kDt);  // 0.75 s of the wait gone (the first frame sets the start)
    timer->Pause();
    StepFrames(20, kDt);
    timer->Resume();
    EXPECT_EQ(timer->currentTimerState, Timer::TimerState::Prepare);
    StepFrames(4, kDt);
    EXPECT_EQ(Count("start"), 0u);
    StepFrames(2, kDt);
    EXPECT_EQ(Count("start"), 1u);
}

TEST_F(TimerTest, DelayWaitsAndANegativeDelayCountsAsZero) {
    struct Case {
        float delay;
        const char* firstStart;
    };
    // The first frame at 0.25 s plus a delay of 1 s gives the stamp 125. A delay of -5 is raised
    // to 0 and so behaves like no delay.
    const Case cases[] = {{1, "start@125"}, {0, "start@25"}, {-5, "start@25"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        // The expected stamps count from zero, so each case needs a fresh world instead of
        // continuing after the 3 s of the one before.
        platform::World::Reset();
        events.clear();
        auto s = Recording(1, 0);
        s.delayTime = c.delay;
        auto timer = Timer::Start(s);
        EXPECT_GE(timer->delayTime, 0.0f);
        StepFrames(12, kDt);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), c.firstStart);
    }
}

// Both timers last 1 s and get 2 s of frames with the time scale at zero. The scale is set before
// the first step, so the scaled timer cannot count anything beforehand.
TEST_F(TimerTest, ScaledTimerStandsStillAtTimeScaleZeroUnscaledRunsOn) {
    auto scaled = Timer::Start(Recording(1, 0));
    auto s = Recording(1, 0);
    s.ignoreTimeScale = true;
    auto real = Timer::Start(s);
    platform::Time::SetTimeScale(0);
    StepFrames(8, kDt);
    EXPECT_EQ(scaled->repeatedCount, 0);
    EXPECT_EQ(real->repeatedCount, 1);
}

// Cancel and ReStart follow each other with no frame in between, when the old driver may not have
// been removed yet. If it went on driving the timer, two frames would give four reports.
TEST_F(TimerTest, RestartAfterCancelInTheSameFrameHasOneDriver) {
    auto timer = Timer::Start(Recording(1, 0));
    StepFrames(2, kDt);
    timer->Cancel();
    timer->ReStart();
    EXPECT_EQ(LiveDrivers(), 1u);
    events.clear();
    StepFrames(2, kDt);
    // One driver: one report per frame, not two.
    EXPECT_EQ(Count("t"), 2u);
    StepFrames(10, kDt);
    EXPECT_EQ(Count("done"), 1u);
    EXPECT_EQ(LiveDrivers(), 0u);
}

// The restart happens inside the completion hook, in the middle of the driver's step. ReStart
// begins the count of repeats anew: the first two completions each restart, and the last start
// then makes its three runs, five completions in all.
TEST_F(TimerTest, RestartFromItsOwnCompletionHasOneDriver) {
    std::shared_ptr<Timer> timer;
    int restarts = 0, done = 0, reports = 0;
    Timer::Settings s;
    s.duration = 0.5f;
    s.repeatCount = 3;
    s.update = [&](float) { ++reports; };
    s.completed = [&] {
        ++done;
        if (restarts < 2) {
            ++restarts;
            timer->ReStart();
        }
    };
    timer = Timer::Start(s);
    for (int i = 0; i < 40; ++i) {
        StepFrames(1, kDt);
        // Checked after each single frame, because a second driver could appear and vanish again
        // before the end.
        EXPECT_LE(LiveDrivers(), 1u) << "frame " << i;
    }
    // Two restarts from completions, then the three runs of the last start.
    EXPECT_EQ(done, 5);
    EXPECT_EQ(LiveDrivers(), 0u);
    // A run of 0.5 s touches at most three frames, at 0, 0.25 and 0.5 s. More than 15 reports for
    // five runs would mean that a frame was reported twice.
    EXPECT_LE(reports, 5 * 3);
}

// The events are not cleared, so both starts are counted, but the first run was broken off and
// leaves a single completion. The counted time is back at 0 as soon as ReStart returns, before any
// frame.
TEST_F(TimerTest, RestartOfARunningTimerStartsOverOnItsDriver) {
    int restarted = 0;
    auto s = Recording(1, 0);
    s.restart = [&] { ++restarted; };
    auto timer = Timer::Start(s);
    StepFrames(3, kDt);
    timer->ReStart(0.5f);
    EXPECT_EQ(restarted, 1);
    EXPECT_EQ(timer->passedTime, 0.0f);
    EXPECT_EQ(LiveDrivers(), 1u);
    StepFrames(12, kDt);
    EXPECT_EQ(Count("start"), 2u);
    EXPECT_EQ(Count("done"), 1u);
}

// No frame is stepped between SetPaused and the check, so the pause has to reach the timer within
// the call.
TEST_F(TimerTest, AppPausePausesAndResumesTheTimer) {
    auto timer = Timer::Start(Recording(2, 0));
    StepFrames(2, kDt);
    platform::World::Instance().SetPaused(true);
    EXPECT_EQ(timer->currentTimerState, Timer::TimerState::Pause);
    platform::World::Instance().SetPaused(false);
    EXPECT_EQ(timer->currentTimerState, Timer::TimerState::Timing);
}

TEST_F(TimerTest, AddDurationAndRepeatCountLengthenTheTimer) {
    auto timer = Timer::Start(Recording(1, 0));
    timer->AddDuration(1);
    timer->AddRepeatCount(2);
    // Both changes are made before the first frame. They turn the single run of 1 s into two runs
    // of 2 s, for which 7.5 s are enough.
    StepFrames(30, kDt);
    EXPECT_EQ(timer->repeatedCount, 2);
    EXPECT_EQ(Count("done"), 2u);
}
