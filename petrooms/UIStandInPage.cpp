/*
 * Binds the close button and the mask to one handler, which plays the click sound and hides the
 * view; the base Init runs before the clicks are bound.
 */
#include "petrooms/UIStandInPage.h"

#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/UIButtonTools.h"
#include "platform/scene/SceneObject.h"

namespace Tervalo {

void UIStandInPage::Init() {
    UIView::Init();
    QVSdk::UIButtonTools::AddClick(gameObject().Find("Panel/CloseButton"), [this] { OnCloseBtnClick(); });
    QVSdk::UIButtonTools::AddClick(gameObject().Find("Mask"), [this] { OnCloseBtnClick(); });
}

void UIStandInPage::OnCloseBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
}

}  // namespace Tervalo
