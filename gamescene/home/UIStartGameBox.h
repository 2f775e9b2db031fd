#pragma once
#include <string_view>

#include "foundation/UIView.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace platform {
class Animation;
class GridLayoutGroup;
class Image;
class SceneObject;
}  // namespace platform

namespace Tervalo {

// The small box over the card table with the ways out of the deal: new, replay, daily, winning deal and
// home. A badge on the daily button while today's daily deal is unsolved.
class UIStartGameBox : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UIStartGameBox";
    std::string TypeName() const override { return kViewName; }
    // Called by UIHomePage::RegisterTemplateTypes.
    static void RegisterTemplateType();
    static constexpr double kCloseSeconds = 0.5;

    platform::Handle<platform::SceneObject> newGameButton, replayButton, dailyButton, winningDealButton,
        homePageButton;
    platform::Handle<platform::Animation> uiAnimation;
    platform::Handle<platform::SceneObject> tipBoxTrans, gridTrans;
    platform::Handle<platform::GridLayoutGroup> tipBogGrid;
    platform::Handle<platform::Image> tipBoxBgImage;
    platform::Handle<platform::SceneObject> dailyTipGo;

    QVSdk::UIType GetUIType() const override { return QVSdk::UIType::Fixed; }
    void Init() override;
    void Refresh() override;
    void Layout() override;
    void Active() override;
    void Hide() override;

    void AddListener();
    void UpdateDailyState();
    void OnBackgroundClick();
    void OnNewGameClick();
    void OnReplayGameClick();
    void OnDailyClick();
    void OnWinningDealClick();
    void OnHomePageButtonClick();
    bool IsClosing() const { return closeRoutine_ != 0; }

private:
    // The three deal buttons: the interstitial gate, the menu message, the close, the event.
    void StartNextDeal(std::string_view message, std::string_view event);
    platform::Routine CloseAnim();
    platform::RoutineId closeRoutine_ = 0;
};

}  // namespace Tervalo
