/*
 * Passes a tap on a backdrop tile to the owning picker and shows or hides the tile's mark. A tap
 * does not mark the tile itself: the picker decides and calls SetSelected back.
 */
#include "gamescene/options/UIBackdropItem.h"

#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Image.h"

namespace Tervalo {

void UIBackdropItem::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIBackdropItem>(
        UIBackdropItem::kTypeName,
        [](UIBackdropItem& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("selectedButton", c.selectedButton);
            f.Obj("selectedImage", c.selectedImage);
            f.Comp("bgImage", c.bgImage);
        });
}

// The click handler reads id and selectedCallback only when tapped, so later changes to either
// take effect without binding again.
void UIBackdropItem::AddListener() {
    QVSdk::UIButtonTools::AddClick(selectedButton.get(), [this] { OnSelectedButtonClick(); });
}

void UIBackdropItem::OnSelectedButtonClick() {
    if (selectedCallback) selectedCallback(id);
}

// Keeps the flag and the visible mark in step; calling SetSelectedImageActive alone would leave
// GetSelected with the old answer.
void UIBackdropItem::SetSelected(bool value) {
    selected = value;
    SetSelectedImageActive(value);
}

void UIBackdropItem::SetSelectedImageActive(bool value) {
    if (auto* mark = selectedImage.get()) mark->SetActive(value);
}

}  // namespace Tervalo
