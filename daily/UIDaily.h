/*
 * Declares the calendar component, whose public handles are filled from the template and whose
 * private state follows the current selection. Build has to run before OnShow, since drawing needs
 * the day cells; after that OnShow, the month arrows and cell taps can come in any order. Lists of
 * handles are matched by index, so their order in the template carries meaning. Cells are held
 * through handles and looked up at each use, as they can go null.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "daily/UIEveryTask.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Button;
class GridLayoutGroup;
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace platform

namespace Tervalo {

class DataDaily;
class UIDailyDayItem;
class UIEveryTask;
class UIGetCrown;
class UIGetMedal;
class UIMedalTipBox;

// The month calendar of the daily challenge, inside the daily screen: six rows of seven day cells, Sunday
// first; the selected day's statistics, progress bar and completed-day chest; the month's medal tips; the
// day's play buttons. Only the current month and the one before it can be shown.
class UIDaily : public platform::Component {
public:
    static constexpr const char* kTypeName = "UIDaily";
    std::string TypeName() const override { return kTypeName; }
    // Called by UIEveryTask::RegisterTemplateTypes.
    static void RegisterTemplateType();
    static constexpr const char* kDayItemPath = "Prefabs/UIDailyDayItem";
    // Six weeks are enough for any month: a 31-day month starting on a Saturday has 6 blank cells
    // before it and ends in cell 36.
    static constexpr int kCells = 42;
    // Coins paid once per date, when both draw counts are complete.
    static constexpr int kChestCoins = 30;
    // Grid height at which cells keep their template size; Build scales them by the real height
    // divided by this.
    static constexpr float kGridDesignHeight = 750.8f;

    // The host's request.
    using Request = UIEveryTask::UIEveryTaskData;

    platform::Handle<platform::SceneObject> calendarGrid;
    platform::Handle<platform::Button> nextMonthButton;
    platform::Handle<platform::Button> preMonthButton;
    platform::Handle<platform::Text> monthTitleText;
    platform::Handle<platform::Text> statisticsTitleText;
    platform::Handle<platform::Text> statisticsStateText;
    platform::Handle<platform::Text> statisticsTotalText;
    // Index 0 is shown for an unsolved day, index 1 for a solved one.
    std::vector<platform::Handle<platform::SceneObject>> statisticsStateImages;
    platform::Handle<platform::Button> replayButton;
    platform::Handle<platform::Button> play1Button;
    platform::Handle<platform::Text> play1Text;
    platform::Handle<platform::Button> play3Button;
    platform::Handle<platform::Text> play3Text;
    platform::Handle<platform::Text> medalDaysText;
    platform::Handle<platform::Slider> medalSlider;
    // In order: ready mark, chest, collected look. Build also moves index 1 into place.
    std::vector<platform::Handle<platform::SceneObject>> GetSliderImages;
    platform::Handle<platform::Button> GetRewardsBtn;
    platform::Handle<UIGetCrown> getCrownAnim;
    platform::Handle<UIGetMedal> getMetalAnim;
    // Parallel to medalTipBgList and medalButtons: index 0 needs 10 days, 1 needs 20, 2 the whole
    // month.
    std::vector<platform::Handle<UIMedalTipBox>> medalTipBoxList;
    std::vector<platform::Handle<platform::SceneObject>> medalTipBgList;
    platform::Handle<UIEveryTask> _uiEveryTask;
    platform::Handle<platform::SceneObject> openBaoXiangGO;
    platform::Handle<platform::SceneObject> PassBtn;
    platform::Handle<platform::SceneObject> DataGridRt;
    platform::Handle<platform::GridLayoutGroup> gridLayout;
    // The medal pictures and the calendar's view, bound to their taps.
    std::vector<platform::Handle<platform::SceneObject>> medalButtons;
    platform::Handle<platform::SceneObject> tapView;

    // In grid order, so a cell's index fixes its weekday. Can hold fewer than kCells if the day
    // prefab fails to load.
    std::vector<platform::Handle<UIDailyDayItem>> dayItemList;
    // Null when the last drawing found no day to select.
    UIDailyDayItem* SelectedDate() const;
    UIDailyDayItem* PlayEffectItem() const;

    // Built once, with the host.
    void Build();
    void OnShow(const std::optional<Request>& request);
    void ClearDailyData();
    void PlayDateEffect();

    void ShowDailay(const std::optional<Request>& request);
    void SelectDateShowDailay(int year, int month, int day, const std::optional<Request>& request);
    void ShowMonthCalendar(int year, int month, int day, const std::optional<Request>& request);
    // Ignores null and unclickable cells, keeping the current selection.
    void SetSelectedData(UIDailyDayItem* cell);
    void UpdateMetalBar(int year, int month, int day);
    void UpdateStatisticsInfo(int year, int month, int day);
    void UpdateButtonInfo();
    static bool CheckDataIsVaild(int year, int month, int day);
    bool CheckCanSelect(int year, int month, int day);
    static std::string GetMonthStr(int month);
    void HideMedalTips();
    void ShowMedalTip(int index, int need);
    void Hide();

    void OnNextBtnClick();
    void OnPreBtnClick();
    void OnDailyPlay1BtnClick();
    void OnDailyPlay3BtnClick();
    void OnDailyRePlayBtnClick();
    void OnGetRewardsBtnClick();
    void OnMedalLv1Click() { ShowMedalTip(0, 10); }
    void OnMedalLv2Click() { ShowMedalTip(1, 20); }
    void OnMedalLv3Click();
    void OnTapedView() { HideMedalTips(); }

    void OnDestroy() override;

private:
    DataDaily& Daily() const;
    void PlayDaily(int gameType);
    void SetMonthButtons(bool nextInteractable, bool preInteractable);
    platform::Routine ClaimChest(int year, int month, int day);
    void SetPlayBtn(bool show);

    bool built_ = false;
    platform::Handle<UIDailyDayItem> selected_;
    // The finished cell of the request's date, waiting for PlayDateEffect; each drawing resets it.
    platform::Handle<UIDailyDayItem> playEffectItem_;
    // 0 while no claim effect is running.
    platform::RoutineId claimRoutine_ = 0;
    // 0 until Build registers the callback; OnDestroy removes it by this id.
    uint64_t particleStopId_ = 0;
    // The state label without colour tags or Arabic shaping, the base for each new wrapping.
    std::string stateLabelText_;
};

}  // namespace Tervalo
