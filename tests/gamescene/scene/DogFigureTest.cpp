// The one pet-dog figure every screen shows: each pose its skeleton names plays, and every frame a pose
// flips to is in the dog's atlas (a pose added without its pictures would show nothing).
#include <gtest/gtest.h>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/SkeletonData.h"
#include "platform/json/Json.h"
#include "platform/res/Resources.h"
#include "platform/ui/SpriteAtlas.h"
#include "tests/platform/MotionDataScope.h"

TEST(DogFigure, EveryPoseResolvesToFramesOfTheDogAtlas) {
    testsupport::MotionDataScope scope(KLONDIKE_ASSETS_DIR);
    platform::Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
    const std::string* text = platform::Resources::LoadText("Anim/Dog/Dog");
    ASSERT_NE(text, nullptr);
    const auto skeleton = platform::SkeletonData::Load("Anim/Dog/Dog");
    ASSERT_NE(skeleton, nullptr);
    const auto poses = platform::Json::parse(*text).at("animations");
    ASSERT_TRUE(poses.contains("idle")) << "the resting pose every screen starts from";
    for (const auto& [pose, path] : poses.items()) {
        const platform::AnimationClip* clip = skeleton->FindAnimation(pose);
        ASSERT_NE(clip, nullptr) << pose;
        int frames = 0;
        for (const auto& track : clip->tracks()) {
            if (track.property != "sprite") continue;
            EXPECT_EQ(track.atlas, "SpriteAtlas/Dog") << pose;
            auto atlas = platform::SpriteAtlas::Load(track.atlas);
            ASSERT_NE(atlas, nullptr) << track.atlas;
            for (const auto& frame : track.frames) {
                EXPECT_NE(atlas->GetSprite(frame), nullptr) << pose << ": " << frame;
                ++frames;
            }
        }
        EXPECT_GT(frames, 0) << pose << " flips no picture";
    }
}
