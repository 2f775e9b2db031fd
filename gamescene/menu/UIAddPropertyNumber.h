#pragma once
#include "foundation/UIDialog.h"
#include "gamescene/menu/UIAddPropertyNumber_GetAnimPanelData.h"
#include "platform/scene/Handle.h"
#include "profile/UIMenuRefreshAddPropertyData.h"

class ArtNumbers;
namespace platform {
class SceneObject;
class SkeletonAnimation;
class Text;
}  // namespace platform

namespace Tervalo {

// The offer of props for a rewarded video (2 wands, 2 hints or 5 undos). A watched video adds them to the
// inventory at once; the bar shows them when their icon has flown to its button.
class UIAddPropertyNumber : public UIDialog {
public:
    static constexpr const char* kViewName = "UIAddPropertyNumber";
    std::string TypeName() const override { return kViewName; }
    // Called by UIMenu::RegisterTemplateTypes.
    static void RegisterTemplateType();

    platform::Handle<platform::SceneObject> closeBtn, cancelBtn, okBtn;
    platform::Handle<platform::Text> contentText;
    platform::Handle<platform::SceneObject> magicPropertyGo, hintPropertyGo, undoPropertyGo;
    platform::Handle<platform::Text> magicNumberTxt, hintNumberTxt, undoNumberTxt;
    platform::Handle<ArtNumbers> magicArtNumber, hintArtNumber, undoArtNumber;
    platform::Handle<platform::SkeletonAnimation> dogSpine;
    // The opener's own payload (not a copy), or none.
    UIMenuRefreshAddPropertyData* uiData = nullptr;
    UIAddPropertyNumber_GetAnimPanelData animData;
    UIMenuRefreshAddPropertyData animCallBackData;

    void Init() override;
    void Refresh() override;
    void CloseBtnClick() { Hide(); }
    void OKBtnClick();
    void ShowAddAnim();
};

}  // namespace Tervalo
