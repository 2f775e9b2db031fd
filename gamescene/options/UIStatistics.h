#pragma once
#include <array>
#include <string>

#include "foundation/UIView.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
class Text;
class Toggle;
}  // namespace platform

namespace Tervalo {

class DataStatistics;
struct SuitStatistics;

// The statistics of the two draw modes on two tab pages, with a reset after a confirmation.
class UIStatistics : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UIStatistics";
    std::string TypeName() const override { return kViewName; }
    // Called by UIOption::RegisterTemplateTypes.
    static void RegisterTemplateType();

    using Text = platform::Handle<platform::Text>;
    using Obj = platform::Handle<platform::SceneObject>;
    Obj gridTrans;
    Obj resetButton;
    DataStatistics* statistics = nullptr;
    Text gameTimeText_1, winText_1, continuousWinText_1, winRateText_1, bestStepText_1, bestTimeText_1,
        bestScoreText_1;
    Text gameTimeText_3, winText_3, continuousWinText_3, winRateText_3, bestStepText_3, bestTimeText_3,
        bestScoreText_3;
    platform::Handle<platform::Toggle> oneCardToggle, threeCardToggle;
    Obj oneCardToggleTxtOnGo, threeCardToggleTxtOnGo, oneCardToggleTxtOffGo, threeCardToggleTxtOffGo;
    Obj oneGo, threeGo;
    Obj closeBtn;
    bool isStartGame = true;

    QVSdk::UIMode GetUIMode() const override { return QVSdk::UIMode::None; }
    void Init() override;
    void Refresh() override;

    void OnResetClick();
    void OnOneValueChanged(bool value);
    void OnThreeValueChanged(bool value);
    void OnCloseBtnClick();
    void SetDraw_1(const SuitStatistics& data);
    void SetDraw_3(const SuitStatistics& data);

private:
    // played, won, streak, win rate, best steps, best time, best score
    static void FillPage(const SuitStatistics& data, const std::array<Text, 7>& texts);
};

}  // namespace Tervalo
