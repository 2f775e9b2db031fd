/*
 * Carries the steps that the in-game dialogs have in common, as static functions without state of
 * their own. What must last between calls, such as the clock flags, the warning request and the
 * curtain data, belongs to the calling dialog and comes in by reference. HoldClock on show pairs
 * with ResumeClock, which takes the flag noted there.
 */
#include "gamescene/dialogs/InGameDialogSteps.h"

#include "cardtable/GameController.h"
#include "cardtable/TablePlayState.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/UIManager.h"
#include "gamescene/dialogs/UIQuitCardGameLostDogFood.h"
#include "gamescene/scene/DealModeEvents.h"
#include "gamescene/scene/GameUIClose.h"
#include "platform/anim/SkeletonAnimation.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerManager.h"
#include "services/GameAdHelper.h"
#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

void InGameDialogSteps::HoldClock(bool& isStartTimer, bool& taken) {
    GameController* controller = TablePlayState::Current().gameController;
    // The running state has to be read before StopTimer below. A clock running at the first show
    // gives true; a second show finds it stopped, but taken is already set and the true stays.
    // Nothing here clears taken, so that is up to the dialog. Without a controller the first show
    // notes false.
    if (!taken) isStartTimer = controller && controller->IsTimerRunning();
    taken = true;
    if (controller) controller->StopTimer();
}

void InGameDialogSteps::ResumeClock(bool isStartTimer) {
    if (GameController* controller = TablePlayState::Current().gameController; controller && isStartTimer)
        controller->StartTimer();
}

void InGameDialogSteps::PlayDog(platform::SkeletonAnimation* dog, const char* pose) {
    // Played once, the figure holds the pose's last frame.
    if (dog) dog->SetAnimation(0, pose, false);
}

void InGameDialogSteps::ButtonSound() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
}

bool InGameDialogSteps::DealHasFood() {
    return DogGameDataManager::Instance()
        .tobrinFoodDataController.CheckIsShowUIQuitCardGameLostDogFoodPanel();
}

void InGameDialogSteps::Warn(UIQuitCardGameLostDogFoodUIData& request, std::function<void()> action) {
    // Each warning replaces the action left in the request by an earlier one.
    request.OkAction = std::move(action);
    if (auto* manager = QVSdk::UIManager::Instance()) manager->Show<UIQuitCardGameLostDogFood>(request);
}

void InGameDialogSteps::GoHome(UILoadSceneAni::UILoadSceneAniData& loadData,
                               std::function<void()> underCurtain) {
    // The continue offer is dropped at once, but the table's screens close only when the curtain
    // runs its callback. GameUIClose goes first, so underCurtain finds them already closed; it may
    // be empty.
    DogGameDataManager::Instance().SetIsShowUIContinueTheGame(false);
    loadData.animInCallback = [underCurtain = std::move(underCurtain)] {
        GameUIClose::Run();
        if (underCurtain) underCurtain();
    };
    if (auto* manager = QVSdk::UIManager::Instance()) manager->Show<UILoadSceneAni>(loadData);
}

void InGameDialogSteps::OpenSettings() {
    LogEventManager::Instance().Game1_classic_set(PlayerManager::Instance().PlayTime);
    ButtonSound();
    if (auto* manager = QVSdk::UIManager::Instance()) manager->Show("UIOption");
    DealModeEvents::Log("Classic_pause_setting", "Challenge_daily1_pause_setting",
                        "Challenge_daily3_pause_setting");
    MyGameAnalytics::LogEvent("Total_pause_setting");
}

void InGameDialogSteps::PostTopBarRefresh() {
    EventManager::Instance().PostMessage(MsgType::UI_Top_RefreshPropertyAndFoodNumberSlider);
}

void InGameDialogSteps::StartNextDeal(QVSdk::UIView& dialog, std::string_view message) {
    GameAdHelper::ShowInterstitial(PlayerManager::Instance().PlayTime);
    EventManager::Instance().PostMessage(message);
    dialog.Hide();
}

// On a daily deal dailyReplay is called without a check, so it must hold a function, and hiding
// the dialog is left to it. On any other deal StartNextDeal hides the dialog itself.
void InGameDialogSteps::NewGameOrDailyReplay(QVSdk::UIView& dialog,
                                             const std::function<void()>& dailyReplay) {
    LogEventManager::Instance().Game1_classic_newgame(PlayerManager::Instance().PlayTime);
    if (DealModeEvents::IsDaily()) {
        dailyReplay();
        DealModeEvents::Log("", "Challenge_daily1_pause_replay", "Challenge_daily3_pause_replay");
    } else {
        StartNextDeal(dialog, MsgType::UI_Menu_NewGame);
        MyGameAnalytics::LogEvent("Classic_pause_newgame");
    }
    // Counted for both kinds of deal, on top of the event for the mode.
    MyGameAnalytics::LogEvent("Total_pause_newgame");
    PostTopBarRefresh();
}

}  // namespace Tervalo
