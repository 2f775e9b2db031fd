#pragma once
#include <optional>
#include <string>
#include <vector>

#include "foundation/UIView.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
class Text;
class Toggle;
}  // namespace platform

namespace Tervalo {

struct ScroeTime;

// The best results of each draw mode on two tab pages: a row per result with its rank, score, date and
// time of day. The rows are the template's children of the two row containers.
class UIScore : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UIScore";
    std::string TypeName() const override { return kViewName; }
    // Called by UIOption::RegisterTemplateTypes.
    static void RegisterTemplateType();

    using Text = platform::Handle<platform::Text>;
    using Obj = platform::Handle<platform::SceneObject>;
    Obj closeBtn, closeBtn1;
    platform::Handle<platform::Toggle> toggle_1, toggle_3;
    Obj toggleSelectTxtGo_1, toggleSelectTxtGo_1_Off, toggleSelectTxtGo_3, toggleSelectTxtGo_3_Off;
    Obj go_1, go_3;
    std::vector<Text> scroeArrText_1, dateTimeArrText_1, timeArrText_1;
    std::vector<Text> scroeArrText_3, dateTimeArrText_3, timeArrText_3;
    bool isStartGame = true;
    Obj scoreOneParent, scoreThreeParent;

    void Init() override;
    void Refresh() override;
    void OnViewEnable() override;

    void InitTexts();
    void OnCloseBtnClick();
    void OnValueChanged_1(bool value);
    void OnValueChanged_3(bool value);

private:
    static void FillRows(const std::optional<std::vector<ScroeTime>>& list, const std::vector<Text>& scores,
                         const std::vector<Text>& dates, const std::vector<Text>& times);
};

}  // namespace Tervalo
