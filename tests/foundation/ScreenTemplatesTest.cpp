/*
 * Shows the shared screens from their shipped templates and checks that texts, buttons and timings
 * are wired as expected. The fixture builds a canvas with a screen manager and steps one frame
 * before each test; the static Show calls then put views up, and GetUIView fetches them by
 * template name. Callbacks write into local lists or flags, while StepFrames carries the opening
 * and closing animations forward between checks. Most clicks go straight to a button object found
 * by path, but the last test sends pointer events at screen positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/LocalizationManager.h"
#include "foundation/PlayerSettings.h"
#include "foundation/RectTransTools.h"
#include "foundation/ScreenFixture.h"
#include "foundation/UIAddNumber.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UILoadSceneAni.h"
#include "foundation/UIMessageBox.h"
#include "foundation/UIRate.h"
#include "foundation/UIToast.h"
#include "foundation/UITooltip.h"
#include "platform/device/StorePage.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

using namespace Tervalo;
using QVSdk::UIManager;
using QVSdk::UIView;
using testsupport::StepFrames;

namespace {

// The shipped templates, as the game loads them: their references lead where the screens expect.
class ScreenTemplatesTest : public ::testing::Test {
protected:
    // The language is fixed because the tests compare label texts such as "Yes" and "Rate now".
    // The store page is reset so that the count of opened URLs belongs to the running test.
    void SetUp() override {
        LocalizationManager::SetLanguage("English");
        platform::StorePage::Reset();
        scene.Begin();
    }
    static std::string TextAt(UIView* view, const char* path) {
        auto* object = view->gameObject().Find(path);
        auto* text = object ? object->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    testsupport::ScreenScene scene;
};

TEST_F(ScreenTemplatesTest, MessageBoxesBindTheirButtonsInTheirOrder) {
    struct Case {
        UIMessageBoxStyle style;
        std::vector<std::string> buttons;  // left to right
    };
    const Case cases[] = {
        {UIMessageBoxStyle::OK, {"OK"}},
        {UIMessageBoxStyle::YN, {"Yes", "No"}},
        {UIMessageBoxStyle::NY, {"No", "Yes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(UIMessageBox::TemplateOf(c.style));
        std::vector<std::string> ran;
        UIMessageBox::Show(
            c.style, "Question", [&] { ran.push_back("ok"); }, [&] { ran.push_back("cancel"); });
        auto* box = dynamic_cast<UIMessageBox*>(UIManager::GetUIView(UIMessageBox::TemplateOf(c.style)));
        ASSERT_NE(box, nullptr);
        StepFrames(20);
        EXPECT_EQ(TextAt(box, "Box/Content"), "Question");
        // Pairs sort by their x position first, so sorting puts the labels in drawn order whatever
        // order the names were looked up in. The OK style has no cancel button, which leaves a
        // single entry.
        std::vector<std::pair<float, std::string>> labels;
        for (const char* name : {"Box/OkButton", "Box/CancelButton"})
            if (auto* b = box->gameObject().Find(name))
                labels.emplace_back(platform::RectTransform::Of(*b).anchoredPosition().x,
                                    TextAt(box, (std::string(name) + "/Label").c_str()));
        std::sort(labels.begin(), labels.end());
        std::vector<std::string> shown;
        for (auto& l : labels) shown.push_back(l.second);
        EXPECT_EQ(shown, c.buttons);
        // Clicking the mask counts as cancelling in each style, including OK, which offers no
        // cancel button.
        QVSdk::UIButtonTools::Click(box->gameObject().Find("Mask"));
        EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
        // The closing animation has to finish before the box is shown again; the same wait at the
        // end finds it inactive.
        StepFrames(31);
        // The second Show must replace both callbacks. The list still holds the first "cancel", so
        // a leftover callback would show up as a wrong entry. The box pointer from the first round
        // is used again, which relies on the view being kept after it closes.
        UIMessageBox::Show(
            c.style, "Again", [&] { ran.push_back("ok"); }, nullptr);
        QVSdk::UIButtonTools::Click(box->gameObject().Find("Box/OkButton"));
        EXPECT_EQ(ran, (std::vector<std::string>{"cancel", "ok"}));
        StepFrames(31);
        EXPECT_FALSE(box->isActived);
    }
}

TEST_F(ScreenTemplatesTest, ToastTooltipRateCurtainAndFloatingNumberComeUp) {
    UIToast::Show("Saved");
    EXPECT_EQ(TextAt(UIManager::GetUIView("UIToast"), "Panel/Bg/Text"), "Saved");
    UITooltip::Show("Tip");
    EXPECT_EQ(TextAt(UIManager::GetUIView("UITooltip"), "Panel/Text"), "Tip");
    bool rated = false;
    UIRate::Show([&] { rated = true; }, nullptr);
    UIView* rate = UIManager::GetUIView("UIRate");
    ASSERT_NE(rate, nullptr);
    StepFrames(2);
    EXPECT_EQ(TextAt(rate, "Box/OkButton/Label"), "Rate now");
    QVSdk::UIButtonTools::Click(rate->gameObject().Find("Box/OkButton"));
    EXPECT_TRUE(rated);
    EXPECT_EQ(platform::StorePage::openedURLs().size(), 1u);

    bool covered = false, open = false;
    scene.manager->Show<UILoadSceneAni>(
        UILoadSceneAni::UILoadSceneAniData{[&] { covered = true; }, [&] { open = true; }});
    // After 31 frames the curtain has closed and run the first callback but not the second.
    // Another 45 frames, 76 in all, see it open again and gone.
    StepFrames(31);
    EXPECT_TRUE(covered);
    EXPECT_FALSE(open);
    StepFrames(45);
    EXPECT_TRUE(open);
    EXPECT_FALSE(UIManager::GetUIView("UILoadSceneAni")->isActived);

    auto* coins = scene.canvasObject->AddChild("Coins");
    UIAddNumber* floating = UIAddNumber::Show(25, coins, true);
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(floating->contentText->text(), "+ 25");
    // The number is a child of the object it was shown on and has left it after 61 frames, so the
    // floating pointer is not read past this point.
    StepFrames(61);
    EXPECT_EQ(coins->childCount(), 0u);
}

TEST_F(ScreenTemplatesTest, PlayersTapTheButtonsWhereTheyAreDrawn) {
    platform::Screen::SetSize(1080, 1920);
    scene.canvas->UpdateLayout();
    platform::EventSystem::Instance().AttachToWorld();
    std::vector<std::string> ran;
    UIMessageBox::Show(
        UIMessageBoxStyle::YN, "Question", [&] { ran.push_back("ok"); }, [&] { ran.push_back("cancel"); });
    UIView* box = UIManager::GetUIView("UIMessageBoxYN");
    StepFrames(20);
    // Positions are read once, while the first box is up and settled, and they are reused for the
    // boxes reopened later.
    auto centre = [&](const char* path) {
        return Tervalo::RectTransTools::RectTransformToScreenSpace(
                   platform::RectTransform::Of(*box->gameObject().Find(path)))
            .center();
    };
    auto tap = [](platform::Vec2 at) {
        platform::EventSystem::Instance().PointerDown(0, at);
        platform::EventSystem::Instance().PointerUp(0, at);
    };
    struct Case {
        std::string what;
        platform::Vec2 at;
        std::vector<std::string> ran;
    };
    // The cases run in order and each expected list is the whole record so far: the tap on the
    // content adds nothing, "Yes" adds "ok", and the last two add a "cancel" each.
    const Case cases[] = {
        {"the box itself", centre("Box/Content"), {}},
        {"Yes", centre("Box/OkButton"), {"ok"}},
        {"outside the box", {540, 200}, {"ok", "cancel"}},
        {"No", centre("Box/CancelButton"), {"ok", "cancel", "cancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A tap on the box itself leaves it open, so the next case goes on with the same box;
        // after a closing tap a new one is shown.
        if (!box->isActived) {
            UIMessageBox::Show(
                UIMessageBoxStyle::YN, "Question", [&] { ran.push_back("ok"); },
                [&] { ran.push_back("cancel"); });
            StepFrames(20);
        }
        tap(c.at);
        EXPECT_EQ(ran, c.ran);
        StepFrames(31);
    }
    // Screen size and event system are shared by the whole program, so they are put back for the
    // tests that follow.
    platform::EventSystem::Reset();
    platform::Screen::Reset();
}

}  // namespace
