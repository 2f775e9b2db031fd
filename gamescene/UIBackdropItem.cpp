/*
 * Passes a tap on the item to its callback together with the item's id; the tap itself leaves the
 * selection alone, which changes through SetSelected.
 */
#include "gamescene/UIBackdropItem.h"

#include "foundation/UIButtonTools.h"
#include "platform/scene/SceneObject.h"

namespace Tervalo {

void UIBackdropItem::AddListener() {
    QVSdk::UIButtonTools::AddClick(selectedButton.get(), [this] { OnSelectedButtonClick(); });
}

void UIBackdropItem::OnSelectedButtonClick() {
    if (selectedCallback) selectedCallback(id);
}

// Keeps the flag and the mark in step, whereas SetSelectedImageActive moves the mark alone.
void UIBackdropItem::SetSelected(bool value) {
    selected = value;
    SetSelectedImageActive(value);
}

void UIBackdropItem::SetSelectedImageActive(bool value) {
    if (auto* mark = selectedImage.get()) mark->SetActive(value);
}

}  // namespace Tervalo
