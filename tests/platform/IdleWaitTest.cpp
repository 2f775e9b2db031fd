// The window host sleeps through frames that change nothing: timed waits still end at the same real time,
// frame-count waits on their frame, and input is handled the moment it comes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/host/Host.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/FakeFrameClock.h"
#include "support/Frames.h"
#include "support/TempDir.h"

using namespace platform;
using testsupport::FakeFrameClock;
using testsupport::kFrame;

namespace {

// A window host on SDL's dummy driver with a fake clock; no drawing layer, so only time and input count.
struct WindowLoop {
    // Members are destroyed in reverse order, so the folder declared here outlives the host that
    // is given a path inside it.
    testsupport::TempDir dir;
    std::unique_ptr<Host> host;
    // Not owned here. It is set once the host has been initialised, and it is not used after the
    // destructor drops the host.
    FakeFrameClock* clock = nullptr;

    explicit WindowLoop(bool idleWait) {
        World::Reset();
        EventSystem::Reset();
        // SDL picks its video driver when the video subsystem starts, so the variable has to be
        // set before Init.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        HostOptions o;
        o.dataDir = dir / "data";
        o.width = 270;
        o.height = 480;
        host = std::make_unique<Host>(o);
        // An ASSERT macro cannot be used in a constructor because it returns, so a failed Init is
        // recorded and the setup goes on.
        EXPECT_TRUE(host->Init());
        EventSystem::Install(*host);
        host->pacer().SetIdleWait(idleWait);
        clock = &FakeFrameClock::Install(*host);
    }
    ~WindowLoop() {
        // The world is emptied while the host still exists, so objects never see the host go
        // before them.
        World::Reset();
        host.reset();
        EventSystem::Reset();
        Screen::Reset();
    }
    // Steps frames up to the given time on the fake clock and returns how many were stepped. The
    // tests use that count to tell sleeping from running at full rate.
    int RunUntil(double time) { return testsupport::RunUntil(*host, *clock, time); }
};

enum class WaitKind { Seconds, RealSeconds, Frames };

// Starts one wait and notes the clock and frame number around it. The tests fill the fields after
// AddComponent, so they depend on Start not running inside that call.
class Waiter : public Component {
public:
    FakeFrameClock* clock = nullptr;
    WaitKind kind = WaitKind::Seconds;
    double seconds = 0;
    int frames = 0;
    // Stays at -1 until the wait is over, which is how a wait that never ended is told from one
    // that ended at time 0.
    double endedAt = -1;
    int64_t startFrame = -1;
    int64_t endFrame = -1;
    void Start() override { StartRoutine(Run()); }
    Routine Run() {
        startFrame = Time::frameCount();
        // Exactly one of the three conditions holds, so each run makes a single wait.
        if (kind == WaitKind::Seconds) co_await WaitSeconds{seconds};
        if (kind == WaitKind::RealSeconds) co_await WaitRealSeconds{seconds};
        if (kind == WaitKind::Frames) co_await WaitFrames{frames};
        endedAt = clock->now;
        endFrame = Time::frameCount();
    }
};

// Looks at something on every frame that runs, asking for none.
class Watcher : public Component {
public:
    int looks = 0;
    void Start() override { StartRoutine(Watch()); }
    Routine Watch() {
        for (;;) {
            ++looks;
            co_await WaitAnyFrame{};
        }
    }
};

struct WaitCase {
    std::string name;
    WaitKind kind;
    double seconds;
    int frames;
    double timeScale;
    // Depends on the time scale for game-time waits: 0.5 game seconds at scale 0.5 take 0.5 / 0.5
    // = 1.0 real second, while a RealSeconds wait keeps its own length.
    double expectedEnd;  // real seconds after the start
};

struct WaitResult {
    double endedAt;
    int64_t framesWaited;
    int framesStepped;
};

// Builds a fresh loop for each run, so the steady and the idle run of a case share no objects.
WaitResult RunWait(const WaitCase& c, bool idleWait) {
    WindowLoop loop(idleWait);
    Time::SetTimeScale(c.timeScale);
    auto* w = World::Instance().CreateObject("Waiter")->AddComponent<Waiter>();
    w->clock = loop.clock;
    w->kind = c.kind;
    w->seconds = c.seconds;
    w->frames = c.frames;
    // Half a second of slack lets a late wait still record its end, so the caller sees the wrong
    // time rather than -1.
    const int stepped = loop.RunUntil(c.expectedEnd + 0.5);
    return {w->endedAt, w->endFrame - w->startFrame, stepped};
}

TEST(IdleWaitTest, TimedAndFrameCountWaitsEndAsWithoutTheIdleWait) {
    const WaitCase cases[] = {
        {"half a second", WaitKind::Seconds, 0.5, 0, 1.0, 0.5},
        {"longer than several idle waits", WaitKind::Seconds, 1.3, 0, 1.0, 1.3},
        // One rest far past the quarter second a stalled frame is cut to: the wait still ends on time.
        {"ten seconds in one rest", WaitKind::Seconds, 10.0, 0, 1.0, 10.0},
        {"game time at half speed", WaitKind::Seconds, 0.5, 0, 0.5, 1.0},
        {"real time at half speed", WaitKind::RealSeconds, 0.7, 0, 0.5, 0.7},
        {"seven frames later", WaitKind::Frames, 0, 7, 1.0, 7 * kFrame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WaitResult steady = RunWait(c, false);
        const WaitResult idle = RunWait(c, true);
        ASSERT_GE(steady.endedAt, 0);
        ASSERT_GE(idle.endedAt, 0) << "the wait never ended";
        // A wait can only end on a frame, so one frame of lateness is allowed. The 1e-9 absorbs
        // rounding.
        EXPECT_NEAR(steady.endedAt, c.expectedEnd, kFrame + 1e-9);
        // Same real time, to within the frame the full rate would have ended it in.
        EXPECT_NEAR(idle.endedAt, steady.endedAt, kFrame + 1e-9);
        // Frame-count waits must match exactly and are left out of the sleep check, as they need
        // every frame. For a timed wait the idle run must take under a quarter of the steady
        // frames: the 0.5 second case runs for 1.0 second, about 60 steady frames, so fewer than
        // 15.
        if (c.kind == WaitKind::Frames) {
            EXPECT_EQ(steady.framesWaited, c.frames);
            EXPECT_EQ(idle.framesWaited, c.frames);
        } else {
            // The idle loop really slept: far fewer frames than the full rate's.
            EXPECT_LT(idle.framesStepped * 4, steady.framesStepped);
        }
    }
}

// Each case gets a new loop with the idle wait on, starts one thing, runs one fake second and
// counts the frames. A high count means the loop stayed awake, a low one that it slept.
TEST(IdleWaitTest, WhatMovesOrCountsFramesKeepsTheTargetRate) {
    struct Case {
        std::string name;
        std::function<void(FakeFrameClock&)> start;
        int least, most;  // frames in a second
    };
    // A full second holds about 60 frames; 59 forgives one lost at the edge. 1000 is far out of
    // reach, so it amounts to no upper limit.
    constexpr int kEveryFrame = 59, kAny = 1000;
    // The tween's callbacks hold a reference to this, so it has to outlive every loop made below.
    float value = 0;
    // A looping clip that holds its pose between keys, as a picture flip does: it changes twice a second.
    const auto flip = platform::AnimationClip::FromJson(
        Json::parse(R"({"length": 1.0, "loop": true, "tracks": [{"path": "", "property": "localPosition.x",
                        "keys": [[0, 0, "Step"], [0.5, 10, "Step"], [1.0, 0]]}]})"),
        "flip");
    const Case cases[] = {
        {"nothing", [](FakeFrameClock&) {}, 0, 2},
        {"a tween",
         [&](FakeFrameClock&) {
             // Five seconds outlast the one-second run, so the value is still moving at the last
             // counted frame.
             Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 5.0f);
         },
         kEveryFrame, kAny},
        {"a particle effect",
         [](FakeFrameClock&) {
             auto* canvas = World::Instance().CreateObject("Canvas");
             canvas->AddComponent<Canvas>();
             auto* fx = canvas->AddChild("Fx")->AddComponent<ParticleSystem>();
             fx->settings.loop = true;
             fx->Play();
         },
         kEveryFrame, kAny},
        {"an emitter with nothing to emit",
         [](FakeFrameClock&) {
             auto* canvas = World::Instance().CreateObject("Canvas");
             canvas->AddComponent<Canvas>();
             auto* fx = canvas->AddChild("Fx")->AddComponent<ParticleSystem>();
             fx->settings.loop = true;
             // The effect is playing and looping but has no particles to move, so being in play
             // must not by itself hold the full rate.
             fx->settings.rate = 0;
             fx->Play();
         },
         0, 4},
        {"a watcher of any frame",
         [](FakeFrameClock&) { World::Instance().CreateObject("Watcher")->AddComponent<Watcher>(); }, 0, 3},
        {"a looping clip with two held poses",
         [&](FakeFrameClock&) {
             auto* anim = World::Instance().CreateObject("Flip")->AddComponent<Animation>();
             anim->AddClip(flip.get());
             anim->Play("flip");
         },
         2, 6},
        {"a frame-count wait",
         [](FakeFrameClock& clock) {
             auto* w = World::Instance().CreateObject("Waiter")->AddComponent<Waiter>();
             w->clock = &clock;
             w->kind = WaitKind::Frames;
             // Far more frames than one second can hold, so the wait is still pending when
             // counting stops.
             w->frames = 1000;
         },
         kEveryFrame, kAny},
        {"a pointer held down",
         [](FakeFrameClock& clock) {
             SDL_Event e{};
             e.type = SDL_MOUSEBUTTONDOWN;
             e.button.button = SDL_BUTTON_LEFT;
             e.button.x = 10;
             e.button.y = 10;
             // No button-up event follows, so the pointer stays down for the whole run.
             clock.At(0, e);
         },
         kEveryFrame, kAny},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowLoop loop(true);
        c.start(*loop.clock);
        const int frames = loop.RunUntil(1.0);
        EXPECT_GE(frames, c.least);
        EXPECT_LE(frames, c.most);
    }
}

// Stores the fake clock's time at each press, so both the moment of handling and the number of
// presses can be checked.
class PressProbe : public Component, public IPointerDownHandler {
public:
    FakeFrameClock* clock = nullptr;
    std::vector<double> pressedAt;
    void OnPointerDown(PointerEventData&) override { pressedAt.push_back(clock->now); }
};

TEST(IdleWaitTest, InputDuringAnIdleWaitIsHandledAtOnce) {
    WindowLoop loop(true);
    auto* canvas = World::Instance().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto* box = canvas->AddChild("Box");
    box->AddComponent<Image>();
    // The box fills the canvas, so the press at (100, 100) in the 270 x 480 window lands on it.
    RectTransform::Of(*box).FillParent();
    auto* probe = box->AddComponent<PressProbe>();
    probe->clock = loop.clock;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 100;
    // Queued ahead of time: the first run stops at 1.05, just before the press, and the second one
    // passes it.
    loop.clock->At(1.1, e);
    // The table was asleep when the press came: a few frames, not 63.
    EXPECT_LT(loop.RunUntil(1.05), 10);
    // Shows that the low frame count came from real idle waits.
    EXPECT_GE(loop.host->pacer().idleWaits(), 1);
    loop.RunUntil(1.5);
    ASSERT_EQ(probe->pressedAt.size(), 1u);
    // Exact equality means the sleep ended at the event's own time and not at the next planned
    // wake-up.
    EXPECT_DOUBLE_EQ(probe->pressedAt[0], 1.1);
}

TEST(IdleWaitTest, HeadlessFramesStayExactlyOneSixtiethOfASecond) {
    testsupport::TempDir dir;
    World::Reset();
    HostOptions o;
    o.headless = true;
    o.dataDir = dir / "data";
    Host host(o);
    ASSERT_TRUE(host.Init());
    for (int i = 0; i < 30; ++i) {
        host.StepFrame();
        // No fake clock is installed here, so the delta must come out fixed however fast the steps
        // really run.
        EXPECT_DOUBLE_EQ(Time::unscaledDeltaTime(), kFrame);
    }
    World::Reset();
}

}  // namespace
