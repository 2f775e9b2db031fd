/*
 * Runs the options against the real game scene instead of the bare screen manager, to check what
 * crosses between them: the backdrop on the table, the rules button mode, the deal named in the
 * developer panel and the desktop draw key. GameSceneDriver has to exist first in a test, since
 * the game manager and game logic read here belong to the running scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "foundation/ScreenTemplates.h"
#include "foundation/UIManager.h"
#include "gamescene/options/UIDeveloper.h"
#include "gamescene/options/UIOption.h"
#include "gamescene/scene/DesktopShortcuts.h"
#include "gamescene/scene/GameManager.h"
#include "platform/log/HostLog.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Sprite.h"
#include "profile/SettingManager.h"
#include "services/MyGameAnalytics.h"
#include "support/GameSceneDriver.h"

using namespace Tervalo;
using testsupport::GameSceneDriver;

namespace {

constexpr const char* kRows = "Panel/Content/Scroll/Viewport/Rows/";

platform::SceneObject* In(const char* view, const std::string& path) {
    auto* v = QVSdk::UIManager::GetUIView(view);
    return v ? v->gameObject().Find(path) : nullptr;
}

// A failed ASSERT_TRUE leaves just this helper, not the calling test, so a missing object is
// reported here and the test carries on to its next step.
void TapObject(platform::SceneObject* object) {
    ASSERT_TRUE(object);
    const platform::Rect r =
        platform::RectTransformUtility::RectToScreenSpace(platform::RectTransform::Of(*object), nullptr);
    GameSceneDriver::Tap(r.center());
    testsupport::StepFrames(30);
}

// Answers (none) when the table object, its image or its sprite is missing, so a comparison fails
// with a readable name instead of a null access.
std::string TableBackdrop() {
    auto* object = GameManager::Instance->gameTableImage.get();
    auto* image = object ? object->GetComponent<platform::Image>() : nullptr;
    return image && image->sprite() ? image->sprite()->name() : "(none)";
}

TEST(OptionsOnTheTable, APickedBackdropIsDrawnOnTheTable) {
    GameSceneDriver game;
    EXPECT_EQ(TableBackdrop(), "GameBg_0");
    ASSERT_TRUE(QVSdk::UIManager::Instance()->Show("UIOption"));
    testsupport::StepFrames(30);
    TapObject(In("UIOption", std::string(kRows) + "Backdrop"));
    TapObject(In("UIBackdrop", "Panel/Grid/GameBg_3"));
    // Marking a cell does not store it; closing the picker does, so the table is read after this
    // tap.
    TapObject(In("UIBackdrop", "Panel/TopBar/CloseButton"));
    EXPECT_EQ(TableBackdrop(), "GameBg_3");
    // The options' preview follows as well.
    auto* preview = In("UIOption", std::string(kRows) + "Backdrop/Preview")->GetComponent<platform::Image>();
    EXPECT_EQ(preview->sprite()->name(), "GameBg_3");
}

TEST(OptionsOnTheTable, TheRulesPagesHideTheirPlayButtonWhileTheTopBarIsUp) {
    GameSceneDriver game;
    // A bare UITop holding nothing but a UIView is enough, as the rules button depends on that
    // screen being up and not on what it contains.
    QVSdk::ScreenTemplates::Register("Prefabs/UITop", [](platform::SceneObject* parent) {
        auto* object = platform::World::Instance().CreateObject("UITop", parent);
        object->AddComponent<QVSdk::UIView>();
        return object;
    });
    ASSERT_TRUE(QVSdk::UIManager::Instance()->Show("UITop"));
    ASSERT_TRUE(QVSdk::UIManager::Instance()->Show("UIOption"));
    auto* option = QVSdk::UIManager::GetTView<UIOption>();
    option->OnGuideBtnClick();
    // Mode 2 goes with the top bar being up; without it the same click gives 0, as OptionsTest
    // checks.
    EXPECT_EQ(option->uiGameRuleData.btnMode, 2);
    QVSdk::UIManager::Instance()->Close<UIOption>();
    QVSdk::UIManager::Instance()->Show("UIOption");
    // Registration is shared by the whole process, so it is undone before other tests run.
    QVSdk::ScreenTemplates::Unregister("Prefabs/UITop");
    QVSdk::UIManager::RemoveAll();
}

TEST(OptionsOnTheTable, TheDeveloperPanelNamesTheDealInPlay) {
    GameSceneDriver game;
    const GameState state = ShareData::gameLogic->GetGameState();
    ASSERT_TRUE(state == GameState::Started || state == GameState::Playing);
    // The level code is read from the live game, so the expectation holds for whichever deal was
    // dealt.
    EXPECT_EQ(UIDeveloper::PlayInfo(),
              "牌局信息: 花色 1, 关卡编号 " + std::to_string(ShareData::gameLogic->GetLevelCode()));
}

// The desktop keys run the options' own steps: the tip box, the events, the stored value.
TEST(OptionsOnTheTable, TheDrawKeyIsTheOptionsSwitch) {
    platform::HostLog::SetStderr(false);
    GameSceneDriver game;
    // Cleared after the scene is up, so the list compared below holds just what the key press
    // sent.
    MyGameAnalytics::ClearSent();
    DesktopShortcuts::Press(DesktopShortcuts::Command::ToggleDrawMode);
    testsupport::StepFrames(2);
    EXPECT_EQ(SettingManager::Instance().GetDifficulty(), 3);
    EXPECT_EQ(MyGameAnalytics::Sent(), std::vector<std::string>{"Setting_Suit3"});
    auto* box = QVSdk::UIManager::GetUIView("UIMessageBoxOK");
    EXPECT_TRUE(box && box->IsActive());
    QVSdk::UIManager::RemoveAll();
}

}  // namespace
