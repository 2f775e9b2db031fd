/*
 * Slides a dialog in from the left and out to the right while its mask fades. Init takes handles
 * to the mask and panel and stores the panel's portrait layout, which Layout needs later; Active
 * starts the way in and Hide the way out. Both ways share moveTween_ and fadeTween_, so each first
 * kills what is still running. The dialog counts as closed only when the move out ends and
 * OnHideAnimComplete runs.
 */
#include "foundation/UIDialog.h"

#include "foundation/GameTableSize.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/UIButtonTools.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/RectTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo {

using platform::RectTransform;

void UIDialog::Init() {
    UIView::Init();
    if (auto* mask = gameObject().Find("Mask")) {
        uiMask = mask->handle();
        if (auto* image = mask->GetComponent<platform::Image>())
            uiMaskImg = image->handleAs<platform::Image>();
    }
    if (auto* panel = gameObject().Find("Panel")) {
        uiPanel = panel->handle();
        auto& rect = RectTransform::Of(*panel);
        // Read here, before Layout can write the landscape position and size over them.
        portraitPanelPosition_ = rect.localPosition();
        portraitPanelSize_ = rect.sizeDelta();
        hasPortraitPanel_ = true;
    }
    AddCloseEvent();
    SetupMask(static_cast<float>(GameTableSize::GetMaxReferenceScreenSzie()));
}

void UIDialog::AddCloseEvent() {
    platform::SceneObject* topBar = gameObject().Find("Panel/TopBar");
    if (!topBar) return;
    // Find gives null in a template without the button; AddClick then binds nothing, and the
    // dialog has to be closed from code.
    QVSdk::UIButtonTools::AddClick(topBar->Find("CloseButton"), [this] { OnCloseButtonClick(); });
}

void UIDialog::Layout() {
    platform::SceneObject* panel = uiPanel.get();
    if (!panel) return;
    auto& rect = RectTransform::Of(*panel);
    if (isLandscape) {
        rect.SetLocalPosition({0, 0, 0});
        rect.SetSizeDelta(kLandscapePanelSize);
    } else if (hasPortraitPanel_) {
        // Back to the template's portrait layout, so a turn back from landscape leaves no landscape panel.
        rect.SetLocalPosition(portraitPanelPosition_);
        rect.SetSizeDelta(portraitPanelSize_);
    }
}

void UIDialog::Active() {
    UIView::Active();
    MoveInAnim();
}

void UIDialog::Hide() {
    // OnClose runs at the start of the closing move, while the dialog is still visible and
    // isActived not yet cleared.
    OnClose();
    MoveOutAnim();
}

void UIDialog::KillMoves() {
    platform::Tweens::Kill(moveTween_);
    platform::Tweens::Kill(fadeTween_);
    moveTween_ = fadeTween_ = 0;
}

void UIDialog::MoveInAnim() {
    // A show during a close starts over: the close's end must never hide this show.
    KillMoves();
    const float width = static_cast<float>(GameTableSize::GetGameTableWidth(isLandscape));
    if (auto* mask = uiMask.get()) mask->SetActive(true);
    if (auto* image = uiMaskImg.get()) image->SetAlpha(0);
    auto& rect = RectTransform::Of(gameObject());
    // One table width to the left of its place: with a width of 1000 the dialog runs from x =
    // -1000 to 0, and MoveOutAnim takes it on to 1000.
    rect.SetLocalPosition({-width, 0, 1});
    moveTween_ = platform::Tweens::MoveLocalX(rect, 0, moveDuration)
                     .SetLink(gameObject().handle())
                     .OnComplete([this] {
                         moveTween_ = 0;
                         OnActiveAnimComplete();
                     })
                     .id();
    if (auto* image = uiMaskImg.get())
        fadeTween_ =
            platform::Tweens::Fade(*image, kMaskAlpha, moveDuration).SetLink(gameObject().handle()).id();
}

void UIDialog::MoveOutAnim() {
    KillMoves();
    const float width = static_cast<float>(GameTableSize::GetGameTableWidth(isLandscape));
    auto& rect = RectTransform::Of(gameObject());
    moveTween_ = platform::Tweens::MoveLocalX(rect, width, moveDuration)
                     .SetLink(gameObject().handle())
                     .OnComplete([this] {
                         moveTween_ = 0;
                         OnHideAnimComplete();
                     })
                     .id();
    if (auto* image = uiMaskImg.get())
        fadeTween_ = platform::Tweens::Fade(*image, 0, moveDuration).SetLink(gameObject().handle()).id();
}

void UIDialog::OnActiveAnimComplete() {
    SoundManager::Instance().PlaySound(SoundRes::main_menu_slide_in);
}

void UIDialog::OnHideAnimComplete() {
    if (auto* mask = uiMask.get()) mask->SetActive(false);
    SoundManager::Instance().PlaySound(SoundRes::main_menu_slide_out);
    // Switched off here and not in Hide, since an inactive dialog could not be seen sliding out;
    // until isActived is cleared the manager treats the dialog as open.
    gameObject().SetActive(false);
    isActived = false;
}

}  // namespace Tervalo
