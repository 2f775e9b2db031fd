/*
 * Drives the guide page that darkens the screen around a target, from the controller's request to
 * the tap that ends it. A request names its target and may carry a delay; the page then opens,
 * shrinks its spotlight onto the target and turns a finger towards it. A tap on the dark part
 * closes the page and passes one click on, while a tap in the spotlight reaches the target
 * directly. Time moves only when a test steps frames, so delays and animations are checked by
 * frame count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/ScreenFixture.h"
#include "gamescene/scene/GameManager.h"
#include "petrooms/UDGuideConfig.h"
#include "petrooms/UIGuideMask.h"
#include "petrooms/UIGuidePage.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"

using namespace Tervalo;

namespace {

// A screen manager on a 1080 x 1920 screen, the scene controller, and a button to point at.
class GuideScene {
public:
    // The template types are registered before anything can open a page, and the event system is
    // reset before it is attached to this world. scene.Begin comes last, once the controller and
    // the target are in place.
    GuideScene() {
        platform::Screen::SetSize(1080, 1920);
        UIGuidePage::RegisterTemplateTypes();
        scene.canvas->referenceResolution = {1080, 1920};
        scene.canvas->UpdateLayout();
        platform::EventSystem::Reset();
        platform::EventSystem::Instance().AttachToWorld();
        manager = platform::World::Instance().CreateObject("GameManager")->AddComponent<GameManager>();
        target = scene.canvasObject->AddChild("Target");
        auto& rect = platform::RectTransform::Of(*target);
        rect.SetSizeDelta({160, 100});
        rect.SetAnchoredPosition({300, -500});
        target->AddComponent<platform::Image>();
        target->AddComponent<platform::Button>()->onClick.AddListener([this] { ++clicks; });
        scene.Begin();
    }
    ~GuideScene() {
        platform::EventSystem::Reset();
        platform::Screen::Reset();
    }
    // Carries a handle and not the pointer, so the page can find out that the target has gone in
    // the meantime.
    UDGuideConfig Request(float delay = 0) const {
        UDGuideConfig cfg;
        cfg.targetObj = target->handle();
        cfg.delayTime = delay;
        return cfg;
    }
    UIGuidePage* Page() const {
        return dynamic_cast<UIGuidePage*>(QVSdk::UIManager::GetUIView(UIGuidePage::kViewName));
    }
    bool PageShown() const { return Page() && Page()->IsActive(); }
    // Press and release each get a frame of their own, so the input is handled as two separate
    // events.
    void TapAt(platform::Vec2 p) {
        auto& input = platform::EventSystem::Instance();
        input.PointerDown(-1, p);
        testsupport::StepFrames(1);
        input.PointerUp(-1, p);
        testsupport::StepFrames(1);
    }
    platform::Vec2 TargetPoint() const {
        return platform::RectTransformUtility::RectToScreenSpace(platform::RectTransform::Of(*target),
                                                                 nullptr)
            .center();
    }

    // Declared before the scene, so it is built first and destroyed last and hears everything the
    // scene logs.
    testsupport::LogCapture log;
    testsupport::ScreenScene scene;
    GameManager* manager = nullptr;
    // A plain pointer: once a test has destroyed the target, Request and TargetPoint must not be
    // called again.
    platform::SceneObject* target = nullptr;
    int clicks = 0;
};

// Compares only the end of each line, so anything the logger puts in front does not matter. The
// length is checked first because the subtraction would wrap on a shorter line.
bool Logged(const testsupport::LogCapture& log, const std::string& text) {
    for (const auto& line : log.lines)
        if (line.text.size() >= text.size() &&
            line.text.compare(line.text.size() - text.size(), text.size(), text) == 0)
            return true;
    return false;
}

TEST(GuideTest, ARequestOpensAtOnceOrAfterItsDelay) {
    struct Case {
        float delay;
        int framesToOpen;
    };
    // Frames are a sixtieth of a second, so 0.1 s is 6 frames and 0.5 s is 30. The page must be
    // absent before every one of them and present right after the last. A negative delay counts as
    // none.
    for (const Case c : {Case{0, 0}, Case{-1, 0}, Case{0.1f, 6}, Case{0.5f, 30}}) {
        SCOPED_TRACE(c.delay);
        GuideScene g;
        g.manager->OpenGuidePage(g.Request(c.delay));
        for (int frame = 0; frame < c.framesToOpen; ++frame) {
            EXPECT_FALSE(g.PageShown()) << frame;
            testsupport::StepFrames(1);
        }
        EXPECT_TRUE(g.PageShown());
    }
}

// Without a delay the target is destroyed before the request; with one, it goes while the request
// is waiting. Ten frames outlast the 6 of the delay, so the opening moment has passed when the
// page is looked for.
TEST(GuideTest, ATargetGoneBeforeThePageOpensOpensNothing) {
    for (float delay : {0.0f, 0.1f}) {
        GuideScene g;
        const UDGuideConfig cfg = g.Request(delay);
        if (delay == 0) {
            platform::World::Instance().Destroy(g.target);
            testsupport::StepFrames(1);
            g.manager->OpenGuidePage(cfg);
        } else {
            g.manager->OpenGuidePage(cfg);
            platform::World::Instance().Destroy(g.target);
        }
        testsupport::StepFrames(10);
        EXPECT_FALSE(g.PageShown()) << delay;
    }
}

// The scale starts at 3, is strictly between 3 and 1 after 12 frames, and has arrived at 1 after
// 25.
TEST(GuideTest, TheSpotlightClosesInFromThreeTimesItsSize) {
    GuideScene g;
    g.manager->OpenGuidePage(g.Request());
    auto& anim = platform::RectTransform::Of(*g.Page()->MaskAnim);
    EXPECT_FLOAT_EQ(anim.localScale().x, 3);
    testsupport::StepFrames(12);
    EXPECT_GT(anim.localScale().x, 1.01f);
    EXPECT_LT(anim.localScale().x, 2.99f);
    testsupport::StepFrames(13);
    EXPECT_FLOAT_EQ(anim.localScale().x, 1);
    EXPECT_FLOAT_EQ(anim.localScale().y, 1);
}

TEST(GuideTest, TheFingerTurnsByTheTargetsAngleFromTheOrigin) {
    struct Case {
        platform::Vec2 p;
        float degrees;
    };
    // The result is the steepness of the line from the origin, less 45 degrees, with signs
    // ignored. (1, √3) rises at 60 degrees and gives 15, and (0, -3) gives 45 just as (0, 1) does.
    // The origin has no direction and must give 0, not NaN.
    const Case cases[] = {{{1, 1}, 0},    {{1, 0}, -45}, {{-1, 1}, 0},
                          {{0, 1}, 45},   {{0, -3}, 45}, {{0, 0}, 0},
                          {{-5, 0}, -45}, {{4, -4}, 0},  {{1, std::sqrt(3.0f)}, 15}};
    for (const Case& c : cases) {
        const float a = UIGuidePage::FingerAngle(c.p);
        EXPECT_FALSE(std::isnan(a)) << c.p.x << "," << c.p.y;
        EXPECT_NEAR(a, c.degrees, 1e-3) << c.p.x << "," << c.p.y;
    }
}

TEST(GuideTest, SpotlightAndFingerGoToTheTarget) {
    struct Case {
        platform::Vec2 size;
        float diameter;
        bool fingerPos;
        platform::Vec2 spotSize;
        float spotScale;
    };
    // Without a full size the spotlight stays 150 x 150 and is scaled by diameter / 150: 180 gives
    // 1.2 and 120 gives 0.8. A full size is used as it stands, with scale 1 and the diameter
    // ignored.
    const Case cases[] = {
        {{0, 0}, 150, false, {150, 150}, 1},
        {{0, 0}, 180, true, {150, 150}, 1.2f},
        {{250, 150}, 180, false, {250, 150}, 1},
        {{220, 0}, 120, false, {150, 150}, 0.8f},  // half a size is no size
    };
    for (const Case& c : cases) {
        GuideScene g;
        UDGuideConfig cfg = g.Request();
        cfg.withHeigh = c.size;
        cfg.diameter = c.diameter;
        cfg.isFingerPos = c.fingerPos;
        g.manager->OpenGuidePage(cfg);
        UIGuidePage* page = g.Page();
        const auto& spot = platform::RectTransform::Of(*page->MainMask);
        EXPECT_FLOAT_EQ(spot.sizeDelta().x, c.spotSize.x);
        EXPECT_FLOAT_EQ(spot.sizeDelta().y, c.spotSize.y);
        EXPECT_FLOAT_EQ(spot.localScale().x, c.spotScale);
        const auto anim = platform::RectTransform::Of(*page->MaskAnim).localPosition();
        EXPECT_NEAR(anim.x, 300, 1e-3);
        EXPECT_NEAR(anim.y, -500, 1e-3);
        const auto& finger = platform::RectTransform::Of(*page->finger);
        EXPECT_NEAR(finger.localPosition().x, 300, 1e-3);
        // With isFingerPos set the finger sits 80 lower, at -500 - 80 = -580; otherwise it is on
        // the target's centre.
        EXPECT_NEAR(finger.localPosition().y, c.fingerPos ? -580 : -500, 1e-3);
        EXPECT_NEAR(finger.localEulerAngles().z, UIGuidePage::FingerAngle({300, -500}), 1e-3);
    }
}

TEST(GuideTest, ATapOnTheMaskClosesThePageThenClicksTheTargetOnce) {
    GuideScene g;
    g.manager->OpenGuidePage(g.Request());
    // Long enough for the spotlight to finish closing in, which takes at most 25 frames.
    testsupport::StepFrames(30);
    EXPECT_TRUE(Logged(g.log, "===UIGuidePagecfg.targetObj.name===Target"));
    for (const char* piece : {"Top", "Bottom", "Left", "Right"})
        EXPECT_TRUE(Logged(g.log, std::string(piece) + "===GuideMaskList===Target")) << piece;
    // Far from the spotlight: the dark piece above it.
    g.TapAt({200, 1700});
    EXPECT_FALSE(g.PageShown());
    EXPECT_EQ(g.clicks, 1);
    EXPECT_TRUE(Logged(g.log, "==监听点击==Target"));
    EXPECT_TRUE(Logged(g.log, "===穿透事件=targetObj = null="));
    g.TapAt({200, 1700});
    EXPECT_EQ(g.clicks, 1) << "the page is gone";
    platform::PointerEventData again;
    UIGuideMask* top = g.Page()->GuideMaskList.front().get();
    ASSERT_EQ(top->gameObject().name(), "Top");
    // Called directly, since the hidden page no longer receives taps. The piece itself has to
    // remember that it has passed its click on.
    top->OnPointerClick(again);
    EXPECT_EQ(g.clicks, 1) << "a piece passes one tap per show";
    // A tap in the spotlight reaches the target itself.
    g.manager->OpenGuidePage(g.Request());
    testsupport::StepFrames(30);
    g.TapAt(g.TargetPoint());
    EXPECT_EQ(g.clicks, 2);
    // The page stays open because the click went to the button without passing through a mask
    // piece.
    EXPECT_TRUE(g.PageShown());
}

// Here the page is already open when the target goes, so the tap finds a handle with nothing
// behind it. It must still close the page, and no click may be counted.
TEST(GuideTest, ATargetGoneBeforeTheTapOnlyClosesThePage) {
    GuideScene g;
    g.manager->OpenGuidePage(g.Request());
    testsupport::StepFrames(30);
    platform::World::Instance().Destroy(g.target);
    testsupport::StepFrames(1);
    g.TapAt({200, 1700});
    EXPECT_FALSE(g.PageShown());
    EXPECT_EQ(g.clicks, 0);
}

// Every guide check answers no, and the three page requests put no view on the stack. The room
// request leaves a log line with the level it was given, here 2.
TEST(GuideTest, NoGuideStepIsTaken) {
    GuideScene g;
    const GameManager& m = *g.manager;
    for (bool step : {m.CheckGuide_FirstGame(), m.CheckGuide_ContinueFirstGame(), m.CheckGuide_BuyPet(),
                      m.CheckGuide_BuyWindow(), m.CheckGuide_UsePet(), m.CheckGuide_UseWindow(),
                      m.CheckGuide_SecondGame(), m.CheckGuide_PetState(), m.CheckGuide_OpenStartBox(),
                      m.CheckGuide_OpenRoom()})
        EXPECT_FALSE(step);
    g.manager->OpenFirstGiftPage();
    g.manager->OpenUnlockRoomPage(2);
    g.manager->OpenPlotPage({1, 2, 3});
    EXPECT_TRUE(Logged(g.log, "OpenUnlockRoomPage: no room-unlock screen yet, level 2"));
    EXPECT_EQ(QVSdk::UIManager::Stack().size(), 0u);
}

}  // namespace
