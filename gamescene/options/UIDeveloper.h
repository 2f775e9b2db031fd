#pragma once
#include <string>

#include "foundation/UIDialog.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
class Text;
}  // namespace platform

namespace Tervalo {

class ToggleGroupExtension;

// The developers' panel: the deal on the table and three stored switches that nothing else reads. Only the
// options screen opens it, and only with --developer.
class UIDeveloper : public UIDialog {
public:
    static constexpr const char* kViewName = "UIDeveloper";
    std::string TypeName() const override { return kViewName; }
    // Called by UIOption::RegisterTemplateTypes.
    static void RegisterTemplateType();

    platform::Handle<platform::Text> playInfoText;
    platform::Handle<ToggleGroupExtension> winToggle, moveCardToggle, playCardToggle;
    platform::Handle<platform::SceneObject> autoPlayCell, autoPlayButton;

    // The information line for the deal logic's state.
    static std::string PlayInfo();

    void Init() override;
    void Refresh() override;

    void OnWinChanged(int index);
    void OnMoveCardChanged(int index);
    void OnPlayCardChanged(int index);
    void OnSolveClick();
};

}  // namespace Tervalo
