/*
 * Exercises small visual components one at a time: a rising number, a covering backdrop, a frame
 * rate readout, a spinner, a particle stop event and a click effect. Each test builds its own
 * world, attaches the component to a hand-made object, lets frames of 1/60 s pass or calls the
 * hook directly, and reads back the resulting state. Screen size, input and time scale are
 * process-wide, so the tests that change them put them back before they end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/BackgroundScaler.h"
#include "foundation/ParticleSystemStopAction.h"
#include "foundation/Rotate.h"
#include "foundation/ScreenFixture.h"
#include "foundation/ShowFPS.h"
#include "foundation/UIAddNumber.h"
#include "foundation/UIClickEffectPanel.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"

using platform::RectTransform;
using platform::SceneObject;
using testsupport::StepFrames;
using testsupport::TemplateGuard;

namespace {

TEST(UIAddNumberTest, ShowsASignedNumberThatRisesAndGoesAfterASecond) {
    testsupport::WorldFixtureGuard world;
    TemplateGuard guard(UIAddNumber::kTemplate, [](SceneObject* parent) {
        auto* root = platform::World::Instance().CreateObject("UIAddNumber", parent);
        RectTransform::Of(*root);
        root->AddChild("Text")->AddComponent<platform::Text>();
        root->AddComponent<UIAddNumber>();
        return root;
    });
    auto* holder = platform::World::Instance().CreateObject("Coins");
    struct Case {
        int number;
        bool isAdd;
        std::string text;
    };
    // The sign comes from the flag, not from the number, which is positive in both cases: 5 with
    // false reads "- 5".
    const Case cases[] = {{5, false, "- 5"}, {120, true, "+ 120"}};
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        UIAddNumber* shown = UIAddNumber::Show(c.number, holder, c.isAdd);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->contentText->text(), c.text);
        EXPECT_EQ(shown->gameObject().parent(), holder);
        EXPECT_TRUE(log.Contains("===UIAddNumber=Show==="));
    }
    ASSERT_EQ(holder->childCount(), 2u);
    auto& rise = RectTransform::Of(*holder->child(0)->Find("Text"));
    // Half of the one-second life, so the text must be somewhere strictly between its start and
    // its full rise.
    StepFrames(30);
    EXPECT_GT(rise.localPosition().y, 0);
    EXPECT_LT(rise.localPosition().y, UIAddNumber::kRise);
    // Frame 59 of 60: both numbers must still be there.
    StepFrames(29);
    EXPECT_EQ(holder->childCount(), 2u);
    // Destroying one early leaves its own countdown nothing to destroy twice.
    platform::World::Instance().Destroy(holder->child(1));
    // Frame 61: the first number has removed itself, and with the second destroyed above the
    // holder is empty.
    StepFrames(2);
    EXPECT_EQ(holder->childCount(), 0u);
    // Runs well past the end of both countdowns, so that a leftover one acting on a destroyed
    // object would show up here.
    StepFrames(60);
}

TEST(BackgroundScalerTest, CoversTheCanvasKeepingProportions) {
    struct Case {
        platform::Vec2 picture;
        // Chooses where the enlargement goes: into the local scale when true, into the size itself
        // when false. The other one keeps its value.
        bool scale;
        platform::Vec2 size;
        float factor;
    };
    // The factor is the larger of the two side ratios, so that no edge stays bare. For 2000 by
    // 1000 on a 1080 by 1920 canvas these are 0.54 and 1.92, and 1.92 gives 3840 by 1920. For 500
    // by 1000 they are 2.16 and 1.92, and 2.16 gives 1080 by 2160.
    const Case cases[] = {
        {{2000, 1000}, false, {3840, 1920}, 1},  // wider than the canvas: fitted to its height
        {{500, 1000}, false, {1080, 2160}, 1},   // narrower: fitted to its width
        {{2000, 1000}, true, {2000, 1000}, 1.92f},
        {{500, 1000}, true, {500, 1000}, 2.16f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.picture.x) + (c.scale ? " scaled" : " sized"));
        testsupport::WorldFixtureGuard world;
        platform::Screen::SetSize(1080, 1920);
        auto* root = platform::World::Instance().CreateObject("GameRoot");
        root->SetTag("GameRoot");
        root->AddComponent<platform::Canvas>();
        auto* picture = root->AddChild("Backdrop");
        auto& rect = RectTransform::Of(*picture);
        rect.SetSizeDelta(c.picture);
        // Placed off centre on purpose, so that the zero position checked below proves the scaler
        // moved it.
        rect.SetAnchoredPosition({30, 40});
        picture->AddComponent<BackgroundScaler>()->isUseScale = c.scale;
        StepFrames(1);
        EXPECT_EQ(rect.sizeDelta(), c.size);
        EXPECT_NEAR(rect.localScale().x, c.factor, 1e-4);
        EXPECT_EQ(rect.anchoredPosition(), (platform::Vec2{0, 0}));
        platform::Screen::Reset();
    }
}

TEST(ShowFPSTest, MeasuresOverHalfASecondOfRealTime) {
    testsupport::WorldFixtureGuard world;
    auto* readout = platform::World::Instance().CreateObject("Fps")->AddComponent<QVSdk::ShowFPS>();
    platform::Time::SetTimeScale(0.1);  // the game's time scale plays no part
    StepFrames(1);
    StepFrames(31);                      // just past half a second of real time at 1/60 s a frame
    EXPECT_NEAR(readout->f_Fps, 60, 3);  // on scaled time it would read ten times that
    EXPECT_EQ(readout->Label().substr(0, 4), "FPS:");
    // The point stands third from the end, which means two decimals: in "FPS:60.00" it is at index
    // 6 of 9 characters.
    EXPECT_EQ(readout->Label().find('.'), readout->Label().size() - 3);
    platform::Time::SetTimeScale(1);
}

TEST(RotateTest, SpinsAHundredDegreesASecondFromWhereItStood) {
    testsupport::WorldFixtureGuard world;
    auto* spinner = platform::World::Instance().CreateObject("Sun");
    // Starts from non-zero angles: 30 plus 100 degrees over 60 frames gives 130 for y, whereas a
    // component that set the angle outright would end at 100. The 5 in z must stay untouched.
    RectTransform::Of(*spinner).SetLocalEulerAngles({0, 30, 5});
    spinner->AddComponent<Rotate>();
    StepFrames(60);
    const auto angles = RectTransform::Of(*spinner).localEulerAngles();
    EXPECT_NEAR(angles.y, 130, 0.01);
    EXPECT_FLOAT_EQ(angles.z, 5);
}

TEST(ParticleSystemStopActionTest, RaisesItsEventAndLogs) {
    testsupport::WorldFixtureGuard world;
    int stopped = 0;
    // The event is static, so a handler needs no instance to register, and the id is what removes
    // it again.
    const auto id = ParticleSystemStopAction::Add_pSStopAction([&] { ++stopped; });
    auto* hook = platform::World::Instance().CreateObject("Burst")->AddComponent<ParticleSystemStopAction>();
    testsupport::LogCapture log;
    hook->OnParticleSystemStopped();
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(log.Contains("粒子停止"));
    // The handler holds a reference to a local counter, so it must be removed before the test
    // returns. The second stop then leaves the count at 1.
    ParticleSystemStopAction::Remove_pSStopAction(id);
    hook->OnParticleSystemStopped();
    EXPECT_EQ(stopped, 1);
}

TEST(UIClickEffectPanelTest, APressMovesTheEffectThereAndPlaysIt) {
    testsupport::ScreenScene scene;
    platform::Screen::SetSize(1080, 1920);
    // Lays the canvas out at the new size before any screen opens; the expected position below
    // depends on those dimensions.
    scene.canvas->UpdateLayout();
    scene.Begin();
    TemplateGuard guard("Prefabs/UIClickEffectPanel", [](SceneObject* parent) {
        auto* root = platform::World::Instance().CreateObject("UIClickEffectPanel", parent);
        RectTransform::Of(*root).FillParent();
        auto* effect = root->AddChild("Effect");
        // Starts hidden, so that finding it active later shows that the press switched it on.
        effect->SetActive(false);
        auto* particles = effect->AddComponent<platform::ParticleSystem>();
        auto* panel = root->AddComponent<Tervalo::UIClickEffectPanel>();
        panel->ClickEffectParent = &RectTransform::Of(*root);
        panel->EffectRtTrans = &RectTransform::Of(*effect);
        panel->ParticleSystems = {particles};
        return root;
    });
    // Show by name returns the base screen type. The cast holds because the template above put
    // this very component on its root.
    auto* panel = static_cast<Tervalo::UIClickEffectPanel*>(scene.manager->Show("UIClickEffectPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(QVSdk::UIManager::Stack().empty());  // fixed: never stacked
    EXPECT_FALSE(panel->ParticleSystems[0]->isPlaying());
    // The canvas centre is (540, 960), so a press at (640, 1060) lies 100 right and 100 up, the
    // anchored position expected below.
    platform::Input::SetMousePosition({640, 1060});
    platform::Input::SetButton(0, true);
    StepFrames(1);
    // The button is needed for a single frame; the shared input state is cleared before the
    // checks.
    platform::Input::Reset();
    EXPECT_TRUE(panel->EffectRtTrans->gameObject().activeSelf());
    EXPECT_NEAR(panel->EffectRtTrans->anchoredPosition().x, 100, 0.01);
    EXPECT_NEAR(panel->EffectRtTrans->anchoredPosition().y, 100, 0.01);
    EXPECT_TRUE(panel->ParticleSystems[0]->isPlaying());
    platform::Screen::Reset();
}

}  // namespace
