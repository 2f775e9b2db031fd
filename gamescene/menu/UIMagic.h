#pragma once
#include "foundation/UIDialog.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

// A small dialog offering a magic wand for a rewarded video; refused, it sends the player to the retry
// dialog.
class UIMagic : public UIDialog {
public:
    static constexpr const char* kViewName = "UIMagic";
    std::string TypeName() const override { return kViewName; }

    platform::Handle<platform::SceneObject> cancelBtn, okBtn;

    void Init() override;
    void OnOkBtnClick();
    void OnCancelBtnClick();
    void HintFromAdRewardVideoCallback();
    platform::Routine MagicMoveCard();
};

}  // namespace Tervalo
