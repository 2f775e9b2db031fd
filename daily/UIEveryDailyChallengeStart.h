/*
 * Holds the dialog's template-bound widgets and the state carried between its callbacks. Refresh
 * sets dailySelectDate, gameType and, through SetBoxBtnUI, boxBtnState; the click handlers read
 * them, and Hide drops the date. Init has to come first, since it binds the clicks and finds the
 * box pictures.
 */
#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "daily/DailyRewardBox.h"
#include "daily/PopFrameSetNumberTxt_ForTypeAndNumber.h"
#include "daily/UIOpenBoxGetReward.h"
#include "foundation/DailyAwardStruct.h"
#include "foundation/UIViewLeftToRightInAnim.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
class Slider;
class Text;
}  // namespace platform

namespace Tervalo {

// The start dialog of a daily date: the date, how far its two deals are solved, a play button for the next
// unsolved one (draw one first) and the date's reward box, which opens once after draw one is solved.
class UIEveryDailyChallengeStart : public UIViewLeftToRightInAnim {
public:
    static constexpr const char* kViewName = "UIEveryDailyChallengeStart";
    std::string TypeName() const override { return kViewName; }
    // Called by UIEveryTask::RegisterTemplateTypes.
    static void RegisterTemplateType();
    static constexpr int kFirstBoxCoins = DailyRewardBox::kFirstBoxCoins;

    using DailyAwardStruct = Tervalo::DailyAwardStruct;
    using AwardType = Tervalo::AwardType;
    // The values are sent as integers in DailyDealRequest and match the draw modes asked of
    // GetScore, so they must stay 1 and 3.
    enum class GameType { None = 0, OneCard = 1, ThreeCard = 3 };
    struct DailySelectDate {
        int year = 0;
        int month = 0;
        int day = 0;
    };

    platform::Handle<platform::SceneObject> playBtn;
    platform::Handle<platform::Text> playBtnText;
    platform::Handle<platform::SceneObject> closeBtn;
    platform::Handle<platform::SceneObject> closeBtn1;
    platform::Handle<platform::SceneObject> boxBtn;
    platform::Handle<platform::SceneObject> boxPopGo;
    platform::Handle<platform::Slider> progressBar;
    // Button i toggles buffPopGos[i], so both lists must keep the same order.
    std::vector<platform::Handle<platform::SceneObject>> buffBtns;
    std::vector<platform::Handle<platform::SceneObject>> buffPopGos;
    platform::Handle<platform::Text> titleTxt;
    platform::Handle<PopFrameSetNumberTxt_ForTypeAndNumber> popFrameUI;

    void Init() override;
    void Refresh() override;
    void Hide() override;

    void PlayBtnClick();
    void PlayGame(GameType type);
    void CloseBtnClick();
    void BoxBtnClick();
    void BoxGetAward();
    // score1 is the date's draw-one score; above 0 counts as solved.
    void SetBoxBtnUI(int score1);
    void BuffBtnOnClick(int index);
    static std::string GetMonthStr(int month);

    int BoxBtnState() const { return boxBtnState; }
    const std::optional<DailySelectDate>& SelectDate() const { return dailySelectDate; }

private:
    // 1 while the reward can be claimed, 0 both before that and after the claim.
    int boxBtnState = 0;
    // Children of boxBtn, found by name in Init.
    platform::Handle<platform::SceneObject> boxPopCloseGo, boxPopOpenGo, boxPopAllowOpenGo;
    std::optional<DailySelectDate> dailySelectDate;
    GameType gameType = GameType::None;
    // Empty until first loaded, then reused for the display and for draws.
    std::optional<std::vector<std::pair<DailyAwardStruct, float>>> awardList;
    UIOpenBoxGetReward::UIOpenBoxGetRewardData uIOpenBoxGetRewardData;
};

}  // namespace Tervalo
