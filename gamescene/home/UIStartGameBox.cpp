/*
 * Runs the box of deal choices over the card table. Refresh updates the replay button and the
 * daily badge, and Layout picks one of two geometries by orientation. The deal buttons do not deal
 * themselves: they post a message on the event bus and then close the box. Closing is a timed
 * routine, so Hide merely starts it, and closeRoutine_ tells Hide, Active and IsClosing whether it
 * is still running.
 */
#include "gamescene/home/UIStartGameBox.h"

#include <chrono>

#include "foundation/EventManager.h"
#include "foundation/GameDate.h"
#include "foundation/MsgType.h"
#include "foundation/ResourcesTools.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "gamescene/home/UIHomePage.h"
#include "gamescene/scene/GameManager.h"
#include "platform/anim/Animation.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "profile/PlayerManager.h"
#include "services/AnalyticsKey.h"
#include "services/GameAdHelper.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

namespace {
// The values that differ between the two orientations, kept together so that Layout applies one
// full set and nothing from the other orientation stays behind.
struct BoxGeometry {
    platform::Vec2 spacing, gridOffsetMax, boxPosition, boxSize;
    const char* background;
};
constexpr BoxGeometry kLandscapeBox{{50, 10}, {0, -30}, {0, 120}, {990, 280}, "UI-Box-TipBox-Bg"};
constexpr BoxGeometry kPortraitBox{{0, 0}, {0, -15}, {0, 217}, {520, 480}, "UI-Box-MenuBox-Bg"};

void Sound() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
}
}  // namespace

void UIStartGameBox::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIStartGameBox>(
        UIStartGameBox::kViewName,
        [](UIStartGameBox& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("newGameButton", c.newGameButton);
            f.Obj("replayButton", c.replayButton);
            f.Obj("dailyButton", c.dailyButton);
            f.Obj("winningDealButton", c.winningDealButton);
            f.Obj("homePageButton", c.homePageButton);
            f.Comp("uiAnimation", c.uiAnimation);
            f.Obj("tipBoxTrans", c.tipBoxTrans);
            f.Obj("gridTrans", c.gridTrans);
            f.Comp("tipBogGrid", c.tipBogGrid);
            f.Comp("tipBoxBgImage", c.tipBoxBgImage);
            f.Obj("dailyTipGo", c.dailyTipGo);
        });
}

void UIStartGameBox::Init() {
    UIView::Init();
    AddListener();
}

void UIStartGameBox::AddListener() {
    using QVSdk::UIButtonTools;
    UIButtonTools::AddClick(newGameButton.get(), [this] { OnNewGameClick(); });
    UIButtonTools::AddClick(replayButton.get(), [this] { OnReplayGameClick(); });
    UIButtonTools::AddClick(dailyButton.get(), [this] { OnDailyClick(); });
    UIButtonTools::AddClick(winningDealButton.get(), [this] { OnWinningDealClick(); });
    UIButtonTools::AddClick(homePageButton.get(), [this] { OnHomePageButtonClick(); });
    // The area around the box closes it.
    UIButtonTools::AddClick(gameObject().Find("Background"), [this] { OnBackgroundClick(); });
}

void UIStartGameBox::Refresh() {
    UIView::Refresh();
    if (auto* button = QVSdk::UIButtonTools::ButtonOf(replayButton.get()))
        button->interactable = GameManager::Instance && GameManager::Instance->CanReplayGame();
    UpdateDailyState();
}

void UIStartGameBox::UpdateDailyState() {
    auto* badge = dailyTipGo.get();
    if (!badge) return;
    const auto today = GameDates::Day(GameDates::Now());
    // Without a GameManager the check falls back to challenge 1.
    const int challenge = GameManager::Instance ? GameManager::Instance->iChallenge : 1;
    badge->SetActive(!PlayerManager::Instance().GetDataDaily().Solved(
        static_cast<int>(today.year()), static_cast<int>(static_cast<unsigned>(today.month())),
        static_cast<int>(static_cast<unsigned>(today.day())), challenge));
}

void UIStartGameBox::Layout() {
    UIView::Layout();
    const BoxGeometry& g = isLandscape ? kLandscapeBox : kPortraitBox;
    if (auto* grid = tipBogGrid.get()) {
        grid->spacing = g.spacing;
        // Rebuilt right after the change so the buttons take up the new spacing.
        grid->Rebuild();
    }
    if (auto* grid = gridTrans.get()) platform::RectTransform::Of(*grid).SetOffsetMax(g.gridOffsetMax);
    if (auto* box = tipBoxTrans.get()) {
        auto& rect = platform::RectTransform::Of(*box);
        rect.SetAnchoredPosition(g.boxPosition);
        rect.SetSizeDelta(g.boxSize);
    }
    if (auto* bg = tipBoxBgImage.get()) bg->SetSprite(ResourcesTools::LoadUISprite(g.background));
}

// The pending close has to stop before the box is activated. Example: closed at 0 and shown again
// at 0.3 seconds, the old routine would still switch the box off at 0.5.
void UIStartGameBox::Active() {
    // A show while the box is closing keeps it up.
    if (closeRoutine_) {
        StopRoutine(closeRoutine_);
        closeRoutine_ = 0;
    }
    UIView::Active();
    if (auto* anim = uiAnimation.get()) anim->Play("AM_UI_TipBox_OP");
    SoundManager::Instance().PlaySound(SoundRes::main_menu_slide_in);
}

// Does nothing while a close is running or when the box is not up, so a double tap cannot start
// two routines. The base Hide is not called; CloseAnim does the switching off.
void UIStartGameBox::Hide() {
    if (closeRoutine_ || !isActived) return;
    closeRoutine_ = StartRoutine(CloseAnim());
}

platform::Routine UIStartGameBox::CloseAnim() {
    SoundManager::Instance().PlaySound(SoundRes::main_menu_slide_out);
    if (auto* anim = uiAnimation.get()) anim->Play("AM_UI_TipBox_Close");
    // The object stays active for these 0.5 seconds so the closing animation can be seen;
    // isActived also remains true until they are over.
    co_await platform::WaitSeconds{kCloseSeconds};
    closeRoutine_ = 0;
    gameObject().SetActive(false);
    isActived = false;
}

void UIStartGameBox::OnBackgroundClick() {
    Sound();
    Hide();
}

void UIStartGameBox::OnNewGameClick() {
    StartNextDeal(MsgType::UI_Menu_NewGame, AnalyticsKey::Game_New);
}

void UIStartGameBox::OnReplayGameClick() {
    StartNextDeal(MsgType::UI_Menu_Replay, AnalyticsKey::Game_Replay);
}

// The message goes out before Hide, so listeners act while the box is still up and its closing
// animation plays over the result. Event names arrive as views and are copied into a string for
// the log.
void UIStartGameBox::StartNextDeal(std::string_view message, std::string_view event) {
    Sound();
    GameAdHelper::ShowInterstitial(PlayerManager::Instance().PlayTime);
    EventManager::Instance().PostMessage(message);
    Hide();
    MyGameAnalytics::LogEvent(std::string(event));
}

// Opens a screen rather than a deal, so it bypasses StartNextDeal: no interstitial and no menu
// message.
void UIStartGameBox::OnDailyClick() {
    Sound();
    // "UIDaily" has no screen of its own: the daily-challenge screen on the current month.
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show("UIEveryTask");
    Hide();
    MyGameAnalytics::LogEvent(std::string(AnalyticsKey::Daily_New));
}

void UIStartGameBox::OnWinningDealClick() {
    StartNextDeal(MsgType::UI_Menu_NewWinableGame, AnalyticsKey::Game_WinningDeal);
}

void UIStartGameBox::OnHomePageButtonClick() {
    Sound();
    // The table view is closed before the home page is shown; the box itself goes last, with its
    // usual closing animation.
    if (GameManager* gm = GameManager::Instance) gm->CloseTableView();
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show<UIHomePage>();
    Hide();
}

}  // namespace Tervalo
