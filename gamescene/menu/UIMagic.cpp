/*
 * Trades a rewarded video for one wand, or leads on to the retry dialog. Init looks up both
 * buttons by path and wires them; OnOkBtnClick starts the video, whose callback posts the reward
 * and then closes the dialog through a short coroutine. If no video is ready, a message box
 * appears and this dialog stays open, so the player can try again or cancel.
 */
#include "gamescene/menu/UIMagic.h"

#include "foundation/EventManager.h"
#include "foundation/I18NManager.h"
#include "foundation/MsgType.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "foundation/UIMessageBox.h"
#include "platform/scene/SceneObject.h"
#include "profile/UIMenuRefreshAddPropertyData.h"
#include "services/GameAdHelper.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

void UIMagic::Init() {
    UIDialog::Init();
    if (auto* o = gameObject().Find("Panel/MessageBox/BottomButtons/CancelButton")) cancelBtn = o->handle();
    if (auto* o = gameObject().Find("Panel/MessageBox/BottomButtons/OkButton")) okBtn = o->handle();
    QVSdk::UIButtonTools::AddClick(cancelBtn.get(), [this] { OnCancelBtnClick(); });
    QVSdk::UIButtonTools::AddClick(okBtn.get(), [this] { OnOkBtnClick(); });
}

void UIMagic::OnOkBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    // Logged before the video is checked, so it counts presses; "HintRewardVideo" counts the
    // rewards that follow.
    MyGameAnalytics::LogEvent("UseMagic");
    if (!GameAdHelper::IsRewardVideoReady()) {
        UIMessageBox::Show(UIMessageBoxStyle::OK, I18NManager::Instance().Localize("popup_novideo"), nullptr,
                           nullptr);
        return;
    }
    // Holds a handle instead of a bare this, since the dialog may be destroyed while the video
    // plays.
    GameAdHelper::ShowRewardVideo([self = handleAs<UIMagic>()] {
        if (auto* dialog = self.get()) dialog->HintFromAdRewardVideoCallback();
    });
}

void UIMagic::HintFromAdRewardVideoCallback() {
    MyGameAnalytics::LogEvent("HintRewardVideo");
    // The offer is a wand: the reward gives it, shown on the bar at once.
    UIMenuRefreshAddPropertyData grant;
    grant.PropertyType = 0;
    grant.PropertyNumber = 1;
    // No icon flies here, so amount and refresh travel in one message, unlike the two-step payout
    // of UIAddPropertyNumber.
    grant.isRefresUI = true;
    EventManager::Instance().PostMessageData(MsgType::UI_Menu_RefreshAddPropertyData, grant);
    StartRoutine(MagicMoveCard());
}

platform::Routine UIMagic::MagicMoveCard() {
    // Moves no card: it keeps the dialog up for half a second after the reward, then hides it.
    co_await platform::WaitSeconds{0.5};
    Hide();
}

void UIMagic::OnCancelBtnClick() {
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show("UIRetry");
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    MyGameAnalytics::LogEvent("GiveUpMagic");
    Hide();
}

}  // namespace Tervalo
