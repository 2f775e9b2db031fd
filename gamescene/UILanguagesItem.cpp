/*
 * Plays the button sound on a tap and passes the language item's id to its callback; selection is
 * set separately and shows as a mark and a title colour.
 */
#include "gamescene/UILanguagesItem.h"

#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/UIButtonTools.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Tervalo {

void UILanguagesItem::Awake() {
    // An item without a button of its own takes the tap on its whole object.
    QVSdk::UIButtonTools::AddClick(button ? button.get() : &gameObject(),
                                   [this] { OnSelectedButtonClick(); });
}

void UILanguagesItem::OnSelectedButtonClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    if (selectedCallback) selectedCallback(id);
}

void UILanguagesItem::SetSelectedImageActive(bool value) {
    if (auto* mark = selectedImage.get()) mark->SetActive(value);
    // The mark and the title are independent, so an item lacking one still shows its state through
    // the other.
    if (auto* title = titleText.get()) title->color = value ? selectColor : unSelectColor;
}

void UILanguagesItem::SetSelected(bool value) {
    selected = value;
    SetSelectedImageActive(value);
}

}  // namespace Tervalo
