#pragma once
#include "foundation/UIView.h"
#include "platform/math/Math.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace platform {
class Image;
class SceneObject;
}  // namespace platform

namespace Tervalo {

// A dialog that slides in from the left over a mask darkening to 0.7 and hides the screens below it.
// Its close button is "Panel/TopBar/CloseButton".
class UIDialog : public QVSdk::UIView {
public:
    static constexpr float kMaskAlpha = 0.7f;
    static constexpr platform::Vec2 kLandscapePanelSize{1150, 650};

    platform::Handle<platform::Image> uiMaskImg;
    platform::Handle<platform::SceneObject> uiMask;
    platform::Handle<platform::SceneObject> uiPanel;
    float moveDuration = 0.3f;

    QVSdk::UIType GetUIType() const override { return QVSdk::UIType::Normal; }
    QVSdk::UIMode GetUIMode() const override { return QVSdk::UIMode::HideOther; }
    void Init() override;
    void Layout() override;
    void Active() override;
    void Hide() override;

    virtual void OnClose() {}
    virtual void OnActiveAnimComplete();
    virtual void OnHideAnimComplete();

    void AddCloseEvent();
    void OnCloseButtonClick() { Hide(); }
    void MoveInAnim();
    void MoveOutAnim();

private:
    void KillMoves();
    // The Panel as its template lays it out for portrait, restored after a turn back from landscape.
    platform::Vec3 portraitPanelPosition_{};
    platform::Vec2 portraitPanelSize_{};
    bool hasPortraitPanel_ = false;
    platform::TweenId moveTween_ = 0;
    platform::TweenId fadeTween_ = 0;
};

}  // namespace Tervalo
