#pragma once
#include "foundation/UILoadSceneAni.h"
#include "foundation/UIView.h"
#include "gamescene/dialogs/UIGameRuleData.h"
#include "platform/scene/Handle.h"

class PageView;
namespace platform {
class Image;
class SceneObject;
}  // namespace platform

namespace Tervalo {

// The rules of the game as five swipeable pages, in a portrait and a landscape panel, with a Play button,
// an OK button or neither, by who opened it.
class UIGameRule : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UIGameRule";
    std::string TypeName() const override { return kViewName; }
    // Called by UIHomePage::RegisterTemplateTypes.
    static void RegisterTemplateType();

    // 0 (or no data) Play, 1 OK, 2 neither; anything else Play. One type with the options' request.
    using UIGameRuleData = Tervalo::UIGameRuleData;

    platform::Handle<platform::SceneObject> pBackBtn, lBackBtn, playBtn, yesBtn, uiPPanel, uiLPanel;
    platform::Handle<platform::Image> uiMask;
    const float moveDuration = 0.3f;
    platform::Handle<PageView> pageView;
    platform::Handle<platform::SceneObject> contentTr;
    UILoadSceneAni::UILoadSceneAniData loadData;

    void Init() override;
    void Refresh() override;
    void Layout() override;
    void Active() override;
    void MoveInComplete() {}
    void MoveOutComplete() { Hide(); }

    void OnPageChanged(int page);
    void BackBtnClick();
    void OnPlayBtnClick();
    void YesBtnClick();
    void MoveInAnim();
    void MoveOutAnim();

private:
    void FitPages();
};

}  // namespace Tervalo
