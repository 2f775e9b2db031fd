#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "foundation/DailyAwardStruct.h"
#include "foundation/EventManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MTimer.h"
#include "foundation/UIView.h"
#include "gamescene/menu/UITopDogHeadGetProperty.h"
#include "platform/math/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"
#include "profile/UIMenuRefreshAddPropertyData.h"
#include "profile/UITopPlayGetDogFoodTweenAnimData.h"

namespace platform {
class SceneObject;
class SkeletonAnimation;
class Slider;
class Text;
}  // namespace platform

namespace Tervalo {

// The bar above the card table: score, clock and moves, the pet dog (idle, sleep, talk; taps that can win
// a wand or a hint within a daily and a per-deal allowance), its speech bubble, the dog-food bar with the
// prize of the level being filled, the fly-in of collected food, and the options, card-skin and quit
// buttons.
class UITop : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UITop";
    std::string TypeName() const override { return kViewName; }
    // Called by UIMenu::RegisterTemplateTypes.
    static void RegisterTemplateType();
    static constexpr float kSleepSeconds = 30;
    static constexpr float kPrizePauseSeconds = 2;
    static constexpr float kPortraitHeight = 170;
    static constexpr platform::Vec2 kLandscapeBlock{300, 470};

    platform::Handle<platform::SceneObject> protrait, landspace;
    platform::Handle<platform::Text> pScoreText, pTimeText, pStepText;
    platform::Handle<platform::Text> lScoreTitle, lTimeTitle, lStepTitle;
    platform::Handle<platform::Text> lScoreText, lTimeText, lStepText;
    platform::Handle<platform::Text> LevelCodeTxt;
    platform::Handle<platform::SceneObject> settingBtn, skinBtn, quitBtn, dogInteractBtn;
    platform::Handle<platform::SkeletonAnimation> dogSpine;
    platform::Handle<platform::SceneObject> dialogPopGo;
    platform::Handle<platform::Text> dialogPopTxt;
    platform::Handle<platform::SceneObject> dogFoodAnimGo;
    platform::Handle<platform::SceneObject> tweeenTargetPos;
    platform::Handle<platform::Slider> dogFoodSlider;
    platform::Handle<platform::Text> dogFoodTxt;
    platform::Handle<platform::SceneObject> dogFoodSliderEffectGo;
    std::vector<platform::Handle<platform::SceneObject>> propertyIconGos;
    platform::Handle<platform::Text> propertyNumberTxt;
    platform::Handle<platform::SkeletonAnimation> dogFoodSpine;
    // The dog, its bubble, the food bar and the buttons: a strip across the top in portrait, a block in the
    // corner beside the menu column in landscape.
    platform::Handle<platform::SceneObject> commonGo;

    QVSdk::UIType GetUIType() const override { return QVSdk::UIType::Fixed; }
    void Init() override;
    void Refresh() override;
    void Layout() override;
    void Hide() override;
    void Update() override;
    void OnDestroy() override;

    void SetTitleText();
    void PlayEnterGameAnim();
    void UiTopShowDiaLogPop(const EventManager::Message& message);
    void ShowDiaLogPop(const std::string& content);
    platform::Routine DalayHideDialogPopGo();
    void DogFoodAnimGoTweenAnim(const UITopPlayGetDogFoodTweenAnimData& data);
    void RefreshPropertyAndFoodNumberSlider();
    void DogPlayVietory();
    void RefreshDogFoodUI();
    void RefreshPropertyIcon();
    void DogInteractBtnClick();
    void WakeUpDog();
    void ResetDog();
    void OnSkinBtnClick();
    void OnSettingBtnClick();
    void QuitBtnClick();
    void QuitButtonClick() { QuitBtnClick(); }
    void SetLevelCodeTxt(const std::string& level, const std::string& id);
    void ResetDogInteractNumberOfTime() { dogInteractNumberOfTime = 2; }

    bool IsDogSleeping() const { return isDogSleeping; }
    int DogInteractNumberOfTime() const { return dogInteractNumberOfTime; }
    bool PrizePauseRunning() const { return getPropertyIsCountingDown; }
    // The weighted prize draw; tests fix it.
    static inline std::function<DailyAwardStruct(const std::vector<std::pair<DailyAwardStruct, float>>&)>
        drawPrize;

private:
    void InitDogSpineToSleepTimer();
    void PlaceCommon(bool landscape, bool left);
    void PlayOnce(const char* animation, std::function<void()> done = {});
    void OpenNamed(const char* screen);
    platform::Routine EnterAnim();

    std::string scoreTitle, timeTitle, stepTitle;
    // What the counters show: a text is set (and right-to-left shaped) only when its value changes.
    std::string shownScore, shownTime, shownSteps;
    MTimer dogSpineToSleepTimer;
    bool isDogSleeping = true;
    MTimer clickDogGetPropertyCountDown;
    bool getPropertyIsCountingDown = false;
    bool dogSpineIsPlaying = false;
    int dogInteractNumberOfTime = 2;
    UIMenuRefreshAddPropertyData uIMenuRefreshAddPropertyData;
    UITopDogHeadGetProperty::UITopDogHeadGetPropertyData uITopDogHeadGetPropertyData;
    std::vector<std::pair<DailyAwardStruct, float>> awardList{{{AwardType::Magic, 1}, 50.f},
                                                              {{AwardType::Hint, 1}, 50.f}};
    platform::RoutineId dalayHideDialogPopGoCoro = 0;
    static constexpr double dalayHideTime = 5;
    static constexpr float dogFoddAnimDur0 = 0.2f;
    static constexpr float dogFoddAnimDur1 = 0.4f;
    platform::Vec3 tweenStartScale{1, 1, 1};
    LocalizationManager::HandlerId languageHandler_ = 0;
};

}  // namespace Tervalo
