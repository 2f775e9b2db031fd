/*
 * Slides a whole screen in from the left when shown and out to the right when hidden. Active
 * starts the first slide and Hide the second; both share moveTween_, so starting one ends the
 * other. The mask is off during a slide and comes on when the screen has arrived. The base hide
 * waits for the end of the slide-out, so isActived stays true and the hide callback does not run
 * until then.
 */
#include "foundation/UIViewLeftToRightInAnim.h"

#include "foundation/GameTableSize.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/RectTweens.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo {

void UIViewLeftToRightInAnim::Init() {
    UIView::Init();
    if (auto* mask = gameObject().Find("Mask")) uiMask = mask->handle();
    if (auto* panel = gameObject().Find("Panel")) uiPanel = panel->handle();
}

void UIViewLeftToRightInAnim::SetMaskActive(bool on) {
    if (auto* mask = uiMask.get()) mask->SetActive(on);
}

void UIViewLeftToRightInAnim::Active() {
    UIView::Active();
    MoveInAnim();
}

void UIViewLeftToRightInAnim::Hide() {
    MoveOutAnim();
}

void UIViewLeftToRightInAnim::MoveInAnim() {
    // A show during the slide-out starts over, so the slide-out's end never hides this show.
    platform::Tweens::Kill(moveTween_);
    SetMaskActive(false);
    const float width = static_cast<float>(GameTableSize::GetGameTableWidth(isLandscape));
    auto& rect = platform::RectTransform::Of(gameObject());
    // Starts one table width to the left: with a width of 1080, x runs from -1080 to 0 here and
    // from 0 to 1080 on the way out.
    rect.SetLocalPosition({-width, 0, 1});
    moveTween_ = platform::Tweens::MoveLocalX(rect, 0, kMoveDuration)
                     .SetLink(gameObject().handle())
                     .OnComplete([this] {
                         moveTween_ = 0;
                         OnActiveAnimComplete();
                     })
                     .id();
}

void UIViewLeftToRightInAnim::MoveOutAnim() {
    platform::Tweens::Kill(moveTween_);
    SetMaskActive(false);
    const float width = static_cast<float>(GameTableSize::GetGameTableWidth(isLandscape));
    auto& rect = platform::RectTransform::Of(gameObject());
    // No start position is set, so a hide during the slide-in goes on from where the screen is.
    moveTween_ = platform::Tweens::MoveLocalX(rect, width, kMoveDuration)
                     .SetLink(gameObject().handle())
                     .OnComplete([this] {
                         moveTween_ = 0;
                         OnHideAnimComplete();
                     })
                     .id();
}

void UIViewLeftToRightInAnim::OnActiveAnimComplete() {
    SetMaskActive(true);
    SoundManager::Instance().PlaySound(SoundRes::main_menu_slide_in);
}

void UIViewLeftToRightInAnim::OnHideAnimComplete() {
    SoundManager::Instance().PlaySound(SoundRes::main_menu_slide_out);
    // The base version is named on purpose: the virtual Hide would start another slide-out.
    UIView::Hide();
}

}  // namespace Tervalo
