/*
 * Pops a screen's panel in by scaling it from 0 to 1 when shown. Active runs the base show first
 * and then the pop, whose end plays the sound; Hide stops the pop and closes the screen at once.
 * The mask stays outside the scaling, since only "Panel" is scaled.
 */
#include "foundation/UIViewScaleZeroOneInAnim.h"

#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/RectTweens.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo {

void UIViewScaleZeroOneInAnim::Init() {
    UIView::Init();
    if (auto* mask = gameObject().Find("Mask")) uiMask = mask->handle();
    if (auto* panel = gameObject().Find("Panel")) uiPanel = panel->handle();
}

void UIViewScaleZeroOneInAnim::Active() {
    UIView::Active();
    MoveInAnim();
}

void UIViewScaleZeroOneInAnim::Hide() {
    // A pop still running must not finish on a hidden screen.
    platform::Tweens::Kill(scaleTween_);
    scaleTween_ = 0;
    UIView::Hide();
}

void UIViewScaleZeroOneInAnim::MoveInAnim() {
    platform::Tweens::Kill(scaleTween_);
    if (auto* mask = uiMask.get()) mask->SetActive(true);
    platform::SceneObject* panel = uiPanel.get();
    if (!panel) {
        // With no panel there is nothing to scale, so the end step runs now and the sound still
        // plays.
        OnActiveAnimComplete();
        return;
    }
    auto& rect = platform::RectTransform::Of(*panel);
    rect.SetLocalScale({0, 0, 0});
    scaleTween_ = platform::Tweens::Scale(rect, 1.0f, kMoveDuration)
                      .SetLink(gameObject().handle())
                      .OnComplete([this] {
                          // Cleared before the hook, so the id no longer names a finished tween
                          // when a subclass's override runs.
                          scaleTween_ = 0;
                          OnActiveAnimComplete();
                      })
                      .id();
}

void UIViewScaleZeroOneInAnim::OnActiveAnimComplete() {
    if (auto* mask = uiMask.get()) mask->SetActive(true);
    SoundManager::Instance().PlaySound(SoundRes::main_menu_slide_in);
}

}  // namespace Tervalo
