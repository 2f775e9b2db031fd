#pragma once
#include "foundation/UIDialog.h"
#include "foundation/UILoadSceneAni.h"
#include "gamescene/dialogs/UIQuitCardGameLostDogFoodUIData.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
class SkeletonAnimation;
}  // namespace platform

namespace Tervalo {

// Asks on the home page whether to go on with the unfinished deal: yes opens it behind the curtain, no
// withdraws the offer (after the lost-food warning when the deal holds food).
class UIContinueTheGame : public UIDialog {
public:
    static constexpr const char* kViewName = "UIContinueTheGame";
    // Called by UIHomePage::RegisterTemplateTypes.
    static void RegisterTemplateType();
    static constexpr const char* kWarningName = "UIQuitCardGameLostDogFood";
    std::string TypeName() const override { return kViewName; }

    platform::Handle<platform::SceneObject> closeBtn, cancelBtn, okBtn;
    platform::Handle<platform::SkeletonAnimation> dogSpine;
    UIQuitCardGameLostDogFoodUIData uiQuitData;
    UILoadSceneAni::UILoadSceneAniData loadData;

    void Init() override;
    void Refresh() override;
    void OKBtnClick();
    void CloseBtnClick();
    void CloseBtnAction();
};

}  // namespace Tervalo
