/*
 * Runs tweens and sequences through simulated frames and checks their values, their callbacks and
 * the exact frame at which things happen. A tween reads its value through a getter and writes it
 * through a setter, and moves on only when StepFrames advances the shared clock and the tween
 * manager. A default step is 1/60 second, so the frame counts in the tests are seconds times 60.
 * Kills, links to scene objects and World resets are the ways a tween ends early, and each is
 * checked for callbacks that must or must not follow.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

using namespace platform;
using testsupport::StepFrames;

namespace {

class TweenTest : public ::testing::Test {
protected:
    testsupport::WorldFixtureGuard guard;
};

// A tween of a plain float variable.
ValueTween<float>& FloatTo(float& v, float end, float duration) {
    // The lambdas hold v by reference, so v must outlive the tween or no frame may be stepped
    // after it is gone. The returned reference is for chaining further settings.
    return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration);
}

// Steps until done() or a limit; gives the number of frames stepped (-1 when the limit was hit).
int FramesUntil(const std::function<bool()>& done, int limit = 600) {
    // Steps before it asks, so a condition that already holds still costs one frame and gives 1.
    for (int i = 1; i <= limit; ++i) {
        StepFrames(1);
        if (done()) return i;
    }
    return -1;
}

}  // namespace

TEST_F(TweenTest, CompletesOnceAtItsDurationWithTheExactEndValue) {
    struct Case {
        const char* name;
        std::function<Tween&(float&)> make;  // tweens a float from 0.1
        double timeScale;
        // Delay plus duration times loops, times 60, divided by the time scale: 0.5 s gives 30, a
        // delay of 0.25 s makes it 45, and double speed halves 30 to 15. A real-time tween leaves
        // the scale out and still takes 30 at scale 0.
        int frames;  // frames until OnComplete
        float endValue;
    };
    const std::vector<Case> cases = {
        {"half a second", [](float& v) -> Tween& { return FloatTo(v, 0.7f, 0.5f); }, 1, 30, 0.7f},
        {"delay adds to the duration",
         [](float& v) -> Tween& { return FloatTo(v, 0.7f, 0.5f).SetDelay(0.25f); }, 1, 45, 0.7f},
        {"two restart loops", [](float& v) -> Tween& { return FloatTo(v, 0.7f, 0.5f).SetLoops(2); }, 1, 60,
         0.7f},
        {"two yoyo loops end where they began",
         [](float& v) -> Tween& { return FloatTo(v, 0.7f, 0.5f).SetLoops(2, LoopType::Yoyo); }, 1, 60, 0.1f},
        {"scaled time at double speed", [](float& v) -> Tween& { return FloatTo(v, 0.7f, 0.5f); }, 2, 15,
         0.7f},
        {"real time ignores a stopped clock",
         [](float& v) -> Tween& { return FloatTo(v, 0.7f, 0.5f).SetRealTime(); }, 0, 30, 0.7f},
        {"relative end", [](float& v) -> Tween& { return FloatTo(v, 0.3f, 0.5f).SetRelative(); }, 1, 30,
         0.1f + 0.3f},
        {"elastic overshoot still ends exactly",
         [](float& v) -> Tween& { return FloatTo(v, 0.7f, 0.5f).SetEase(Ease::OutElastic); }, 1, 30, 0.7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left running, so that ActiveCount at the end speaks for this
        // case alone.
        World::Reset();
        Time::SetTimeScale(c.timeScale);
        float value = 0.1f;
        int completions = 0;
        c.make(value).OnComplete([&] { ++completions; });
        // Stops one frame short, so the single step after it pins completion to that very frame.
        StepFrames(c.frames - 1);
        EXPECT_EQ(completions, 0);
        EXPECT_NE(value, c.endValue);
        StepFrames(1);
        EXPECT_EQ(completions, 1);
        // An exact float comparison: the last write must be the end value itself, not an
        // interpolation that comes close.
        EXPECT_EQ(value, c.endValue);
        // A further second of frames would show a second completion, or a tween that goes on
        // writing.
        StepFrames(60);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(value, c.endValue);
        EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, EveryValueKindEndsOnItsValue) {
    int i = 3;
    Vec2 v2{1, 2};
    Vec3 v3{1, 2, 3};
    Color c{1, 0, 0, 1};
    Tweens::To<int>([&] { return i; }, [&](int x) { i = x; }, 10, 0.2f);
    Tweens::To<Vec2>([&] { return v2; }, [&](Vec2 x) { v2 = x; }, Vec2{-5, 0.3f}, 0.2f);
    Tweens::To<Vec3>([&] { return v3; }, [&](Vec3 x) { v3 = x; }, Vec3{0.1f, 0.2f, 0.3f}, 0.2f);
    Tweens::To<Color>([&] { return c; }, [&](Color x) { c = x; }, Color{0.2f, 0.4f, 0.6f, 0}, 0.2f);
    // Half of 0.2 s. With the default OutQuad ease, progress is 0.75 here, so the int is on its
    // way at about 8 and the alpha is near 0.25.
    StepFrames(6);
    EXPECT_GT(i, 3);
    EXPECT_LT(i, 10);
    EXPECT_GT(c.a, 0);
    EXPECT_LT(c.a, 1);
    StepFrames(6);
    EXPECT_EQ(i, 10);
    EXPECT_EQ(v2, (Vec2{-5, 0.3f}));
    EXPECT_EQ(v3, (Vec3{0.1f, 0.2f, 0.3f}));
    EXPECT_EQ(c, (Color{0.2f, 0.4f, 0.6f, 0}));
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    float v = 0;
    FloatTo(v, 1.0f, 0.5f).SetDelay(0.1f).SetEase(Ease::Linear);
    StepFrames(3);
    v = 0.5f;  // changed while the tween waits: it must start from here
    // The delay of 0.1 s is 6 frames, so frame 7 is the first one after it. Progress is then 1/30
    // of the way from 0.5 to 1, about 0.517; a start read at creation would give about 0.033.
    StepFrames(4);
    EXPECT_NEAR(v, 0.5f + 0.5f * (1.0f / 60 / 0.5f), 1e-3);
}

TEST_F(TweenTest, ZeroLengthTweenCompletesOnTheNextFrameNeverInTheStartingCall) {
    for (bool insideFrame : {false, true}) {
        SCOPED_TRACE(insideFrame ? "started from a frame's update" : "started between frames");
        World::Reset();
        float v = 0;
        int done = 0;
        int64_t doneFrame = -1;
        int64_t startFrame = -1;
        // Checks at once, in the same call, that neither the callback nor the setter has run, and
        // notes the frame for the comparison below.
        auto start = [&] {
            startFrame = Time::frameCount();
            FloatTo(v, 1.0f, 0.0f).OnComplete([&] {
                ++done;
                doneFrame = Time::frameCount();
            });
            EXPECT_EQ(done, 0);
            EXPECT_EQ(v, 0);
        };
        if (insideFrame) {
            struct Starter : Component {
                std::function<void()> fn;
                void Update() override {
                    // Takes the function out before calling it, so it runs in the first update
                    // only and later frames start no second tween.
                    if (fn) std::exchange(fn, nullptr)();
                }
            };
            World::Instance().CreateObject("s")->AddComponent<Starter>()->fn = start;
            StepFrames(1);
        } else {
            start();
        }
        // In the first variant the frame that started the tween has already finished, and the
        // tween must still be waiting.
        EXPECT_EQ(done, 0);
        StepFrames(1);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(doneFrame, startFrame + 1);
        EXPECT_EQ(v, 1);
    }
}

TEST_F(TweenTest, KillStopsCallbacksAndKillWithCompleteJumpsToTheEndOnce) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> kill;
        bool complete;
    };
    // Serves only as an address to match against; nothing here reads through it.
    const void* target = reinterpret_cast<const void*>(0x1234);
    const std::vector<Case> cases = {
        {"by id", [](Tween& t) { EXPECT_TRUE(Tweens::Kill(t.id())); }, false},
        {"by id completing", [](Tween& t) { EXPECT_TRUE(Tweens::Kill(t.id(), true)); }, true},
        {"by target", [&](Tween&) { EXPECT_EQ(Tweens::KillTarget(target), 1); }, false},
        {"by target completing", [&](Tween&) { EXPECT_EQ(Tweens::KillTarget(target, true), 1); }, true},
        {"all", [](Tween&) { EXPECT_EQ(Tweens::KillAll(), 1); }, false},
        {"all completing", [](Tween&) { EXPECT_EQ(Tweens::KillAll(true), 1); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        float v = 0;
        int updates = 0;
        int completes = 0;
        auto& t = FloatTo(v, 2.0f, 1.0f).SetTarget(target).OnUpdate([&] { ++updates; }).OnComplete([&] {
            ++completes;
        });
        // Copied before the kill, so the later checks need no reference to a tween that has ended.
        const TweenId id = t.id();
        StepFrames(10);
        const float midway = v;
        ASSERT_GT(midway, 0);
        const int updatesBefore = updates;
        c.kill(t);
        EXPECT_EQ(completes, c.complete ? 1 : 0);
        // A plain kill leaves the value where it stood; a completing one writes the end value
        // before the call returns.
        EXPECT_EQ(v, c.complete ? 2.0f : midway);
        // A second kill finds nothing and completes nothing again.
        EXPECT_FALSE(Tweens::Kill(id, true));
        StepFrames(90);
        EXPECT_EQ(completes, c.complete ? 1 : 0);
        // Completing counts as one more update. The 90 frames before this go well beyond the 50
        // the tween had left, so a survivor would show.
        EXPECT_EQ(updates, updatesBefore + (c.complete ? 1 : 0));
        EXPECT_EQ(v, c.complete ? 2.0f : midway);
        EXPECT_FALSE(TweenManager::Instance().IsRunning(id));
    }
}

TEST_F(TweenTest, KillTargetLeavesOtherTargetsAndNullMatchesNothing) {
    int a = 0, b = 0, loose = 0;
    Tweens::To<int>([&] { return a; }, [&](int x) { a = x; }, 60, 1.0f).SetTarget(&a).SetEase(Ease::Linear);
    Tweens::To<int>([&] { return b; }, [&](int x) { b = x; }, 60, 1.0f).SetTarget(&b).SetEase(Ease::Linear);
    Tweens::To<int>([&] { return loose; }, [&](int x) { loose = x; }, 60, 1.0f).SetEase(Ease::Linear);
    // The third tween has no target, and a null argument must still not match it.
    EXPECT_EQ(Tweens::KillTarget(nullptr), 0);
    EXPECT_TRUE(Tweens::IsTweening(&a));
    EXPECT_EQ(Tweens::KillTarget(&a), 1);
    EXPECT_FALSE(Tweens::IsTweening(&a));
    StepFrames(60);
    // Killed before the first step, so its setter never ran.
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 60);
    EXPECT_EQ(loose, 60);
}

TEST_F(TweenTest, LinkedTweenDiesWithItsObjectOrComponent) {
    struct Marker : Component {};
    for (bool byComponent : {false, true}) {
        SCOPED_TRACE(byComponent ? "component" : "object");
        World::Reset();
        auto* obj = World::Instance().CreateObject("card");
        auto* comp = obj->AddComponent<Marker>();
        float v = 0;
        int completes = 0;
        auto& t = FloatTo(v, 1.0f, 0.5f).OnComplete([&] { ++completes; });
        if (byComponent) {
            // Linking to a handle also makes the linked object the tween's target, as the next
            // check shows.
            t.SetLink(comp->handle());
            EXPECT_EQ(t.target(), comp);
        } else {
            t.SetLink(obj->handle());
            EXPECT_EQ(t.target(), obj);
        }
        StepFrames(5);
        if (byComponent) {
            World::Instance().Destroy(comp);
        } else {
            World::Instance().Destroy(obj);
        }
        StepFrames(1);  // destruction happens at the end of this frame
        // Read after the frame in which the object goes, since the tween may still have moved
        // during it.
        const float last = v;
        StepFrames(60);
        EXPECT_EQ(v, last);
        EXPECT_EQ(completes, 0);
        EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    float a = 0, b = 0;
    int bDone = 0;
    TweenId other = 0;
    auto& victim = FloatTo(b, 5.0f, 2.0f);
    other = victim.id();
    // The callback runs while the manager is advancing tweens, and there it both ends one and adds
    // another. Were the two-second tween on b to survive, it would go on writing over the new
    // one's values.
    FloatTo(a, 1.0f, 0.1f).OnComplete([&] {
        Tweens::Kill(other);
        FloatTo(b, -1.0f, 0.1f).OnComplete([&] { ++bDone; });
    });
    // The first tween takes 6 frames. The one started in its callback begins to move in the next
    // frame and takes another 6.
    EXPECT_EQ(FramesUntil([&] { return bDone == 1; }), 12);
    EXPECT_EQ(b, -1.0f);
}

TEST_F(TweenTest, ThrowingSetterIsLoggedAndItsTweenEnds) {
    testsupport::LogCapture log;
    int calls = 0;
    float ok = 0;
    Tweens::To<float>([] { return 0.0f; },
                      [&](float) {
                          ++calls;
                          throw std::runtime_error("setter broke");
                      },
                      1.0f, 0.5f);
    FloatTo(ok, 1.0f, 0.5f);
    // The second tween needs 30 frames, so 40 let it finish and also give the failed one many
    // chances to call its setter again. One call in all shows that the first exception ended it.
    StepFrames(40);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("setter broke"));
    EXPECT_EQ(ok, 1.0f);
}

TEST_F(TweenTest, WorldResetDropsRunningTweens) {
    float v = 0;
    FloatTo(v, 1.0f, 0.5f);
    StepFrames(2);
    // The value after two frames. The reset must neither complete the tween nor let it write
    // again.
    const float before = v;
    World::Reset();
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
    StepFrames(60);
    EXPECT_EQ(v, before);
}

TEST_F(TweenTest, EasingEndPointsAreExact) {
    // Walks the enum by number, so it relies on Linear being first and InOutElastic last, with no
    // gaps between; an ease added outside that range would go untested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutElastic); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1.0f), 1.0f);
        // Times outside 0 to 1 are clamped, for the eases that overshoot as well.
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1.5f), 1.0f);
    }
}

TEST_F(TweenTest, EasingShapes) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the formulas: OutQuad at 0.5 is 1 - 0.5² = 0.75, and InOutQuart at
    // 0.25 is 8 × 0.25⁴ = 0.03125. Half way, the InOut eases are at 0.5 by symmetry.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},    {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},   {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InSine, 0.5f, 0.29289322f}, {Ease::OutSine, 0.5f, 0.70710677f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5);
    }
    // Back and elastic leave the range on their way.
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1);
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    EXPECT_EQ(EaseFromName("InOutSine"), Ease::InOutSine);
    // An unknown name gives an empty optional and no fallback ease.
    EXPECT_FALSE(EaseFromName("Bouncy").has_value());
}

TEST_F(TweenTest, YoyoLoopsComeBackAndEndlessLoopsNeverComplete) {
    float v = 0;
    int completes = 0;
    // A loop count of -1 means endless.
    auto& t = FloatTo(v, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        ++completes;
    });
    StepFrames(15);
    EXPECT_NEAR(v, 0.5f, 1e-4);
    StepFrames(30);  // 0.75 s: half way back
    EXPECT_NEAR(v, 0.5f, 1e-4);
    // Ten more seconds are twenty more loops, none of which may report completion.
    StepFrames(600);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(t.IsActive());
    // Even an endless tween can be completed by a kill, and then its callback runs once.
    Tweens::Kill(t.id(), true);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, RestartLoopsCarryTheFrameTimeOver) {
    float v = 0;
    FloatTo(v, 1.0f, 0.1f).SetEase(Ease::Linear).SetLoops(-1);
    StepFrames(1, 0.25);  // two loops and a half in one frame
    // 0.25 s holds two whole loops of 0.1 s and leaves 0.05 s, which puts the third loop half way.
    // Dropping the remainder at a restart would lose that half.
    EXPECT_NEAR(v, 0.5f, 1e-4);
}

TEST_F(TweenTest, SequenceRunsItsPartsInOrderAtTheirTimes) {
    std::vector<std::pair<std::string, int64_t>> log;
    // Notes the frame together with the name, so one comparison checks both the order and the
    // timing.
    auto mark = [&](std::string what) { log.push_back({std::move(what), Time::frameCount()}); };
    float a = 0, b = 0, c = 0;
    const int64_t start = Time::frameCount();
    auto& s = Tweens::NewSequence();
    // Append starts a part at the present end, Join starts it together with the part appended
    // last, and Insert takes an absolute time. So a runs from 0 to 0.2 s, b from 0 to 0.1 s, the
    // pause ends at 0.3 s, and c, with no length, sits there too.
    s.Append(FloatTo(a, 1.0f, 0.2f).OnComplete([&] { mark("a done"); }))
        .Join(FloatTo(b, 1.0f, 0.1f).OnComplete([&] { mark("b done"); }))
        .AppendCallback([&] { mark("after a"); })
        .AppendInterval(0.1)
        .AppendCallback([&] { mark("after pause"); })
        .Append(FloatTo(c, 1.0f, 0.0f).OnComplete([&] { mark("c done"); }))
        .InsertCallback(0.05, [&] { mark("inserted"); })
        .InsertCallback(0, [&] { mark("at zero"); });
    s.OnComplete([&] { mark("sequence done"); });
    // Building the sequence runs nothing, not even the callback placed at time zero.
    EXPECT_TRUE(log.empty());
    StepFrames(40);
    // Time times 60 gives the frame: 0.05 s is frame 3 and 0.3 s is frame 18. Entries due at the
    // same time run in the order they were added, so "a done" comes before "after a", and the
    // sequence itself reports last.
    const std::vector<std::pair<std::string, int64_t>> expected = {
        {"at zero", start + 1}, {"inserted", start + 3},       {"b done", start + 6},
        {"a done", start + 12}, {"after a", start + 12},       {"after pause", start + 18},
        {"c done", start + 18}, {"sequence done", start + 18},
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 1.0f);
}

TEST_F(TweenTest, SequenceInOneLongFrameStillRunsEverythingInTimeOrder) {
    std::vector<std::string> log;
    float a = 0;
    auto& s = Tweens::NewSequence();
    s.AppendCallback([&] { log.push_back("start"); })
        .Append(FloatTo(a, 1.0f, 0.1f).OnComplete([&] { log.push_back("tween"); }))
        .InsertCallback(0.05, [&] { log.push_back("middle"); })
        .AppendCallback([&] { log.push_back("end"); });
    // One frame covers the whole 0.1 s sequence. "middle" was added after the tween but is due at
    // 0.05 s, so it must run before the tween completes.
    StepFrames(1, 0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "middle", "tween", "end"}));
    EXPECT_EQ(a, 1.0f);
}

TEST_F(TweenTest, KillingASequenceWithCompleteFinishesItsParts) {
    std::vector<std::string> log;
    float a = 0, b = 0;
    auto& s = Tweens::NewSequence();
    s.Append(FloatTo(a, 1.0f, 0.2f))
        .AppendCallback([&] { log.push_back("between"); })
        .Append(FloatTo(b, 2.0f, 0.2f))
        .OnComplete([&] { log.push_back("done"); });
    // At 0.05 s the first tween is a quarter through its time and the second has not started.
    StepFrames(3);
    Tweens::Kill(s.id(), true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    // Completing passes through the parts still ahead in their order, callbacks included, before
    // the sequence reports its own end.
    EXPECT_EQ(log, (std::vector<std::string>{"between", "done"}));
    StepFrames(30);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TweenTest, SequencePartsTakeTheirStartWhenReached) {
    // Two moves of one value: the second starts where the first ended.
    float y = 0;
    std::vector<float> seen;
    auto& s = Tweens::NewSequence();
    s.Append(FloatTo(y, 10.0f, 0.2f).SetEase(Ease::Linear))
        .Append(FloatTo(y, 4.0f, 0.2f).SetEase(Ease::Linear))
        .OnUpdate([&] { seen.push_back(y); });
    // Both parts together last 0.4 s, which is 24 frames.
    StepFrames(24);
    EXPECT_EQ(y, 4.0f);
    // The first move goes 10/12 a frame and the second 0.5, so no step exceeds 1. Had the second
    // part taken its start when it was built, y would drop from 10 to near 0 in one frame.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(std::abs(seen[i] - seen[i - 1]), 1.0f) << i;
}

TEST_F(TweenTest, SequenceRefusesPartsOnceRunningAndTweensAlreadyTaken) {
    float v = 0;
    auto& s = Tweens::NewSequence();
    auto& t = FloatTo(v, 1.0f, 0.2f);
    // From here the tween belongs to this sequence and no other may take it.
    s.Append(t);
    auto& other = Tweens::NewSequence();
    EXPECT_THROW(other.Append(t), std::logic_error);
    // A sequence cannot contain itself.
    EXPECT_THROW(s.Append(s), std::logic_error);
    // One step sets the sequence running, and from then on its list of parts is closed.
    StepFrames(1);
    EXPECT_THROW(s.AppendInterval(1), std::logic_error);
    EXPECT_THROW(s.Append(FloatTo(v, 1.0f, 0.2f)), std::logic_error);
}

TEST_F(TweenTest, SequenceRestartLoopsRunTheirCallbacksEachTime) {
    int ticks = 0;
    float v = 0;
    int completes = 0;
    auto& s = Tweens::NewSequence();
    s.Append(FloatTo(v, 1.0f, 0.1f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++ticks; })
        .SetLoops(3)
        .OnComplete([&] { ++completes; });
    // A loop lasts 6 frames, so the callback at its end is still one frame away.
    StepFrames(5);
    EXPECT_EQ(ticks, 0);
    StepFrames(1);
    EXPECT_EQ(ticks, 1);
    StepFrames(3);  // second loop, half way: the value went back and climbs again
    EXPECT_NEAR(v, 0.5f, 1e-4);
    // Frame 18 ends the third loop: the callback has run once per loop, while OnComplete runs once
    // for the whole.
    StepFrames(9);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(v, 1.0f);
}

TEST_F(TweenTest, YoyoSequencePlaysItsPartsBackwards) {
    float v = 0;
    int calls = 0;
    auto& s = Tweens::NewSequence();
    // The two loops are one way forward and one way back, 12 frames each.
    s.Append(FloatTo(v, 1.0f, 0.2f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .SetLoops(2, LoopType::Yoyo);
    // Kept because the reference s is not to be used once the sequence has ended.
    const TweenId id = s.id();
    StepFrames(12);
    EXPECT_EQ(v, 1.0f);
    StepFrames(6);
    EXPECT_NEAR(v, 0.5f, 1e-4);
    StepFrames(6);
    EXPECT_EQ(v, 0.0f);
    EXPECT_FALSE(TweenManager::Instance().IsRunning(id));
    EXPECT_EQ(calls, 1);  // callbacks stay silent on the way back
}

TEST_F(TweenTest, TweenKillingItselfInItsUpdateRunsNoMore) {
    float v = 0;
    int updates = 0, completes = 0;
    TweenId id = 0;
    // The lambda holds id by reference and reads it in a later frame, after this assignment is
    // done. The third update then ends the tween from inside its own callback, and being a plain
    // kill it must not complete.
    id = FloatTo(v, 1.0f, 0.5f)
             .OnUpdate([&] {
                 if (++updates == 3) Tweens::Kill(id);
             })
             .OnComplete([&] { ++completes; })
             .id();
    StepFrames(60);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, SequenceKilledByItsOwnCallbackRunsNothingAfter) {
    std::vector<std::string> log;
    TweenId id = 0;
    auto& s = Tweens::NewSequence();
    s.AppendCallback([&] { log.push_back("first"); })
        .AppendInterval(0.1)
        .AppendCallback([&] {
            log.push_back("kill");
            Tweens::Kill(id);
        })
        .AppendCallback([&] { log.push_back("after"); })
        .OnUpdate([&] { log.push_back("update"); })
        .OnComplete([&] { log.push_back("complete"); });
    // Set before the first step, so the killing callback finds the right id when it runs.
    id = s.id();
    StepFrames(1);
    // Drops the entries of the first frame, so the list below begins with frame 2.
    log.clear();
    StepFrames(30);
    // Frames 2 to 5 each give an update. In frame 6, at 0.1 s, the callback kills the sequence, so
    // neither "after", due at the same time, nor that frame's update nor the completion may
    // follow.
    EXPECT_EQ(log, (std::vector<std::string>{"update", "update", "update", "update", "kill"}));
}
