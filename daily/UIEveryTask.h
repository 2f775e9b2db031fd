#pragma once
#include <array>
#include <vector>

#include "daily/UIEveryDailyChallengeStart.h"
#include "foundation/UIView.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class ParticleSystem;
class SceneObject;
class Text;
}  // namespace platform

namespace Tervalo {

class DataDaily;
class UIDaily;

// The daily-challenge screen: the month calendar, the month's medal bar (7, 14 and all days, counted on
// the smaller of the two draw modes' solved days), the start dialog for the chosen date, the card-style
// shop after five wins, the help page on the first real visit and the landing of a flying medal.
class UIEveryTask : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UIEveryTask";
    std::string TypeName() const override { return kViewName; }
    static constexpr double kPopTime = 5.0;
    static constexpr int kShopWins = 4;
    // The daily screens' template types, each read in its screen's .cpp: called once at start-up.
    static void RegisterTemplateTypes();

    // The request: the date to show and whether a medal flies in from the game-complete screen.
    struct UIEveryTaskData {
        int year = 0;
        int month = 0;
        int day = 0;
        bool haShowAniming = false;
    };

    platform::Handle<platform::SceneObject> hlepBtn;
    platform::Handle<platform::Image> monthFillImg;
    platform::Handle<platform::Text> totalMedalTxt;
    platform::Handle<platform::Text> goldMedalTxt;
    platform::Handle<platform::SceneObject> playBtn;
    platform::Handle<platform::SceneObject> closeBtn;
    platform::Handle<platform::SceneObject> cardsBtn;
    platform::Handle<platform::SceneObject> popGo;
    platform::Handle<UIDaily> UIDaily_script;
    std::vector<platform::Handle<platform::SceneObject>> medealGos;
    std::vector<platform::Handle<platform::SceneObject>> unGetMedalGos;
    platform::Handle<platform::SceneObject> GetMedalEndTrans;
    platform::Handle<platform::SceneObject> GetMedalEndEffectGo;
    std::vector<platform::Handle<platform::ParticleSystem>> GetMedalEndEffects;

    void Init() override;
    void Refresh() override;
    void Hide() override;
    // Portrait: medal bar, calendar and day panel one under the other; landscape: the calendar on the left,
    // the medal bar and the day panel on the right.
    void Layout() override;

    void SetFillUI();
    void SetPlayBtn(bool show);
    void PlayBtnClick();
    void HelpBtnClick();
    void OnCloseBtnClick();
    void CardsBtnClick();
    void ShowPop(int type);
    void ShowGetMedalEndEffect();

    const std::array<int, 3>& MedalTargets() const { return medalNeedCompleteCounts; }
    bool IsPopRunning() const { return dalayHidePopCoro != 0; }

private:
    platform::Routine DalayHidePop();

    std::array<int, 3> medalNeedCompleteCounts{7, 14, 30};
    int showhelpMark = 1;
    UIEveryDailyChallengeStart::DailySelectDate uiData;
    platform::RoutineId dalayHidePopCoro = 0;
};

}  // namespace Tervalo
