#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "daily/DailyRewardBox.h"
#include "daily/UIEveryTask.h"
#include "daily/UIOpenBoxGetReward.h"
#include "foundation/DailyAwardStruct.h"
#include "foundation/UILoadSceneAni.h"
#include "foundation/UIView.h"
#include "gamescene/complete/UIEverTaskGetMedal.h"
#include "gamescene/scene/UDGameScore.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace platform {
class CanvasGroup;
class Image;
class SceneObject;
class SkeletonAnimation;
class Slider;
class Text;
}  // namespace platform

namespace Tervalo {

// The win screen: the result of the won deal on the classic or the daily panel, with the ways on (a new
// deal, home, the same date in draw three, the daily calendar) and the daily reward box after draw one.
// Template "Prefabs/UIGameComplete".
class UIGameComplete : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UIGameComplete";
    std::string TypeName() const override { return kViewName; }
    static constexpr int kFirstBoxCoins = DailyRewardBox::kFirstBoxCoins;
    static constexpr float kMaskAlpha = 0.71f;

    platform::Handle<platform::SkeletonAnimation> missonPanelBtnSpine;
    platform::Handle<platform::SceneObject> missonPanelBtn;
    platform::Handle<platform::SceneObject> missonPanelBtnTanHaoGo;
    platform::Handle<platform::CanvasGroup> missonPanelBtnCanvansGroup;
    platform::Handle<platform::SkeletonAnimation> winSpine, dogSpine;
    platform::Handle<platform::SceneObject> normalPanel, dailyPanel;
    platform::Handle<platform::SkeletonAnimation> dailyWinSpine, dailyDogSpine;
    platform::Handle<platform::Text> bestScoreText, stepText, scoreText, timeText;
    platform::Handle<platform::SceneObject> continueTheGameBtn, homeBtn;
    platform::Handle<platform::SceneObject> normalContent;
    platform::Handle<platform::Text> dailyBestScoreText, dailyStepText, dailyScoreText, dailyTimeText;
    platform::Handle<platform::SceneObject> dailyContent;
    platform::Handle<platform::Slider> dailySlider;
    platform::Handle<platform::SceneObject> dailyContinueThreeCardGameBtn;
    platform::Handle<platform::SceneObject> dailyContinueTheGameBtn;
    platform::Handle<platform::SceneObject> dailyHomeBtn;
    platform::Handle<platform::SceneObject> rightGoOneCard, rightGoThreeCard;
    platform::Handle<platform::Text> dogFoodTxtNumber, dailyDogFoodTxtNumber;
    platform::Handle<platform::CanvasGroup> group, dailyGroup;
    std::optional<UDGameScore> result;
    platform::Handle<platform::Image> BlockClickImg;
    platform::Handle<platform::Image> maskImg;
    UILoadSceneAni::UILoadSceneAniData loadData;
    UIEveryTask::UIEveryTaskData uIEveryTaskData;
    UIEverTaskGetMedal::UIEverTaskGetMedalData uIEverTaskGetMedalData;
    std::optional<std::vector<std::pair<DailyAwardStruct, float>>> awardList;
    UIOpenBoxGetReward::UIOpenBoxGetRewardData uIOpenBoxGetRewardData;

    static void RegisterTemplateTypes();

    void Init() override;
    void Refresh() override;
    void Hide() override;

    void ShowMissonPanelBtn();
    void HideMissonPanelBtn();
    void UpdateDaily();
    // Gives the prize paid, or none when the box could not draw one (nothing paid, the date unclaimed).
    std::optional<DailyAwardStruct> BoxGetAward();

    void ContinueTheGameBtnClick();
    void HomeBtnClick();
    void DailyContinueThreeCardGameBtnClick();
    void DailyContinueTheGameBtnClick();
    void MissonPanelBtnClick();

    // Called by nothing in the game's flow; kept for the daily deals' prop states.
    void SetBuff(int gameType);
    void SetBuffData(int buffType, int state);

private:
    void StartNewGame(bool showInti);
    void PlayGame(int drawCount);
    void DailyHomeBtnClick(bool haShowAniming);
    void PlayDogAndWin(platform::SkeletonAnimation* dog, platform::SkeletonAnimation* win);
    void StopRoutines();
    platform::Routine DalayShowContentPanel(bool normal, bool daily);
    platform::Routine DalayShowContent();
    platform::Routine DalayShowCDailyontent();
    platform::Routine ContentRoutine(platform::Text* food, platform::CanvasGroup* content);
    platform::Routine DalayHideBlockClick();

    std::vector<platform::RoutineId> routines_;
};

}  // namespace Tervalo
