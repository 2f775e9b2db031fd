/*
 * Turns taps on the pause dialog into steps on the running deal. Refresh holds the clock and only
 * the cancel tap resumes it. Home, replay and new game each have a click handler that plays the
 * sound and an action that does the leaving, with LeaveOrWarn between them. The action may
 * therefore run later, from the warning's OK, and this dialog must still exist then because the
 * lambdas capture it.
 */
#include "gamescene/dialogs/UIPause.h"

#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "gamescene/dialogs/InGameDialogSteps.h"
#include "gamescene/dialogs/UINoMoreMoves.h"
#include "gamescene/dialogs/UIQuit.h"
#include "gamescene/dialogs/UIQuitCardGameLostDogFood.h"
#include "gamescene/dialogs/UIRetry.h"
#include "gamescene/scene/DealModeEvents.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/templates/ComponentRegistry.h"
#include "profile/PlayerManager.h"
#include "services/AnalyticsKey.h"
#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

using Steps = InGameDialogSteps;

void UIPause::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    // One lookup covers the whole group: this type is registered together with the four below, so
    // a repeated call ends here.
    if (ComponentRegistry::Find(kViewName)) return;
    ComponentRegistry::Register<UIPause>(
        kViewName, [](UIPause& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("closeBtn", c.closeBtn);
            f.Obj("newGameBtn", c.newGameBtn);
            f.Obj("replayBtn", c.replayBtn);
            f.Obj("homePageBtn", c.homePageBtn);
            f.Obj("settingBtn", c.settingBtn);
            f.Comp("dogSpine", c.dogSpine);
        });
    UIQuit::RegisterTemplateType();
    UIQuitCardGameLostDogFood::RegisterTemplateType();
    UIRetry::RegisterTemplateType();
    UINoMoreMoves::RegisterTemplateType();
}

void UIPause::Init() {
    UIDialog::Init();
    QVSdk::UIButtonTools::AddClick(closeBtn.get(), [this] { OnCancelBtnClick(); });
    QVSdk::UIButtonTools::AddClick(homePageBtn.get(), [this] { OnHomePageBtnClick(); });
    QVSdk::UIButtonTools::AddClick(replayBtn.get(), [this] { OnReplayBtnClick(); });
    QVSdk::UIButtonTools::AddClick(newGameBtn.get(), [this] { OnNewGameBtnClick(); });
    QVSdk::UIButtonTools::AddClick(settingBtn.get(), [this] { SettingBtnClick(); });
}

void UIPause::Refresh() {
    // The same isStartTimer goes to ResumeClock on cancel, so both calls must use this one field.
    // OnClose clears clockTaken_, so the next opening starts from false.
    Steps::HoldClock(isStartTimer, clockTaken_);
    Steps::PlayDog(dogSpine.get(), "B_angry");
}

void UIPause::OnClose() {
    clockTaken_ = false;
}

// The action runs at most once per tap. With food collected, a replay tap opens the warning and
// ReplayAction waits for its OK; closing the warning drops nothing and leaves the pause dialog up.
void UIPause::LeaveOrWarn(std::function<void()> action) {
    if (Steps::DealHasFood())
        Steps::Warn(uiQuitData, std::move(action));
    else
        action();
}

void UIPause::OnCancelBtnClick() {
    Steps::ButtonSound();
    Steps::ResumeClock(isStartTimer);
    Hide();
}

void UIPause::OnHomePageBtnClick() {
    // Logged before the warning, so it counts taps, including those the player takes back; the
    // events in HomePageBtnClickAction count only confirmed leaves.
    LogEventManager::Instance().Game1_classic_return(PlayerManager::Instance().PlayTime);
    Steps::ButtonSound();
    LeaveOrWarn([this] { HomePageBtnClickAction(); });
}

void UIPause::HomePageBtnClickAction() {
    ClickOKCallback();
    Hide();
    DealModeEvents::Log("Classic_pause_return", "Challenge_daily1_pause_return",
                        "Challenge_daily3_pause_return");
    MyGameAnalytics::LogEvent("Total_pause_return");
}

void UIPause::ClickOKCallback() {
    // The callback shows the home page with uhpd, setting its flag first because Show takes the
    // request as it stands at that moment.
    Steps::GoHome(loadData, [this] {
        uhpd.IsShowUIEveryTaskUnLock = true;
        if (auto* manager = QVSdk::UIManager::Instance()) manager->Show<UIHomePage>(uhpd);
    });
}

void UIPause::OnReplayBtnClick() {
    Steps::ButtonSound();
    LeaveOrWarn([this] { ReplayAction(); });
}

void UIPause::ReplayAction() {
    MyGameAnalytics::LogEvent("newtotal_pause_again");
    ReplayCallBack(true);
    Steps::PostTopBarRefresh();
}

// Posts the replay message either way; the flag only governs the replay events. The replay button
// passes true, while new game on a daily deal passes false, so that tap is not logged as a replay.
void UIPause::ReplayCallBack(bool isSendEvent) {
    Steps::StartNextDeal(*this, MsgType::UI_Menu_Replay);
    if (!isSendEvent) return;
    MyGameAnalytics::LogEvent(std::string(AnalyticsKey::Game_Replay));
    DealModeEvents::Log("Classic_pause_replay", "Challenge_daily1_pause_replay_click",
                        "Challenge_daily3_pause_replay_click");
}

void UIPause::OnNewGameBtnClick() {
    Steps::ButtonSound();
    LeaveOrWarn([this] { OnNewGameBtnClickAction(); });
}

void UIPause::OnNewGameBtnClickAction() {
    Steps::NewGameOrDailyReplay(*this, [this] { ReplayCallBack(false); });
}

void UIPause::SettingBtnClick() {
    // Neither hides the dialog nor resumes the clock, so the pause still stands.
    Steps::OpenSettings();
}

}  // namespace Tervalo
