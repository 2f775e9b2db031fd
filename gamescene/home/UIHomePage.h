#pragma once
#include "foundation/UILoadSceneAni.h"
#include "foundation/UIView.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace platform {
class Animator;
class SceneObject;
class SkeletonAnimation;
class Text;
}  // namespace platform

namespace Tervalo {

class UIHomePageDown;

// The home page: what the player sees between games. Every show checks, in order, the first game of a new
// install, the daily-task unlock notice and the continue offer.
class UIHomePage : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UIHomePage";
    std::string TypeName() const override { return kViewName; }
    bool IsBaseScreen() const override { return true; }
    // Template types of the home page and the screens it opens, each read in its screen's .cpp.
    static void RegisterTemplateTypes();

    // The optional request a show hands the page: the ways home from a game ask it to check the daily-task
    // unlock notice.
    struct UIHomePageData {
        bool IsShowUIEveryTaskUnLock = false;
    };

    static constexpr int kRewardCoins = 200;
    static constexpr float kRewardLockSeconds = 200;

    platform::Handle<platform::SceneObject> SettingBtn, MissionBtn, DogFoodBtn, PlayBtn, CardsBtn, DailyBtn,
        RewardAdsButton;
    platform::Handle<platform::Text> RewardAdsButtonTime, CoinNumberTxt, RewardAdsButtonTxt;
    platform::Handle<platform::SceneObject> coinAinGo, AddcoinGO;
    platform::Handle<platform::Text> AddCoinText;
    platform::Handle<UIHomePageDown> popGo;
    platform::Handle<platform::SceneObject> PlayGameGuidGo;
    platform::Handle<platform::SkeletonAnimation> SleepDogSpine;
    platform::Handle<platform::SceneObject> reactionBtn_1, reactionBtn_2, reactionBtn_3;
    platform::Handle<platform::Animator> panelAnimator;
    UILoadSceneAni::UILoadSceneAniData loadData;
    platform::RoutineId dalayHidePopCoro = 0;
    const platform::WaitSeconds wait5Sec{5};
    bool isWait = false;

    void Init() override;
    void Refresh() override;
    void Hide() override;
    void Update() override;
    void OnDestroy() override;

    void PlayEnterAnim();
    void ShowPop(int type);
    void SetMusic(bool on);
    void RefreshCoin();

    void FirstOpenEnterGame();
    void PlayBtnClick();
    void ContinueGame();
    void SettingBtnClick();
    void MissionBtnClick();
    void DogFoodBtnClick();
    void DailyBtnClick();
    void CardsBtnClick();
    void RewardAdsButtonClick();
    void HintFromAdRewardVideoCallback();
    void UpdateRewardTime();
    void ReactionBtnClick(int which);

private:
    // The steps of a new classic game, at once for the first game, else behind the curtain.
    void EnterNewGame();
    void StopPendingPopClose();
    platform::Routine DalayHidePop();
    platform::Routine AddCoinAni(int num);
    platform::Routine AddCoinTextAni(int num);
    // The credit of a coin animation still running; a hide pays it at once, so no reward is lost.
    int pendingCoins_ = 0;
    platform::RoutineId coinRoutine_ = 0;
    uint64_t coinListener_ = 0;
};

}  // namespace Tervalo
