/*
 * Checks how coroutine routines wait, resume and end when frames are stepped by hand at 1/60 s
 * each. A test starts a routine on a component, steps a known number of frames and looks at a
 * local variable the routine writes on resuming. Routines belong to the component's object, so
 * deactivating or destroying that object ends them. The routines hold references to test locals,
 * which must stay alive for as long as frames are stepped.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

using namespace platform;
using testsupport::StepFrames;

namespace {
struct Host : Component {};

class RoutineTest : public ::testing::Test {
protected:
    Host* MakeHost() { return World::Instance().CreateObject("R")->AddComponent<Host>(); }
    testsupport::WorldFixtureGuard guard;
};

// The coroutine keeps `seconds` by value but `frame` by reference, so the caller's variable must
// outlive the wait. Callers preset it to -1, which then means "never resumed".
Routine MarkAfter(double seconds, int64_t& frame) {
    co_await WaitSeconds{seconds};
    frame = Time::frameCount();
}
}  // namespace

TEST_F(RoutineTest, WaitSecondsResumesOnFirstFrameWithEnoughTime) {
    auto* h = MakeHost();
    StepFrames(1);
    const int64_t startFrame = Time::frameCount();
    int64_t resumed = -1;
    h->StartRoutine(MarkAfter(0.5, resumed));
    // 0.5 s is 30 frames of 1/60 s: after 29 the wait must still hold, and the next frame must end
    // it.
    StepFrames(29);
    EXPECT_EQ(resumed, -1);
    StepFrames(1);
    EXPECT_EQ(resumed, startFrame + 30);
}

// Each row gives the exact frame on which its wait ends. 0.1 real seconds take 6 frames even at
// scale 0, while 0.1 scaled seconds at double speed pass 2/60 s per frame and take 3.
TEST_F(RoutineTest, WaitKindsTable) {
    struct Case {
        const char* name;
        std::function<Routine(bool&)> make;
        double timeScale;
        int framesUntilDone;
    };
    const std::vector<Case> cases = {
        {"one frame",
         [](bool& d) -> Routine {
             co_await NextFrame();
             d = true;
         },
         1, 1},
        {"three frames",
         [](bool& d) -> Routine {
             co_await WaitFrames{3};
             d = true;
         },
         1, 3},
        {"real seconds ignore a time scale of 0",
         [](bool& d) -> Routine {
             co_await WaitRealSeconds{0.1};
             d = true;
         },
         0, 6},
        {"scaled seconds at double speed",
         [](bool& d) -> Routine {
             co_await WaitSeconds{0.1};
             d = true;
         },
         2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each row keeps the previous row's host and routine out of the count.
        World::Reset();
        auto* h = MakeHost();
        Time::SetTimeScale(c.timeScale);
        bool done = false;
        h->StartRoutine(c.make(done));
        // For the one-frame row this steps 0 frames, so the check below also proves that starting
        // a routine does not run it past its first wait.
        StepFrames(c.framesUntilDone - 1);
        EXPECT_FALSE(done);
        StepFrames(1);
        EXPECT_TRUE(done);
    }
}

TEST_F(RoutineTest, ScaledWaitNeverEndsWhileTimeIsStopped) {
    auto* h = MakeHost();
    Time::SetTimeScale(0);
    int64_t resumed = -1;
    h->StartRoutine(MarkAfter(0.1, resumed));
    StepFrames(100);
    EXPECT_EQ(resumed, -1);
}

TEST_F(RoutineTest, DeactivatedObjectsRoutineNeverResumes) {
    auto* h = MakeHost();
    int64_t resumed = -1;
    h->StartRoutine(MarkAfter(0.1, resumed));
    h->gameObject().SetActive(false);
    // The wait needs only 6 frames, and 20 pass both while the object is inactive and after it is
    // active again. The routine is therefore dropped on deactivation, not paused.
    StepFrames(20);
    h->gameObject().SetActive(true);
    StepFrames(20);
    EXPECT_EQ(resumed, -1);
    EXPECT_EQ(h->StartRoutine(MarkAfter(0.1, resumed)) != 0, true);
    h->gameObject().SetActive(false);
    EXPECT_EQ(h->StartRoutine(MarkAfter(0.1, resumed)), 0u);  // an inactive object starts nothing
}

TEST_F(RoutineTest, DestroyedObjectsRoutineNeverResumes) {
    auto* h = MakeHost();
    int64_t resumed = -1;
    h->StartRoutine(MarkAfter(0.05, resumed));
    World::Instance().Destroy(&h->gameObject());
    StepFrames(10);
    EXPECT_EQ(resumed, -1);
    // The routine must be gone from the scheduler as well, not just left waiting forever.
    EXPECT_EQ(World::Instance().routines().Count(), 0u);
}

TEST_F(RoutineTest, StopOneRoutine) {
    auto* h = MakeHost();
    int64_t a = -1, b = -1;
    auto id = h->StartRoutine(MarkAfter(0.05, a));
    h->StartRoutine(MarkAfter(0.05, b));
    h->StopRoutine(id);
    // Both waits would end after 3 frames, so 5 are enough to show that only the routine with the
    // stopped id was cancelled.
    StepFrames(5);
    EXPECT_EQ(a, -1);
    EXPECT_NE(b, -1);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItFirst) {
    auto* h = MakeHost();
    std::vector<std::string> log;
    auto inner = [&]() -> Routine {
        log.push_back("inner start");
        co_await WaitFrames{2};
        log.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        log.push_back("outer start");
        co_await inner();
        log.push_back("outer end");
    };
    h->StartRoutine(outer());
    // StartRoutine runs the body at once up to its first real wait, and awaiting `inner` enters it
    // in the same call.
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    StepFrames(2);
    // The outer routine goes on in the very frame in which the inner one ends; the nesting costs
    // no extra frame.
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, WaitUntilAndFixedStep) {
    auto* h = MakeHost();
    bool flag = false, done = false, fixedDone = false;
    // A coroutine lambda's captures live in the lambda, so the lambdas must outlive their routines.
    auto untilFlag = [&]() -> Routine {
        co_await WaitUntil{[&] { return flag; }};
        done = true;
    };
    auto afterFixed = [&]() -> Routine {
        co_await WaitFixedStep{};
        fixedDone = true;
    };
    h->StartRoutine(untilFlag());
    h->StartRoutine(afterFixed());
    StepFrames(3);
    EXPECT_FALSE(done);
    EXPECT_TRUE(fixedDone);  // 0.02 s fixed step is reached within a few 1/60 s frames
    flag = true;
    StepFrames(1);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithAnErrorLine) {
    testsupport::LogCapture log;
    auto* h = MakeHost();
    bool after = false;
    auto failing = [&]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("bad step");
        after = true;
    };
    h->StartRoutine(failing());
    // The throw happens while a frame is being stepped, so this call must return normally for the
    // checks below to run at all.
    StepFrames(3);
    EXPECT_FALSE(after);
    EXPECT_TRUE(log.Contains("bad step"));
    EXPECT_EQ(World::Instance().routines().Count(), 0u);
}
