#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "daily/UIOpenBoxGetReward.h"
#include "foundation/DailyAwardStruct.h"
#include "foundation/UIViewLeftToRightInAnim.h"
#include "platform/math/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

class ArtNumbers;

namespace platform {
class Image;
class ScrollRect;
class SkeletonAnimation;
class Slider;
class Sprite;
class Text;
class VerticalLayoutGroup;
}  // namespace platform

namespace Tervalo {

class MedalIconAnimGo_MissonPanel;
class MedalIconAnimPanel_MissonPanel;
class MissonActivityBoxDataController;
struct MissonActivityBoxData;
class MissonDataController;
class PopFrameSetNumberTxt;
class UIMissonPanelScrollItem;

// The missions screen: one row per mission, today's activity points on a bar with the three daily chests,
// this week's points with the two weekly chests, and the dog. Once it has slid in it claims the finished
// missions one by one, flying a medal from each row to today's counter; a chest with its points opens on a
// tap and shows its prize on the prize screen.
class UIMissonPanel : public UIViewLeftToRightInAnim {
public:
    static constexpr const char* kViewName = "UIMissonPanel";
    std::string TypeName() const override { return kViewName; }
    static constexpr const char* kDogAnimation = "S_win_all_body";
    static constexpr const char* kRowTemplate = "Prefabs/UIMissonPanelScrollItem";
    static constexpr double kClaimInterval = 0.5;
    static constexpr float kCountUpDuration = 0.5f;
    static constexpr int32_t kFirstChestCoins = 200;

    struct UIMissonPanelData {
        std::function<void()> ClosePanelCallBack;
    };

    // Set in the screen template.
    platform::Handle<platform::SceneObject> closeBtn, closeBtn1;
    platform::Handle<platform::Slider> monthBoxSlider;
    platform::Handle<::ArtNumbers> artNumbers;
    platform::Handle<platform::SceneObject> uIMissonPanelScrollItemParent;
    std::string uIMissonPanelScrollItemPrefab = kRowTemplate;
    std::vector<platform::Handle<PopFrameSetNumberTxt>> everDayActivityPopGos;
    std::vector<platform::Handle<platform::SceneObject>> everDayActivityCanOpenGos;
    std::vector<platform::Handle<platform::SceneObject>> everDayActivityBtns;
    std::vector<platform::Handle<platform::Text>> everDayActivityBtnsRequireActivityNumberTxts;
    std::vector<std::shared_ptr<platform::Sprite>> closeStateSprite, openStateSprite;
    std::vector<platform::Handle<PopFrameSetNumberTxt>> everWeekActivityPopGos;
    std::vector<platform::Handle<platform::SceneObject>> everWeekActivityCanOpenGos;
    std::vector<platform::Handle<platform::SceneObject>> everWeekActivityBtns;
    std::vector<platform::Handle<platform::Text>> everWeekActivityBtnsRequireActivityNumberTxts;
    std::vector<platform::Handle<platform::Image>> everWeekActivityBtnBoxImgs;
    platform::Handle<platform::Text> everWeekActivityNumberTxt;
    platform::Handle<platform::SkeletonAnimation> dogSpine;
    platform::Handle<MedalIconAnimPanel_MissonPanel> medalIconAnimPanel_MissonPanel;
    platform::Handle<platform::ScrollRect> MissonScrollRect;
    platform::Handle<platform::VerticalLayoutGroup> MissonVerticalLayout;
    platform::Handle<platform::SceneObject> ClosePopBtn;

    // The screen's own state.
    MissonDataController* missonDataController = nullptr;
    MissonActivityBoxDataController* missonActivityBoxDataController = nullptr;
    std::vector<platform::Handle<UIMissonPanelScrollItem>> uIMissonPanelScrollItems;
    UIOpenBoxGetReward::UIOpenBoxGetRewardData uIOpenBoxGetRewardData;
    int32_t curEverDayActivity = 0;
    int32_t curEverWeekActivity = 0;
    platform::TweenId everDayTween = 0;
    platform::TweenId everWeekTween = 0;

    // The screen's types for their templates (the screen, its row, the medal pool, the pop frames).
    static void RegisterTemplateTypes();

    void Init() override;
    // Portrait: the activity above the list; landscape: beside it.
    void Layout() override;
    void Refresh() override;
    void Hide() override;
    void OnActiveAnimComplete() override;
    void OnHideAnimComplete() override;
    void Update() override;

    void CloseBtnClick() { Hide(); }
    void ClosePopBtnClick();
    void EverDayActivityBtnClick(int index, int32_t boxType);
    void EverWeekActivityBtnClick(int index);
    // Pays the prize and shows it on the prize screen with the chest look.
    void BoxGetAward(const DailyAwardStruct& prize, int32_t boxType);
    MedalIconAnimGo_MissonPanel* ShowItemAnimGo(platform::Vec3 start, const std::vector<platform::Vec3>& path,
                                                platform::Vec3 end);
    // The scroll position that brings row index into view (1 is the top).
    float CalculateItemInScrollRectRatio(float rowHeight, int index);
    // Counts the displayed totals up to the ledger's, as at the end of each medal flight.
    void CountUpToLedger();
    void RefreshEverDayActivityBtns();
    void RefreshEverWeekActivityBtns();

    // The daily bar's value for a points total.
    static float BarPosition(int32_t activity);
    bool IsAutoClaiming() const { return autoClaim_ != 0; }

private:
    static constexpr float kTopBarHeight = 124;
    static constexpr float kPortraitActivityHeight = 760;
    static constexpr float kLandscapeActivityWidth = 860;

    platform::Routine AutoGetActivity();
    void FlyRow(UIMissonPanelScrollItem& row);
    void ScrollTo(UIMissonPanelScrollItem& row, int index);
    void ShowDailyNumber(int32_t activity);
    void TogglePopFrame(std::vector<platform::Handle<PopFrameSetNumberTxt>>& own, int index,
                        std::vector<platform::Handle<PopFrameSetNumberTxt>>& others);
    void HidePopFrames();
    // A chest button: its picture by its flag, its marker when it has its row's points, its need.
    void RefreshChest(platform::Image* picture, platform::SceneObject* marker, platform::Text* need,
                      bool opened, size_t look, int32_t points, int row);
    void StopCountUps();
    // Tweens a displayed total to the target over 0.5 s, linear; at the end forgets itself and refreshes.
    platform::TweenId CountUp(int32_t& shown, int32_t target, std::function<void(int32_t)> show,
                              platform::TweenId& running, void (UIMissonPanel::*done)());
    // The chest table row, or nullptr with one error line.
    const MissonActivityBoxData* ChestRow(int row);

    platform::RoutineId autoClaim_ = 0;
};

}  // namespace Tervalo
