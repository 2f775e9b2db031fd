/*
 * Loads a scene to show that an object carrying DontDestoryOnLoadScript stays while a plain one
 * goes, and calls ParaSetting's state exit on a stub animator to see which flag it clears.
 */
#include <gtest/gtest.h>

#include <map>

#include "foundation/DontDestoryOnLoadScript.h"
#include "foundation/ParaSetting.h"
#include "platform/scene/World.h"
#include "support/Frames.h"

TEST(DontDestoryOnLoadScriptTest, ItsObjectOutlivesASceneLoad) {
    testsupport::WorldFixtureGuard guard;
    auto& w = platform::World::Instance();
    w.RegisterScene("Game", [] {});
    auto* kept = w.CreateObject("Loading");
    kept->AddComponent<Tervalo::DontDestoryOnLoadScript>();
    auto* plain = w.CreateObject("Plain");
    // Handles are taken before the load because a handle tests false once its object is gone,
    // while a raw pointer would dangle.
    auto keptHandle = kept->handle();
    auto plainHandle = plain->handle();
    w.LoadSceneNow("Game");
    testsupport::StepFrames(1);
    EXPECT_TRUE(keptHandle);
    EXPECT_FALSE(plainHandle);
}

TEST(ParaSettingTest, LeavingTheStateTurnsPlayOff) {
    struct Animator : Tervalo::AnimatorBoolParameters {
        // The second flag starts true too, so a behaviour that cleared more than "play" would be
        // caught.
        std::map<std::string, bool, std::less<>> values{{"play", true}, {"other", true}};
        void SetBool(std::string_view name, bool value) override { values[std::string(name)] = value; }
    } animator;
    Tervalo::ParaSetting behaviour;
    behaviour.OnStateExit(animator);
    EXPECT_FALSE(animator.values["play"]);
    EXPECT_TRUE(animator.values["other"]);
}
