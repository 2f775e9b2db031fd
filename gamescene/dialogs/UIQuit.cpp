/*
 * Runs the quit dialog with the same shared steps as the pause dialog: Refresh holds the clock,
 * cancel resumes it, and home leaves the deal through GoHome. Home either acts at once or hands
 * its action to the lost-food warning, whose OK then calls back into this dialog.
 */
#include "gamescene/dialogs/UIQuit.h"

#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "gamescene/dialogs/InGameDialogSteps.h"
#include "gamescene/scene/DealModeEvents.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/templates/ComponentRegistry.h"
#include "profile/PlayerManager.h"
#include "services/AnalyticsKey.h"
#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

using Steps = InGameDialogSteps;

void UIQuit::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIQuit>(
        UIQuit::kViewName, [](UIQuit& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            // The strings are keys in the template's data, so renaming one here means renaming it
            // in the template too.
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("closeBtn", c.closeBtn);
            f.Obj("homePageBtn", c.homePageBtn);
            f.Obj("settingBtn", c.settingBtn);
            f.Comp("dogSpine", c.dogSpine);
        });
}

void UIQuit::Init() {
    UIDialog::Init();
    QVSdk::UIButtonTools::AddClick(closeBtn.get(), [this] { OnCancelBtnClick(); });
    QVSdk::UIButtonTools::AddClick(homePageBtn.get(), [this] { OnHomePageBtnClick(); });
    QVSdk::UIButtonTools::AddClick(settingBtn.get(), [this] { SettingBtnClick(); });
}

void UIQuit::Refresh() {
    Steps::HoldClock(isStartTimer, clockTaken_);
    Steps::PlayDog(dogSpine.get(), "B_angry");
}

void UIQuit::OnClose() {
    // Ends this opening's hold, so that Refresh passes false to HoldClock on the next show.
    clockTaken_ = false;
}

void UIQuit::OnCancelBtnClick() {
    Steps::ButtonSound();
    // The resume belongs to this path alone; the home path hides the dialog without it, since the
    // deal is being left.
    Steps::ResumeClock(isStartTimer);
    Hide();
}

void UIQuit::OnHomePageBtnClick() {
    LogEventManager::Instance().Game1_classic_return(PlayerManager::Instance().PlayTime);
    // With 12 food collected, a classic deal goes home at once, while a daily deal opens the
    // warning and goes home only on its OK.
    Steps::ButtonSound();
    // Only a daily deal warns here; the pause dialog's home warns for every deal.
    if (DealModeEvents::IsDaily() && Steps::DealHasFood())
        Steps::Warn(uiQuitData, [this] { HomePageBtnClickAction(); });
    else
        HomePageBtnClickAction();
}

void UIQuit::HomePageBtnClickAction() {
    ClickOKCallback();
}

void UIQuit::ClickOKCallback() {
    // No follow-up is given, whereas the pause dialog passes a callback that shows the home page
    // with its own request. The events below are logged only once leaving is settled, after any
    // warning.
    Steps::GoHome(loadData, nullptr);
    Hide();
    DealModeEvents::Log("Classic_pause_return", "Challenge_daily1_pause_return",
                        "Challenge_daily3_pause_return");
    MyGameAnalytics::LogEvent("Total_pause_return");
}

void UIQuit::SettingBtnClick() {
    Steps::OpenSettings();
}

void UIQuit::OnReplayBtnClick() {
    Steps::ButtonSound();
    Steps::StartNextDeal(*this, MsgType::UI_Menu_Replay);
    MyGameAnalytics::LogEvent(std::string(AnalyticsKey::Game_Replay));
}

void UIQuit::OnNewGameBtnClick() {
    Steps::ButtonSound();
    if (Steps::DealHasFood())
        Steps::Warn(uiQuitData, [this] { OnNewGameBtnClickAction(); });
    else
        OnNewGameBtnClickAction();
}

void UIQuit::OnNewGameBtnClickAction() {
    Steps::NewGameOrDailyReplay(*this, [this] { OnReplayBtnClick(); });
}

}  // namespace Tervalo
