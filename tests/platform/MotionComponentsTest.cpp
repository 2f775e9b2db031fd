/*
 * Builds one object from a JSON tree that holds five motion and audio components, then checks that
 * each took its settings from the template. Some values are deliberately of the wrong kind, to
 * show that they leave the default in place and do not stop the rest from loading. One frame is
 * stepped at the end to let the particle burst happen.
 */
#include <gtest/gtest.h>

#include "MotionDataScope.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/MotionComponents.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/res/Resources.h"
#include "platform/scene/World.h"
#include "platform/templates/Template.h"
#include "support/Frames.h"

using namespace platform;

namespace {

class MotionComponentsTest : public ::testing::Test {
protected:
    MotionComponentsTest() { RegisterMotionComponents(); }
    testsupport::WorldFixtureGuard guard;
    // Declared after guard, so it is destroyed first: the caches are cleared and the old resource
    // folders put back before guard goes.
    testsupport::MotionDataScope data{std::filesystem::path(KLONDIKE_TEST_DATA) / "platform"};
};

}  // namespace

TEST_F(MotionComponentsTest, TemplatesSetUpTheMotionComponents) {
    const Json tree = ParseJson(R"({"name": "Curtain", "components": [
        {"type": "Animation", "clips": ["Anim/AM_Test_Pop"], "speed": 2, "playAutomatically": true},
        {"type": "Animator", "controller": "Anim/Wand", "speed": "fast"},
        {"type": "ParticleSystem", "rate": 0, "bursts": [{"time": 0, "count": 4}], "colorEnd": "#ff000000",
         "lifetimeMin": 2, "lifetimeMax": 2, "maxParticles": "many"},
        {"type": "SkeletonAnimation", "skeletonData": "Anim/Dog", "animation": "S_appears", "loop": true},
        {"type": "AudioSource", "clip": "Music/none", "loop": true, "volume": 0.25}],
        "children": [{"name": "Box", "children": [{"name": "Glow"}]}]})");
    SceneObject* o = Template::InstantiateTree(tree);
    ASSERT_NE(o, nullptr);
    auto* anim = o->GetComponent<Animation>();
    auto* animator = o->GetComponent<Animator>();
    auto* particles = o->GetComponent<ParticleSystem>();
    auto* spine = o->GetComponent<SkeletonAnimation>();
    auto* audio = o->GetComponent<AudioSource>();
    // The checks below use these pointers without testing them again, so the test must stop here
    // if one is null.
    ASSERT_TRUE(anim && animator && particles && spine && audio);

    EXPECT_EQ(anim->speed, 2);
    EXPECT_TRUE(anim->IsPlaying("AM_Test_Pop"));  // the default clip started on activation
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(animator->speed, 1);  // a value of the wrong kind is ignored
    // The text is read as red, green, blue, alpha: ff, 00, 00, 00 gives (1, 0, 0, 0).
    EXPECT_EQ(particles->settings.colorEnd, (Color{1, 0, 0, 0}));
    EXPECT_EQ(particles->settings.lifetimeMin, 2);
    ASSERT_NE(spine->GetCurrent(0), nullptr);
    EXPECT_EQ(spine->GetCurrent(0)->animation, "S_appears");
    EXPECT_TRUE(spine->GetCurrent(0)->loop);
    EXPECT_TRUE(audio->loop());
    EXPECT_EQ(audio->volume(), 0.25f);
    // The clip is null, yet the loop and volume settings beside it still apply.
    EXPECT_EQ(audio->clip(), nullptr);

    testsupport::StepFrames(1);
    // The rate is 0, so all four come from the burst at time 0, and their lifetime of 2 seconds
    // keeps them alive past one frame.
    EXPECT_EQ(particles->particleCount(), 4u);
}
