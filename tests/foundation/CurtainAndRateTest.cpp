/*
 * Shows the scene curtain, the loading screen and the rate prompt through the screen manager, and
 * raises the load-complete event by hand. Each screen is built in code by a TemplateGuard
 * registered under the prefab path its screen is loaded from, so the guard has to be in scope when
 * the screen is shown. Sounds, callbacks and opened store pages end up in one captured log, and
 * comparing that list checks their order as well as their presence. Time moves by stepping frames
 * of 1/60 s, which is why the expected moments are given as frame counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/LoadCompleteAni.h"
#include "foundation/LoadSceneAniCallback.h"
#include "foundation/PlayerSettings.h"
#include "foundation/ScreenFixture.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UILoadSceneAni.h"
#include "foundation/UILoading.h"
#include "foundation/UIRate.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/device/StorePage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"

using namespace Tervalo;
using platform::SceneObject;
using QVSdk::UIManager;
using QVSdk::UIView;
using testsupport::StepFrames;
using testsupport::TemplateGuard;

namespace {

class CurtainAndRateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The record of opened URLs is static; without this reset the count at the end of the rate
        // test could include pages opened by earlier tests.
        platform::StorePage::Reset();
        // Covered at 0.25 s, open at 0.5 s.
        clip = platform::AnimationClip::FromJson(platform::Json::parse(R"({"length": 0.5, "tracks": [],
              "events": [{"time": 0.25, "function": "AnimInHalf"}, {"time": 0.5, "function": "AniCompleteCallback"}]})"),
                                                 "Curtain");
        scene.Begin();
    }
    // Handlers are kept statically, and one registered below captures a local vector by reference
    // and is not removed by its test. Left in place, it would write to a dead object when the
    // event is next raised.
    void TearDown() override { LoadCompleteAni::ClearForTests(); }
    std::vector<std::string> Events() const { return testsupport::ScreenEvents(log); }
    // The returned callback logs "callback " and the name, which puts callbacks into the same
    // ordered list as sounds and store pages.
    static std::function<void()> Note(const std::string& name) { return testsupport::NoteCallback(name); }
    TemplateGuard CurtainTemplate() {
        return TemplateGuard("Prefabs/UILoadSceneAni", [this](SceneObject* parent) {
            auto* root = platform::World::Instance().CreateObject("UILoadSceneAni", parent);
            platform::RectTransform::Of(*root).FillParent();
            auto* anim = root->AddChild("Anim");
            // The Animation gets a bare pointer; the fixture's unique_ptr keeps the clip alive
            // while the test body runs.
            anim->AddComponent<platform::Animation>()->AddClip(clip.get());
            anim->AddComponent<LoadSceneAniCallback>();
            root->AddComponent<UILoadSceneAni>();
            return root;
        });
    }
    template <class View>
    TemplateGuard PlainTemplate(const std::string& name) {
        // The name is captured by value because the builder runs later, when the screen is shown,
        // and the caller's string may be a temporary that is gone by then.
        return TemplateGuard("Prefabs/" + name, [name](SceneObject* parent) {
            auto* root = platform::World::Instance().CreateObject(name, parent);
            root->AddComponent<View>();
            return root;
        });
    }

    // With sound on, a missing sound in the event list means that the screen played none, not that
    // it was muted.
    testsupport::SoundOnSettings settings;
    testsupport::ScreenScene scene;
    testsupport::LogCapture log;
    std::unique_ptr<platform::AnimationClip> clip;
};

TEST_F(CurtainAndRateTest, ACurtainWithoutDataPlaysAndLeavesTheStackWhenOpen) {
    auto guard = CurtainTemplate();
    // Both ways of having no callbacks must run to the end: no request at all, and a request whose
    // two functions are empty.
    for (bool emptyRecord : {false, true}) {
        SCOPED_TRACE(emptyRecord ? "empty record" : "no data");
        log.lines.clear();
        UIView* curtain = emptyRecord
                              ? scene.manager->Show<UILoadSceneAni>(UILoadSceneAni::UILoadSceneAniData{})
                              : scene.manager->Show<UILoadSceneAni>();
        ASSERT_NE(curtain, nullptr);
        EXPECT_TRUE(scene.manager->IsShowDialog());
        // One frame more than the 30 that the clip lasts, so the opening event has fired.
        StepFrames(31);
        EXPECT_EQ(Events(), std::vector<std::string>{"turnScene"});
        EXPECT_FALSE(curtain->gameObject().activeSelf());
        EXPECT_FALSE(curtain->isActived);
        EXPECT_FALSE(scene.manager->IsShowDialog());
        // False means that there was nothing left to close: the curtain took itself off the stack.
        EXPECT_FALSE(scene.manager->CloseTop());
    }
}

TEST_F(CurtainAndRateTest, ScreensShownWhileCoveredStayBehindUntilItOpens) {
    auto guard = CurtainTemplate();
    auto home = PlainTemplate<UIView>("Home");
    UILoadSceneAni::UILoadSceneAniData request;
    // Runs at the moment of full cover. Home is opened from inside the curtain's own event, so the
    // manager has to cope with a Show while another screen is in the middle of its animation.
    request.animInCallback = [&] {
        platform::HostLog::Log("callback in");
        scene.manager->Show("Home");
    };
    request.animCompleteBack = Note("complete");
    UIView* curtain = scene.manager->Show<UILoadSceneAni>(request);
    // Ten frames are about 0.17 s, short of the cover at 0.25 s, so only the sound has been heard.
    StepFrames(10);
    EXPECT_EQ(Events(), std::vector<std::string>{"turnScene"});
    StepFrames(6);  // 0.25 s: covered
    EXPECT_EQ(Events(), (std::vector<std::string>{"turnScene", "callback in"}));
    UIView* shown = UIManager::GetUIView("Home");
    ASSERT_NE(shown, nullptr);
    // Both under the normal root, the curtain in front.
    EXPECT_EQ(shown->gameObject().parent(), curtain->gameObject().parent());
    EXPECT_GT(curtain->gameObject().siblingIndex(), shown->gameObject().siblingIndex());
    StepFrames(15);
    EXPECT_EQ(Events(), (std::vector<std::string>{"turnScene", "callback in", "callback complete"}));
    EXPECT_TRUE(shown->isActived);
    // After 31 frames in all the curtain has removed itself from beneath nothing but its own
    // place, leaving Home as the sole entry.
    EXPECT_EQ(UIManager::Stack(), std::vector<UIView*>{shown});
}

TEST_F(CurtainAndRateTest, ANewShowRunsWhatTheLastRequestHadNotRunYet) {
    auto guard = CurtainTemplate();
    scene.manager->Show<UILoadSceneAni>(UILoadSceneAni::UILoadSceneAniData{Note("in 1"), Note("complete 1")});
    // Five frames are about 0.08 s, before either event of the first request. The second Show
    // therefore has to run both of its callbacks, ahead of its own sound, or whoever waits on them
    // would wait forever.
    StepFrames(5);
    scene.manager->Show<UILoadSceneAni>(UILoadSceneAni::UILoadSceneAniData{Note("in 2"), Note("complete 2")});
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"turnScene", "callback in 1", "callback complete 1", "turnScene"}));
    // The second runs in full from its own start.
    StepFrames(14);
    // Fourteen frames after the second Show nothing is due yet. Had the clip carried on from the
    // first Show, 19 frames would have passed and "callback in 2" would already be listed.
    EXPECT_EQ(Events().size(), 4u);
    StepFrames(17);
    EXPECT_EQ(Events(), (std::vector<std::string>{"turnScene", "callback in 1", "callback complete 1",
                                                  "turnScene", "callback in 2", "callback complete 2"}));
    // Shown again after it opened: visible again, and nothing of the old requests runs twice.
    UIView* curtain = scene.manager->Show<UILoadSceneAni>();
    EXPECT_TRUE(curtain->gameObject().activeInHierarchy());
    // The six earlier entries plus one new turnScene; a callback run twice would make it more.
    EXPECT_EQ(Events().size(), 7u);
}

TEST_F(CurtainAndRateTest, LoadCompleteEventRunsItsHandlersInOrder) {
    LoadCompleteAni::LoadCompleteAniEvent_1();  // nobody listens: nothing happens
    std::vector<int> heard;
    LoadCompleteAni::Add_load_Complete([&] { heard.push_back(1); });
    const auto second = LoadCompleteAni::Add_load_Complete([&] { heard.push_back(2); });
    auto* holder = platform::World::Instance().CreateObject("Loading");
    auto* hook = holder->AddChild("Anim")->AddComponent<LoadCompleteAni>();
    // The event is handed over directly, so no clip or frame stepping is needed to reach the
    // handler.
    platform::AnimationEvent end;
    end.function = "LoadCompleteAniEvent";
    hook->OnAnimationEvent(end);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    // The hook sits on the child, yet it is the parent that gets switched off, which hides the
    // whole loading object.
    EXPECT_FALSE(holder->activeSelf());
    // The id returned on registration picks out the handler to drop; the first one stays and hears
    // the next event.
    LoadCompleteAni::Remove_load_Complete(second);
    LoadCompleteAni::LoadCompleteAniEvent_1();
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 1}));
}

TEST_F(CurtainAndRateTest, LoadingScreenIsAPopUpThatStaysWhereItsTemplatePutIt) {
    auto guard = PlainTemplate<UILoading>("UILoading");
    UIView* loading = scene.manager->Show<UILoading>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->GetUIType(), QVSdk::UIType::PopUp);
    // Anchored when its object woke; its own Init adds nothing.
    EXPECT_EQ(loading->gameObject().parent(), scene.manager->popupRoot.get());
}

// The test finds its tap targets by path from this root, such as "Box/OkButton", so renaming or
// moving a child here breaks those lookups.
SceneObject* BuildRate(SceneObject* parent) {
    auto* root = platform::World::Instance().CreateObject("UIRate", parent);
    auto* mask = root->AddChild("Mask");
    mask->AddComponent<platform::Image>();
    mask->AddComponent<platform::Button>();  // a tap outside the box must still do nothing
    auto* box = root->AddChild("Box");
    box->AddChild("Content")->AddComponent<platform::Text>()->SetText("Enjoying the game?");
    box->AddChild("OkButton")->AddComponent<platform::Button>();
    box->AddChild("CancelButton")->AddComponent<platform::Button>();
    root->AddComponent<UIRate>();
    return root;
}

TEST_F(CurtainAndRateTest, RatePromptOpensTheStoreBeforeItsCallbackAndClosesWithoutSound) {
    TemplateGuard guard("Prefabs/UIRate", BuildRate);
    struct Case {
        std::string tap;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"Box/OkButton", {"open url: market://details?id=com.tervalo.klondike", "callback ok"}},
        {"Box/CancelButton", {"callback cancel"}},
        {"Mask", {}},
        {"back", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        log.lines.clear();
        UIRate::Show(Note("ok"), Note("cancel"));
        UIView* rate = UIManager::GetUIView("UIRate");
        ASSERT_NE(rate, nullptr);
        StepFrames(20);
        if (c.tap == "back") {
            EXPECT_TRUE(scene.manager->CloseTop());
        } else {
            QVSdk::UIButtonTools::Click(rate->gameObject().Find(c.tap));
        }
        // Checked before another frame is stepped: the callback runs on the tap itself and does
        // not wait for the prompt to finish closing.
        EXPECT_EQ(Events(), c.events);
        if (c.tap == "Mask") {
            // Forty frames exceed the 30 that closing takes, so a prompt still active shows that
            // the mask tap started no close. CloseTop then brings this case to the same state as
            // the others.
            StepFrames(40);
            EXPECT_TRUE(rate->isActived);
            scene.manager->CloseTop();
        }
        // Closing lasts exactly 30 frames, or half a second: still active after 29, gone after one
        // more.
        StepFrames(29);
        EXPECT_TRUE(rate->isActived);
        StepFrames(1);
        EXPECT_FALSE(rate->isActived);
    }
    // Four passes, one opened page: the OK button is the only way to the store.
    EXPECT_EQ(platform::StorePage::openedURLs().size(), 1u);
}

}  // namespace
