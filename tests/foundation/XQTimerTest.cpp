/*
 * Drives the timer service's two kinds of named task, repeating timers and countdowns. Most tests
 * call Tick by hand, so the time of each frame is exact; those about time scale and frame demand
 * step the whole world instead. Cancelling or finishing a task only makes it invalid, and the next
 * update takes it out of its list, which is why many tests run another frame before they look
 * again. Handlers leave their traces in counters or in the shared events list, whose order is
 * checked too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/XQTimer.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"
#include "support/Frames.h"

using KXFramework::XQTimer;

namespace {
class XQTimerTest : public ::testing::Test {
protected:
    // Declared before the timer reference, so the guard is already built when XQTimer::Instance()
    // is called.
    testsupport::WorldFixtureGuard world;
    XQTimer& timer = XQTimer::Instance();
    std::vector<std::string> events;
    // Frames of equal scaled and real time.
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) timer.Tick(dt, dt);
    }
    // Turns a time into whole tenths of a second, so 1.5 becomes "15" and small float errors do
    // not show in the expected strings.
    std::string Rounded(float v) { return std::to_string(std::lround(v * 10)); }
};
}  // namespace

// With 0.4 s frames the 1 s interval is passed at 1.2 s. The surplus 0.2 s is thrown away, so
// three more frames are needed each time; carrying it over would bring the second call forward to
// frame 5.
TEST_F(XQTimerTest, RepeatingTaskCallsOncePerIntervalAndDropsTheRest) {
    struct Case {
        float interval;
        float frame;
        int frames;
        std::vector<int> callFrames;  // 1-based frames in which the handler ran
    };
    const Case cases[] = {
        {1.0f, 0.4f, 9, {3, 6, 9}},                              // at 1.2 s, 2.4 s, 3.6 s
        {1.0f, 3.0f, 1, {1}},                                    // one long frame gives one call, no catch-up
        {1.0f, 3.0f, 3, {1, 2, 3}}, {0.0f, 0.1f, 3, {1, 2, 3}},  // a zero interval runs every frame
        {1.0f, 0.5f, 4, {2, 4}},                                 // reaching the interval exactly counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.interval << " / " << c.frame);
        std::vector<int> calls;
        // The handler captures this variable by reference, so the loop below must count with it
        // and not declare a counter of its own.
        int frame = 0;
        timer.SetupTimer(
            "t", [&] { calls.push_back(frame); }, c.interval);
        for (frame = 1; frame <= c.frames; ++frame) timer.Tick(c.frame, c.frame);
        EXPECT_EQ(calls, c.callFrames);
        timer.CancelTimer("t");
        // A frame of no length is enough to remove the cancelled task. Without it the next case
        // would revive this one under the same name.
        Frames(1, 0);
        EXPECT_FALSE(timer.IsTimerExist("t"));
    }
}

TEST_F(XQTimerTest, ScaledTasksStandStillAtTimeScaleZeroUnscaledRunOn) {
    int scaled = 0, real = 0, scaledCd = 0;
    // The last argument chooses the clock: true counts scaled time, false counts real time.
    timer.SetupTimer(
        "scaled", [&] { ++scaled; }, 0.5f, true);
    timer.SetupTimer(
        "real", [&] { ++real; }, 0.5f, false);
    timer.SetupCoolDown(
        "cd", 1.0f, {}, [&] { ++scaledCd; }, 1, true);
    platform::Time::SetTimeScale(0);
    testsupport::StepFrames(120);  // two seconds of frames through the world
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(scaledCd, 0);
    // Two seconds hold four intervals of 0.5 s, but time beyond an interval is dropped at each
    // call, so a slightly uneven frame can cost one.
    EXPECT_GE(real, 3);
    EXPECT_FLOAT_EQ(timer.GetRemainTime("cd"), 1.0f);
    EXPECT_EQ(timer.gameObject().name(), "XQTimer");
    EXPECT_TRUE(timer.gameObject().dontDestroyOnLoad());
}

TEST_F(XQTimerTest, CancelThenSetupInTheSameFrameKeepsTheSameTaskWithTheNewHandler) {
    std::string ran;
    auto first = timer.SetupTimer(
        "pet", [&] { ran += "old "; }, 1);
    // The cancelled task stays in the list until an update runs, so the setup that follows finds
    // it by name and makes it valid again. Only the handler is replaced, and no second entry
    // appears.
    timer.CancelTimer("pet");
    auto again = timer.SetupTimer(
        "pet", [&] { ran += "new "; }, 1);
    EXPECT_EQ(first, again);
    Frames(2, 1);
    EXPECT_EQ(ran, "new new ");
    EXPECT_EQ(timer.TimeTasks().size(), 1u);
}

TEST_F(XQTimerTest, CancelledTaskGoesAtTheNextUpdateAndANewSetupMakesANewTask) {
    auto first = timer.SetupTimer(
        "pet", [] {}, 1);
    timer.CancelTimer("pet");
    EXPECT_TRUE(timer.IsTimerExist("pet"));
    Frames(1, 0.1f);
    EXPECT_FALSE(timer.IsTimerExist("pet"));
    EXPECT_TRUE(first->onUpdate.empty());  // its handler is cleared on removal
    auto second = timer.SetupTimer(
        "pet", [] {}, 1);
    EXPECT_NE(first, second);
}

TEST_F(XQTimerTest, EmptyNameDoesNothing) {
    bool finished = false;
    EXPECT_EQ(timer.SetupTimer(
                  "", [] {}, 1),
              nullptr);
    EXPECT_EQ(timer.SetupCoolDown("", 5, {}, [&] { finished = true; }), nullptr);
    // An empty name is refused outright, unlike a countdown of no time, which also returns null
    // but does run its finish handler.
    EXPECT_FALSE(finished);
    EXPECT_TRUE(timer.TimeTasks().empty());
    EXPECT_TRUE(timer.CdTasks().empty());
}

// The interval of 0.5 s is met in every frame, giving 1.5, 1.0, 0.5 and 0 s left. In the last
// frame the report of zero comes before the finish handler.
TEST_F(XQTimerTest, CountdownReportsAtItsIntervalAndFinishesWithZero) {
    auto task = timer.SetupCoolDown(
        "cd", 2.0f, [&](float left) { events.push_back("left " + Rounded(left)); },
        [&] { events.push_back("done"); }, 0.5f);
    ASSERT_NE(task, nullptr);
    Frames(4, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"left 15", "left 10", "left 5", "left 0", "done"}));
    // Finished: still found with nothing left until the following update removes it.
    EXPECT_TRUE(timer.IsCdExist("cd"));
    EXPECT_EQ(timer.GetRemainTime("cd"), 0.0f);
    EXPECT_FALSE(task->isVaild);
    Frames(1, 0.5f);
    EXPECT_FALSE(timer.IsCdExist("cd"));
    // A name that is not found also reads as 0 s left, so only IsCdExist tells a finished task
    // from a removed one.
    EXPECT_EQ(timer.GetRemainTime("cd"), 0.0f);
    EXPECT_EQ(events.size(), 5u);
}

// A total of zero or less finishes inside SetupCoolDown itself, which then returns null because
// there is no task to hand out. An older task of the same name must go without finishing: both
// handlers raise the same counter, so a late finish would show as 2.
TEST_F(XQTimerTest, CountdownOfNoTimeFinishesOnceAndNeverAgain) {
    struct Case {
        float total;
        bool olderTask;
    };
    const Case cases[] = {{0, false}, {-1, false}, {0, true}, {-3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.total << (c.olderTask ? " with an older task" : ""));
        int finishes = 0;
        if (c.olderTask) timer.SetupCoolDown("cd", 1.0f, {}, [&] { ++finishes; });
        EXPECT_EQ(timer.SetupCoolDown("cd", c.total, {}, [&] { ++finishes; }), nullptr);
        EXPECT_EQ(finishes, 1);
        Frames(5, 0.5f);
        EXPECT_EQ(finishes, 1);
        EXPECT_FALSE(timer.IsCdExist("cd"));
    }
}

// The second setup puts the remaining 0.25 s back to 1.0 s on the same task. The old handler adds
// 1 and the new one 10, so a result of exactly 10 means that the new one ran once and the old one
// not at all.
TEST_F(XQTimerTest, SetupOfARunningCountdownResetsIt) {
    int finishes = 0;
    auto first = timer.SetupCoolDown("cd", 1.0f, {}, [&] { finishes += 1; });
    Frames(1, 0.75f);
    auto second = timer.SetupCoolDown("cd", 1.0f, {}, [&] { finishes += 10; });
    EXPECT_EQ(first, second);
    EXPECT_FLOAT_EQ(timer.GetRemainTime("cd"), 1.0f);
    Frames(1, 0.75f);
    EXPECT_EQ(finishes, 0);
    Frames(1, 0.25f);
    EXPECT_EQ(finishes, 10);
}

// After one frame 2.4 s remain and 0.6 s of the 1 s interval are gathered. Ten paused frames must
// change neither, so the first frame after resuming brings the gathered time to 1.2 s and reports
// 1.8 s left.
TEST_F(XQTimerTest, PauseKeepsRemainingAndAccumulatedTime) {
    auto task = timer.SetupCoolDown(
        "cd", 3.0f, [&](float left) { events.push_back("left " + Rounded(left)); }, {}, 1.0f);
    Frames(1, 0.6f);
    EXPECT_TRUE(timer.PauseCd("cd"));
    Frames(10, 0.6f);
    EXPECT_FLOAT_EQ(task->remainTime, 2.4f);
    EXPECT_FLOAT_EQ(task->currentAccumulate, 0.6f);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(timer.ResumeCd("cd"));
    Frames(1, 0.6f);
    EXPECT_EQ(events, (std::vector<std::string>{"left 18"}));
    EXPECT_FALSE(timer.PauseCd("none"));
    EXPECT_FALSE(timer.ResumeCd("none"));
    EXPECT_FALSE(timer.PauseTimer("none"));
    timer.SetupTimer(
        "t", [&] { events.push_back("t"); }, 0);
    EXPECT_TRUE(timer.PauseTimer("t"));
    Frames(2, 1);
    // The countdown is still running here: its 1.8 s drop to 0.8 s and then end at 0, not at -0.2.
    // That its report is the last event shows that the paused timer stayed silent.
    EXPECT_EQ(events.back(), "left 0");
    EXPECT_TRUE(timer.ResumeTimer("t"));
    Frames(1, 1);
    EXPECT_EQ(events.back(), "t");
}

TEST_F(XQTimerTest, AddedHandlersArePresentOnceAndLast) {
    // Handlers are made as objects of their own so that the same one can be added again or removed
    // later.
    auto a = XQTimer::Handlers<float>::Make([&](float) { events.push_back("a"); });
    auto b = XQTimer::Handlers<float>::Make([&](float) { events.push_back("b"); });
    auto fin = XQTimer::Handlers<>::Make([&] { events.push_back("fin"); });
    timer.SetupCoolDown(
        "cd", 10.0f, [&](float) { events.push_back("setup"); }, {}, 1.0f);
    timer.AddCdUpdateHandler("cd", a);
    timer.AddCdUpdateHandler("cd", b);
    // Adding a handler that is already there moves it to the end instead of doubling it, which
    // turns a, b into b, a.
    timer.AddCdUpdateHandler("cd", a);
    timer.AddCdFinishedandler("cd", fin);
    timer.AddCdFinishedandler("cd", fin);
    Frames(1, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"setup", "b", "a"}));
    events.clear();
    timer.RemoveCdUpdateHandler("cd", b);
    // The remaining 9 s pass in one frame: one update report, then the finish handler once
    // although it was added twice.
    Frames(1, 9);
    EXPECT_EQ(events, (std::vector<std::string>{"setup", "a", "fin"}));
    // Nothing happens for an unknown task.
    EXPECT_NO_THROW(timer.AddCdUpdateHandler("none", a));
    EXPECT_NO_THROW(timer.AddTimerUpdateHandler("none", fin));

    events.clear();
    timer.SetupTimer("t", {}, 0);
    timer.AddTimerUpdateHandler("t", fin);
    Frames(1, 1);
    timer.RemoveTimerUpdateHandler("t", fin);
    Frames(1, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"fin"}));
}

TEST_F(XQTimerTest, TasksCreatedByAHandlerStartNextFrame) {
    int inner = 0;
    timer.SetupTimer(
        "outer",
        [&] {
            timer.SetupTimer(
                "inner", [&] { ++inner; }, 0);
            // A handler may cancel its own task while it runs; the task is then gone after the
            // second update. The new inner task is not visited by the update that created it, even
            // with an interval of zero.
            timer.CancelTimer("outer");
        },
        0);
    Frames(1, 1);
    EXPECT_EQ(inner, 0);
    Frames(1, 1);
    EXPECT_EQ(inner, 1);
    EXPECT_FALSE(timer.IsTimerExist("outer"));
}

TEST_F(XQTimerTest, CountdownRevivedByAHandlerDuringTheUpdateIsNotLost) {
    int finishes = 0;
    timer.SetupCoolDown("a", 0.5f, {}, [] {});
    timer.CancelCd("a");
    // "b" finishes in the same update that finds "a" invalid, and sets "a" up again.
    timer.SetupCoolDown("b", 0.5f, {}, [&] { timer.SetupCoolDown("a", 1.0f, {}, [&] { ++finishes; }); });
    Frames(1, 0.5f);
    // Removal has to go by the state of "a" after the handlers have run, not by what was seen
    // earlier in the update.
    EXPECT_TRUE(timer.IsCdExist("a"));
    Frames(2, 0.5f);
    EXPECT_EQ(finishes, 1);
}

// Tasks run in the order they were set up, and an exception leaves the update at once. "later" is
// therefore not reached, and "gone" stays listed because removal comes after the handlers.
TEST_F(XQTimerTest, ThrowingHandlerEndsThatUpdateRemovalWaits) {
    int later = 0;
    timer.SetupTimer(
        "gone", [] {}, 0);
    timer.CancelTimer("gone");
    timer.SetupTimer(
        "boom", [] { throw std::runtime_error("x"); }, 0);
    timer.SetupTimer(
        "later", [&] { ++later; }, 0);
    EXPECT_THROW(Frames(1, 1), std::runtime_error);
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(timer.IsTimerExist("gone"));
    // The gathered time is set back before the handler is called; done afterwards, the exception
    // would have skipped it.
    EXPECT_EQ(timer.GetTimerTask("boom")->currentAccumulate, 0.0f);
    timer.CancelTimer("boom");
    Frames(1, 1);
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(timer.IsTimerExist("gone"));
}

TEST_F(XQTimerTest, DisposeEmptiesBothLists) {
    timer.SetupTimer(
        "t", [] {}, 1);
    timer.SetupCoolDown("c", 1, {}, {});
    // Dispose empties the lists at once, where a cancel waits for the next update.
    timer.Dispose();
    EXPECT_TRUE(timer.TimeTasks().empty());
    EXPECT_TRUE(timer.CdTasks().empty());
    EXPECT_NO_THROW(Frames(2, 1));
}

// Reset on a task built outside the service enters it in the list. The second call finds it there
// and only changes its times, so the list keeps one entry. A different task with the same name is
// refused.
TEST_F(XQTimerTest, CdTaskResetJoinsTheServiceOnce) {
    auto task = std::make_shared<XQTimer::CDTask>();
    task->taskName = "own";
    task->Reset(1.0f, {}, {}, 1, true);
    task->Reset(2.0f, {}, {}, 1, true);
    EXPECT_EQ(timer.CdTasks().size(), 1u);
    EXPECT_FLOAT_EQ(timer.GetRemainTime("own"), 2.0f);
    auto other = std::make_shared<XQTimer::CDTask>();
    other->taskName = "own";
    EXPECT_FALSE(timer.AddCdIsNotExist(other));
    EXPECT_FALSE(timer.AddCdIsNotExist(nullptr));
}

TEST_F(XQTimerTest, ATaskThatWakesNoHostTellsNoDueTime) {
    for (bool wakes : {true, false}) {
        SCOPED_TRACE(wakes);
        auto task = timer.SetupTimer(
            "quiet", [] {}, 1, false);
        task->wakesHost = wakes;
        testsupport::StepFrames(2);
        // This result is dropped on purpose; the demand checked below is the one taken after one
        // more frame.
        platform::FrameDemand::Take();
        testsupport::StepFrames(1);
        const auto demand = platform::FrameDemand::Take();
        EXPECT_FALSE(demand.everyFrame);
        // An infinite dueIn means that no task named a time for the next frame. The timer runs on
        // either way; wakesHost only decides whether its due time is told.
        EXPECT_EQ(std::isinf(demand.dueIn), !wakes) << demand.dueIn;
        timer.CancelTimer("quiet");
        // Lets the cancelled task be removed, so the next round starts with a new one.
        testsupport::StepFrames(2);
    }
}
