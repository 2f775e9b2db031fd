/*
 * Drives the Animation and Animator components over a small object tree and checks the poses they
 * write, the events they send and the frames in which those events arrive. Clips come from
 * resources in the test data directory or from JSON text inside a test. Most tests step frames
 * with StepFrames and then look at the tree or at what the Recorder on the root has collected. A
 * frame lasts 1/60 s unless a test passes another duration, so clip times turn into frame counts:
 * 0.2 s is 12 frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MotionDataScope.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/anim/Animator.h"
#include "platform/res/Resources.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

using namespace platform;
using testsupport::StepFrames;

namespace {

// Records the events it is sent, with the frame they arrive in.
struct Recorder : Component, AnimationEventReceiver {
    // Function name and frame count in order of arrival. Tests compare the whole vector, so a
    // repeated or late event fails just like a missing one.
    std::vector<std::pair<std::string, int64_t>> got;
    // Optional extra reaction. It runs after the event is stored, so a handler that rewinds or
    // deactivates still leaves its own event in got.
    std::function<void(const AnimationEvent&)> also;
    bool OnAnimationEvent(const AnimationEvent& e) override {
        // Returning false reports the event as not handled, and it is not recorded either.
        if (e.function == "Unknown") return false;
        got.push_back({e.function, Time::frameCount()});
        if (also) also(e);
        return true;
    }
};

// The caller owns the clip. Components are given the raw pointer, so each test keeps the returned
// pointer in a local while frames are stepped. A "name" in the JSON wins over the "clip" passed
// here: PlayRewindAndStop finds its clips by their JSON names.
std::unique_ptr<AnimationClip> Clip(const char* json) {
    return AnimationClip::FromJson(ParseJson(json), "clip");
}

class AnimationTest : public ::testing::Test {
protected:
    // The guard and data members are built before this body runs, so both are in place when the
    // first object is created. The World creates the objects; the fixture holds plain pointers to
    // them. Track paths such as "Box" are relative to the object that is animated, here root.
    AnimationTest() {
        root = World::Instance().CreateObject("Curtain");
        box = root->AddChild("Box");
        glow = box->AddChild("Glow");
        recorder = root->AddComponent<Recorder>();
    }
    testsupport::WorldFixtureGuard guard;
    testsupport::MotionDataScope data{std::filesystem::path(KLONDIKE_TEST_DATA) / "platform"};
    SceneObject* root = nullptr;
    SceneObject* box = nullptr;
    SceneObject* glow = nullptr;
    Recorder* recorder = nullptr;
};

}  // namespace

TEST_F(AnimationTest, ClipFromAResourceDrivesItsTracks) {
    const AnimationClip* clip = AnimationClip::Load("Anim/AM_Test_Pop");
    ASSERT_NE(clip, nullptr);
    // A second load returns the same pointer, so a clip resource is shared between its users.
    EXPECT_EQ(clip, AnimationClip::Load("Anim/AM_Test_Pop"));
    EXPECT_EQ(clip->name(), "AM_Test_Pop");
    EXPECT_DOUBLE_EQ(clip->length(), 0.5);
    // 0.1 s is a fifth of the 0.5 s clip. The y scale follows that fifth directly, while x passes
    // it through the OutQuad ease first.
    clip->Sample(*root, 0.1);
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_NEAR(RectTransform::Of(*box).localScale().y, 0.2f, 1e-5);
    EXPECT_NEAR(RectTransform::Of(*box).localScale().x, EaseValue(Ease::OutQuad, 0.2f), 1e-5);
    clip->Sample(*root, 0.3);
    EXPECT_TRUE(glow->activeSelf());
    clip->Sample(*root, 9);  // clamped to the end
    EXPECT_EQ(RectTransform::Of(*box).localScale().x, 1);
}

TEST_F(AnimationTest, MalformedClipsAreRefused) {
    // All entries are valid JSON text, so the refusal comes from the clip's own checks: a root
    // that is not an object, an unknown property, a key without a value, an unknown ease, a
    // negative length and a time that is not a number.
    const std::vector<const char*> bad = {
        R"([1, 2])",
        R"({"tracks": [{"property": "wobble", "keys": [[0, 1]]}]})",
        R"({"tracks": [{"property": "alpha", "keys": [[0]]}]})",
        R"({"tracks": [{"property": "alpha", "keys": [[0, 1, "Bouncy"]]}]})",
        R"({"length": -1})",
        R"({"events": [{"time": "soon", "function": "X"}]})",
    };
    for (const char* json : bad) {
        SCOPED_TRACE(json);
        EXPECT_THROW(Clip(json), JsonError);
    }
    // A missing resource is handled differently from malformed content: Load returns null and logs
    // the path instead of throwing.
    testsupport::LogCapture log;
    EXPECT_EQ(AnimationClip::Load("Anim/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Anim/Missing"));
}

TEST_F(AnimationTest, EventsFireOnceAtTheirTimesAndAgainAfterReactivation) {
    auto* anim = root->AddComponent<Animation>();
    anim->AddClip(AnimationClip::Load("Anim/AM_Test_Pop"));  // default clip: plays by itself
    int64_t start = Time::frameCount();
    // 60 frames are 1 s, twice the clip's length, so an event that fired a second time would show
    // up in got.
    StepFrames(60);
    std::vector<std::pair<std::string, int64_t>> expected = {{"OnHalf", start + 15}, {"OnDone", start + 30}};
    EXPECT_EQ(recorder->got, expected);
    EXPECT_FALSE(anim->isPlaying());

    root->SetActive(false);
    StepFrames(5);
    recorder->got.clear();
    root->SetActive(true);
    // The start frame is taken again because the reactivated clip begins at zero, not where it
    // stood before.
    start = Time::frameCount();
    StepFrames(60);
    expected = {{"OnHalf", start + 15}, {"OnDone", start + 30}};
    EXPECT_EQ(recorder->got, expected);
}

TEST_F(AnimationTest, LoopingClipFiresEachLoopEvenInALongFrame) {
    auto clip = Clip(R"({"length": 0.2, "loop": true, "events": [{"time": 0, "function": "Start"},
                        {"time": 0.1, "function": "Mid"}]})");
    auto* anim = root->AddComponent<Animation>();
    anim->AddClip(clip.get(), "loop");
    StepFrames(1, 0.25);  // one loop and a quarter
    std::vector<std::string> names;
    for (auto& [n, f] : recorder->got) names.push_back(n);
    // The frame of 0.25 s passes 0 and 0.1, wraps at 0.2 and passes 0 again. It ends 0.05 s into
    // the second loop, before the next Mid.
    EXPECT_EQ(names, (std::vector<std::string>{"Start", "Mid", "Start"}));
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_NEAR(anim->time(), 0.05, 1e-9);
}

TEST_F(AnimationTest, PlayRewindAndStop) {
    auto shake = Clip(R"({"name": "AM_Card_Shake", "length": 0.4,
        "tracks": [{"path": "Box", "property": "localPosition.x", "keys": [[0, 0], [0.2, 10], [0.4, 0]]}],
        "events": [{"time": 0.4, "function": "OnShakeStop"}]})");
    auto jump = Clip(
        R"({"name": "AM_Card_Jump", "length": 0.3, "events": [{"time": 0.3, "function": "OnJumpStop"}]})");
    auto* anim = root->AddComponent<Animation>();
    // Must be off before the first frame is stepped, or the default clip would start by itself and
    // the 30 idle frames below would not stay free of events.
    anim->playAutomatically = false;
    anim->AddClip(shake.get());
    anim->AddClip(jump.get());
    EXPECT_DOUBLE_EQ(anim->ClipLength("AM_Card_Jump"), 0.3);
    EXPECT_DOUBLE_EQ(anim->ClipLength("Nothing"), 0);
    StepFrames(30);
    EXPECT_TRUE(recorder->got.empty());

    ASSERT_TRUE(anim->Play("AM_Card_Shake"));
    StepFrames(12);  // 0.2 s
    EXPECT_NEAR(RectTransform::Of(*box).localPosition().x, 10, 1e-3);
    anim->Play("AM_Card_Shake");  // already playing: goes on
    StepFrames(6);
    // 18 frames in all are 0.3 s, halfway between the key at 0.2 s (10) and the one at 0.4 s (0),
    // hence 5.
    EXPECT_NEAR(RectTransform::Of(*box).localPosition().x, 5, 1e-3);
    anim->Rewind();
    StepFrames(6);
    // After the rewind 6 frames are 0.1 s, halfway up from 0 to 10. Without the rewind the clip
    // would have reached 0.4 s, where x is 0 and OnShakeStop is due.
    EXPECT_NEAR(RectTransform::Of(*box).localPosition().x, 5, 1e-3);
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    StepFrames(60);
    EXPECT_TRUE(recorder->got.empty());                               // a stopped clip fires nothing
    EXPECT_NEAR(RectTransform::Of(*box).localPosition().x, 5, 1e-3);  // the pose stays

    anim->Play("AM_Card_Jump");
    anim->Play("AM_Card_Shake");  // another clip replaces it from the start
    // 30 frames are 0.5 s, enough for either clip to reach its closing event. The single
    // OnShakeStop shows that the jump clip was dropped without firing OnJumpStop.
    StepFrames(30);
    ASSERT_EQ(recorder->got.size(), 1u);
    EXPECT_EQ(recorder->got[0].first, "OnShakeStop");
    testsupport::LogCapture log;
    EXPECT_FALSE(anim->Play("AM_Nothing"));
    EXPECT_TRUE(log.Contains("AM_Nothing"));
}

TEST_F(AnimationTest, HandlerThatRestartsOrDeactivatesEndsTheStepSafely) {
    auto clip = Clip(
        R"({"length": 0.5, "events": [{"time": 0.1, "function": "A"}, {"time": 0.2, "function": "B"}]})");
    auto* anim = root->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->AddClip(clip.get(), "c");
    int restarts = 0;
    recorder->also = [&](const AnimationEvent& e) {
        // The counter moves only on A, because the name is tested first. The first A rewinds; the
        // second lets the clip run on to B, which deactivates the object from inside its own
        // event.
        if (e.function == "A" && restarts++ == 0) {
            anim->Rewind();
        } else if (e.function == "B") {
            root->SetActive(false);
        }
    };
    anim->Play("c");
    StepFrames(1, 0.3);  // A rewinds: B is not reached in this frame
    ASSERT_EQ(recorder->got.size(), 1u);
    // From the rewound start A is due again after 0.1 s and B after 0.2 s. 30 frames leave room
    // for both, and for any event that wrongly came after the deactivation.
    StepFrames(30);
    std::vector<std::string> names;
    for (auto& [n, f] : recorder->got) names.push_back(n);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A", "B"}));
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(AnimationTest, EventWithoutReceiverWarns) {
    testsupport::LogCapture log;
    auto clip = Clip(R"({"length": 0.1, "events": [{"time": 0.05, "function": "Unknown"}]})");
    root->AddComponent<Animation>()->AddClip(clip.get(), "c");
    StepFrames(10);
    // The warning names both the function and the object, so the clip and the place it plays can
    // be found from the log.
    EXPECT_TRUE(log.Contains("AnimationEvent 'Unknown' on 'Curtain' has no receiver"));
}

TEST_F(AnimationTest, AnimatorStatesTransitionsAndLengths) {
    const AnimatorController* wand = AnimatorController::Load("Anim/Wand");
    ASSERT_NE(wand, nullptr);
    auto* image = root->AddComponent<Image>();
    // Starts at a value other than 1, so that the check for 1 further down proves that the Open
    // state wrote the colour.
    image->color.a = 0.5f;
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(wand);
    EXPECT_EQ(animator->currentState(), "Idle");
    // A state's clip length is its clip's length, asked by clip or by state name.
    EXPECT_DOUBLE_EQ(animator->ClipLength("AM_Test_Pop"), AnimationClip::Load("Anim/AM_Test_Pop")->length());
    EXPECT_DOUBLE_EQ(animator->ClipLength("mofabang"), 0.5);
    EXPECT_DOUBLE_EQ(animator->ClipLength("open"), 0.2);
    EXPECT_DOUBLE_EQ(animator->ClipLength("nothing"), 0);

    animator->Play("mofabang");
    EXPECT_EQ(animator->PlayingClipNames(), (std::vector<std::string>{"AM_Test_Pop"}));
    // 30 frames cover the 0.5 s clip and both its events. The return to Idle is checked one frame
    // later.
    StepFrames(30);
    EXPECT_EQ(recorder->got.size(), 2u);
    StepFrames(1);
    EXPECT_EQ(animator->currentState(), "Idle");  // back after the clip ended

    animator->SetBool("isOpen", true);
    EXPECT_TRUE(animator->GetBool("isOpen"));
    StepFrames(1);
    EXPECT_EQ(animator->currentState(), "Open");
    // 12 frames are 0.2 s, the full length of the clip in the Open state.
    StepFrames(12);
    EXPECT_EQ(image->color.a, 1);
    EXPECT_EQ(animator->currentState(), "Open");  // no re-entry from "*" into itself

    // Re-activation starts over: default state, default parameters.
    root->SetActive(false);
    // No frame is stepped before the checks, so the reset has to happen within these two calls.
    root->SetActive(true);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FALSE(animator->GetBool("isOpen"));

    testsupport::LogCapture log;
    animator->Play("nowhere");
    animator->SetBool("nothing", true);
    EXPECT_EQ(animator->currentState(), "Idle");
    // An unknown state and an unknown parameter are each ignored with one warning, and the current
    // state is left alone.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(AnimationTest, AnimatorTellsHowFarItsStateIs) {
    auto* animator = root->AddComponent<Animator>();
    // Without a controller there is no state to measure, and the answer is 0.
    EXPECT_EQ(animator->normalizedTime(), 0);
    animator->SetController(AnimatorController::Load("Anim/Wand"));
    // The second argument is a fraction of the clip, not seconds: 0.4 of 0.5 s starts it at 0.2 s.
    animator->Play("mofabang", 0.4f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.4f);
    StepFrames(7);  // played between frames, so each of the 7 moves it by 1/60 s of its 0.5 s
    EXPECT_NEAR(animator->normalizedTime(), 0.4f + 7.0f / 60 / 0.5f, 1e-4);
}

TEST_F(AnimationTest, AnimatorEventsRepeatAfterReactivation) {
    auto* animator = root->AddComponent<Animator>();
    // The JSON names no default state, yet the single state is entered and plays without a call to
    // Play.
    auto controller = AnimatorController::FromJson(
        ParseJson(R"({"states": [{"name": "curtain", "clip": "Anim/AM_Test_Pop"}]})"));
    animator->SetController(controller.get());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        recorder->got.clear();
        const int64_t start = Time::frameCount();
        StepFrames(40);
        const std::vector<std::pair<std::string, int64_t>> expected = {{"OnHalf", start + 15},
                                                                       {"OnDone", start + 30}};
        EXPECT_EQ(recorder->got, expected);
        // Switching off and on within one frame is enough to restart the state, so the second
        // round expects the same offsets from its own start frame.
        root->SetActive(false);
        root->SetActive(true);
    }
}

TEST_F(AnimationTest, SpriteTrackFlipsTheImageThroughAtlasFrames) {
    auto clip =
        Clip(R"({"length": 0.2, "tracks": [{"path": "Box", "property": "sprite", "atlas": "SpriteAtlas/Dog",
                         "keys": [[0, "dog_01"], [0.1, "dog_02"], [0.15, "missing"]]}]})");
    auto* image = box->AddComponent<Image>();
    // Sprite keys hold their frame until the next key instead of blending: 0.05 s shows the key at
    // 0, and 0.12 s the key at 0.1.
    clip->Sample(*root, 0.05);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name(), "dog_01");
    clip->Sample(*root, 0.12);
    EXPECT_EQ(image->sprite()->name(), "dog_02");
    clip->Sample(*root, 0.2);  // a frame the atlas lacks leaves the last one
    EXPECT_EQ(image->sprite()->name(), "dog_02");
    // A sprite key must name a frame, so the number 1 is refused when the clip is built.
    EXPECT_THROW(Clip(R"({"tracks": [{"property": "sprite", "atlas": "A", "keys": [[0, 1]]}]})"), JsonError);
}
