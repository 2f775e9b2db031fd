#pragma once
#include "foundation/UIView.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace Tervalo {

// A panel that pops in by growing from nothing over 0.3 s; it hides at once, without a sound.
class UIViewScaleZeroOneInAnim : public QVSdk::UIView {
public:
    static constexpr float kMoveDuration = 0.3f;

    platform::Handle<platform::SceneObject> uiMask;
    platform::Handle<platform::SceneObject> uiPanel;

    void Init() override;
    void Active() override;
    void Hide() override;

    virtual void MoveInAnim();
    virtual void OnActiveAnimComplete();

private:
    platform::TweenId scaleTween_ = 0;
};

}  // namespace Tervalo
