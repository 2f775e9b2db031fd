/*
 * Checks that skeleton animations move scene objects, follow one another on tracks and report
 * completion on the exact frame. The fixture builds a dog with a head and a tail, and three short
 * animations addressing them by path. Its onComplete handler logs each completion with the frames
 * passed since `start`. At 1/60 s a frame, the lengths 0.5, 0.2 and 0.1 s become 30, 12 and 6
 * frames, from which the expected numbers follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

using namespace platform;
using testsupport::StepFrames;

namespace {

class SkeletonAnimationTest : public ::testing::Test {
protected:
    SkeletonAnimationTest() {
        // Each key is a pair of time and value, and each path names a child of the object that
        // carries the animation.
        data = SkeletonData::FromJson(ParseJson(R"({"animations": {
            "S_appears": {"length": 0.5, "tracks": [{"path": "Head", "property": "localPosition.y", "keys": [[0, 0], [0.5, 50]]}]},
            "idle": {"length": 0.2, "tracks": [{"path": "Head", "property": "localEulerAngles.z", "keys": [[0, 0], [0.2, 20]]}]},
            "wag": {"length": 0.1, "tracks": [{"path": "Tail", "property": "localEulerAngles.z", "keys": [[0, 0], [0.1, 30]]}]}
        }})"));
        auto* dog = World::Instance().CreateObject("Dog");
        head = &RectTransform::Of(*dog->AddChild("Head"));
        tail = &RectTransform::Of(*dog->AddChild("Tail"));
        spine = dog->AddComponent<SkeletonAnimation>();
        spine->SetSkeletonData(data.get());
        spine->onComplete = [this](SkeletonAnimation::TrackEntry& e) {
            // The frame is relative to `start`, so a test that clears the log for a new phase must
            // also set `start` again.
            log.push_back(e.animation + "@" + std::to_string(Time::frameCount() - start));
        };
        start = Time::frameCount();
    }
    testsupport::WorldFixtureGuard guard;
    // The component is handed only a raw pointer, so the fixture must keep the data alive while
    // frames are stepped.
    std::unique_ptr<SkeletonData> data;
    RectTransform* head = nullptr;
    RectTransform* tail = nullptr;
    SkeletonAnimation* spine = nullptr;
    std::vector<std::string> log;
    int64_t start = 0;
};

}  // namespace

TEST_F(SkeletonAnimationTest, SetPlaysAndCompletesOnceUnlessLooping) {
    auto* e = spine->SetAnimation(0, "S_appears", false);
    ASSERT_NE(e, nullptr);
    int own = 0;
    e->complete = [&](SkeletonAnimation::TrackEntry&) { ++own; };
    StepFrames(15);
    // 15 frames are 0.25 s, halfway between the keys 0 and 50, so linear blending gives 25.
    EXPECT_NEAR(head->localPosition().y, 25, 1e-3);
    StepFrames(45);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"S_appears@30"}));
    // 30 frames past its end, the one-shot animation still holds its last key and has not
    // completed again.
    EXPECT_EQ(head->localPosition().y, 50);

    log.clear();
    start = Time::frameCount();
    spine->SetAnimation(0, "idle", true);
    StepFrames(36);
    EXPECT_EQ(log, (std::vector<std::string>{"idle@12", "idle@24", "idle@36"}));
}

TEST_F(SkeletonAnimationTest, QueueFollowsTheEndOrTheDelay) {
    struct Case {
        const char* name;
        bool firstLoops;
        float delay;
        int switchFrame;  // frame of the queued animation's first pose
    };
    // S_appears lasts 0.5 s. A positive delay counts from its start, so 0.25 s is frame 15; a
    // negative one counts back from its end, 0.5 - 0.25, which is frame 15 again. A delay of 0
    // waits for the end, or for the end of the loop if it repeats.
    const std::vector<Case> cases = {
        {"after a one-shot's end", false, 0, 30},
        {"a fixed delay after the start", false, 0.25f, 15},
        {"ending earlier by a negative delay", false, -0.25f, 15},
        {"behind a loop: at its loop's end", true, 0, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        spine->ClearTracks();
        log.clear();
        start = Time::frameCount();
        spine->SetAnimation(0, "S_appears", c.firstLoops);
        auto* next = spine->AddAnimation(0, "wag", false, c.delay);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(spine->queued(0), 1u);
        int frame = -1;
        // The limit of 60 frames ends the search if the switch never comes; `frame` then stays -1
        // and the check fails.
        for (int i = 1; i <= 60 && frame < 0; ++i) {
            StepFrames(1);
            if (spine->GetCurrent(0)->animation == "wag") frame = i;
        }
        EXPECT_EQ(frame, c.switchFrame);
    }
}

TEST_F(SkeletonAnimationTest, TracksClearEmptyAnimationAndTimeScale) {
    spine->SetAnimation(0, "idle", true);
    spine->SetAnimation(1, "wag", false);
    // Both tracks play together: after 0.1 s the wag has reached its last key, 30, while the idle
    // is only halfway.
    StepFrames(6);
    EXPECT_NEAR(tail->localEulerAngles().z, 30, 1e-3);
    EXPECT_GT(head->localEulerAngles().z, 0);
    spine->ClearTracks();
    EXPECT_EQ(spine->GetCurrent(0), nullptr);
    EXPECT_EQ(spine->GetCurrent(1), nullptr);
    log.clear();

    // Cleared and queued without delay: the only entry starts at once.
    start = Time::frameCount();
    spine->AddAnimation(0, "S_appears", false, 0);
    // At double speed the 0.5 s animation needs 0.25 s, which is 15 frames.
    spine->timeScale = 2;
    StepFrames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"S_appears@15"}));

    log.clear();
    start = Time::frameCount();
    spine->timeScale = 1;
    spine->SetEmptyAnimation(0, 0.1f);
    StepFrames(12);
    EXPECT_EQ(log, (std::vector<std::string>{"<empty>@6"}));
    EXPECT_EQ(head->localPosition().y, 50);  // the empty animation leaves the pose

    testsupport::LogCapture warn;
    EXPECT_EQ(spine->SetAnimation(0, "bark", false), nullptr);
    EXPECT_TRUE(warn.Contains("bark"));
}

TEST_F(SkeletonAnimationTest, CompletionHandlerMayReplaceItsOwnEntry) {
    auto* e = spine->SetAnimation(0, "wag", false);
    e->complete = [this](SkeletonAnimation::TrackEntry&) {
        // This clears the track while its own entry is still reporting completion, so the
        // component must cope with losing the entry during the callback. The replacement starts at
        // frame 6 and runs its full 30 frames, hence 36 below. `e` is not used after this point.
        spine->ClearTracks();
        spine->AddAnimation(0, "S_appears", false, 0);
    };
    StepFrames(40);
    ASSERT_NE(spine->GetCurrent(0), nullptr);
    // Four frames after its end, the finished animation is still the current entry.
    EXPECT_EQ(spine->GetCurrent(0)->animation, "S_appears");
    EXPECT_EQ(log, (std::vector<std::string>{"wag@6", "S_appears@36"}));
}
