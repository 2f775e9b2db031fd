#pragma once
#include "foundation/UIView.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace Tervalo {

// A panel that slides in from the left over 0.3 s without darkening, and out to the right before it hides.
class UIViewLeftToRightInAnim : public QVSdk::UIView {
public:
    static constexpr float kMoveDuration = 0.3f;

    platform::Handle<platform::SceneObject> uiMask;
    platform::Handle<platform::SceneObject> uiPanel;

    void Init() override;
    void Active() override;
    void Hide() override;

    virtual void MoveInAnim();
    virtual void MoveOutAnim();
    virtual void OnActiveAnimComplete();
    virtual void OnHideAnimComplete();

protected:
    void SetMaskActive(bool on);

private:
    platform::TweenId moveTween_ = 0;
};

}  // namespace Tervalo
