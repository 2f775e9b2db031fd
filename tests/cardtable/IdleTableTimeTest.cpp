// A table at rest in the window host sleeps between frames, yet its timed work comes when it would at the
// full frame rate: a timed wait, the idle hint, the game clock and the timer service's tasks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardtable/HintAuto.h"
#include "foundation/XQTimer.h"
#include "platform/host/Host.h"
#include "platform/routine/Routine.h"
#include "platform/time/Time.h"
#include "support/CardTableDriver.h"
#include "support/FakeFrameClock.h"
#include "support/KnownDeal.h"

namespace {

using testsupport::CardTableDriver;
using testsupport::FakeFrameClock;
constexpr double kFrame = 1.0 / 64;

struct Moments {
    std::vector<double> routine, hint, clock, countdown, repeat;
    int frames = 0;
};

// Writes down the real time of each event it sees, in the frame it happens.
class Recorder : public platform::Component {
public:
    FakeFrameClock* clock = nullptr;
    Moments* out = nullptr;
    void Start() override { StartRoutine(Wait()); }
    platform::Routine Wait() {
        co_await platform::WaitSeconds{0.5};
        out->routine.push_back(clock->now);
        // The last release on the table: the hint falls due at 12.5 s, when nothing else does.
        Tervalo::ShareData::hintAuto->Start();
    }
    void LateUpdate() override {
        const float hint = Tervalo::ShareData::hintAuto->timer;
        if (hint > lastHint_) out->hint.push_back(clock->now);
        lastHint_ = hint;
        const int64_t seconds = Tervalo::ShareData::gameScore->GetTime();
        if (seconds != lastSeconds_) out->clock.push_back(clock->now);
        lastSeconds_ = seconds;
    }

private:
    float lastHint_ = Tervalo::HintAuto::HINT_AUTO_TIMER;
    int64_t lastSeconds_ = 0;
};

Moments RunTable(bool idleWait) {
    testsupport::TempDir dir;
    auto window = testsupport::DummyWindowHost(dir / "data", 270, 480);
    if (!window) {
        ADD_FAILURE() << "no window host";
        return {};
    }
    platform::Host& host = *window;
    host.pacer().SetIdleWait(idleWait);
    Moments m;
    {
        CardTableDriver table;
        table.Deal(testsupport::known::kOrder, 1);
        // The dealt table is at rest; from here on the window loop runs it, at a rate whose frame time is
        // exact in binary, so that the full rate's sums of frame times do not drift by rounding.
        platform::Time::SetTargetFrameRate(64);
        FakeFrameClock& clock = FakeFrameClock::Install(host);
        table.controller->StartTimer();
        auto& timers = KXFramework::XQTimer::Instance();
        timers.SetupCoolDown(
            "probe countdown", 3.25f, [](float) {}, [&] { m.countdown.push_back(clock.now); });
        timers.SetupTimer(
            "probe repeat", [&] { m.repeat.push_back(clock.now); }, 1.75f);
        auto* rec = platform::World::Instance().CreateObject("Recorder")->AddComponent<Recorder>();
        rec->clock = &clock;
        rec->out = &m;
        m.frames = testsupport::RunUntil(host, clock, 13.0);
    }
    platform::World::Reset();
    return m;
}

TEST(IdleTableTimeTest, TimedWorkEndsAtTheSameRealTimeWithTheIdleWait) {
    const Moments steady = RunTable(false);
    const Moments idle = RunTable(true);
    struct Series {
        std::string name;
        const std::vector<double>& steady;
        const std::vector<double>& idle;
        size_t expected;
    };
    const Series all[] = {
        {"a routine waiting 0.5 s", steady.routine, idle.routine, 1},
        {"the 12 s idle hint", steady.hint, idle.hint, 1},
        {"the game clock", steady.clock, idle.clock, 12},
        {"a countdown task", steady.countdown, idle.countdown, 1},
        {"a repeating task", steady.repeat, idle.repeat, 7},
    };
    for (const auto& s : all) {
        SCOPED_TRACE(s.name);
        ASSERT_EQ(s.steady.size(), s.expected);
        ASSERT_EQ(s.idle.size(), s.steady.size());
        for (size_t i = 0; i < s.steady.size(); ++i) EXPECT_NEAR(s.idle[i], s.steady[i], kFrame + 1e-6) << i;
    }
    // The resting table really slept between those moments.
    EXPECT_LT(idle.frames * 4, steady.frames);
}

}  // namespace
