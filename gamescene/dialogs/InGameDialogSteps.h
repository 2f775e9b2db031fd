#pragma once
#include <functional>
#include <string_view>

#include "foundation/UILoadSceneAni.h"
#include "foundation/UIView.h"
#include "gamescene/dialogs/UIQuitCardGameLostDogFoodUIData.h"

namespace platform {
class SkeletonAnimation;
}

namespace Tervalo {

// What the pause, quit and retry dialogs share: the held clock, the warning before a leave, the way home
// through the curtain and the settings choice.
class InGameDialogSteps {
public:
    // On a show: notes whether the clock ran and stops it. A show while already open keeps what the first
    // show noted (the clock is stopped by then), so resume still restarts a clock that ran.
    static void HoldClock(bool& isStartTimer, bool& taken);
    static void ResumeClock(bool isStartTimer);
    static void PlayDog(platform::SkeletonAnimation* dog, const char* pose);
    static void ButtonSound();
    static bool DealHasFood();
    // The warning with the action as its OK.
    static void Warn(UIQuitCardGameLostDogFoodUIData& request, std::function<void()> action);
    // The home path: no continue offer, the curtain, and under it the table's screens closed and then
    // whatever the dialog adds.
    static void GoHome(UILoadSceneAni::UILoadSceneAniData& loadData, std::function<void()> underCurtain);
    // The settings choice of the pause and quit dialogs (the dialog stays open beneath it).
    static void OpenSettings();
    static void PostTopBarRefresh();
    // The between-deals interstitial request, then the message that starts the next deal, then the hide.
    static void StartNextDeal(QVSdk::UIView& dialog, std::string_view message);
    // The new-game action of the pause and quit dialogs: a daily deal is dealt again by dailyReplay, any
    // other deal is replaced; the dialog hides either way.
    static void NewGameOrDailyReplay(QVSdk::UIView& dialog, const std::function<void()>& dailyReplay);
};

}  // namespace Tervalo
