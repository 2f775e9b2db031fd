/*
 * Connects a backpack cell to its template and its tap: the registered loader fills the handles,
 * Awake hooks the button, and a tap hands the cell's id to selectedCallback. The tap itself
 * selects nothing; the frame changes when SetSelected is called.
 */
#include "petrooms/UIBackpackItem.h"

#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tervalo {

void UIBackpackItem::RegisterTemplateType() {
    using platform::ComponentRegistry;
    // A name already registered is left alone, so repeated calls are harmless.
    if (ComponentRegistry::Find("UIBackpackItem")) return;
    ComponentRegistry::Register<UIBackpackItem>(
        "UIBackpackItem",
        [](UIBackpackItem& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("selectedButton", c.selectedButton);
            f.Obj("selectedImage", c.selectedImage);
            f.Comp("bgImage", c.bgImage);
            f.Comp("numberText", c.numberText);
            f.Obj("red", c.red);
        });
}

void UIBackpackItem::Awake() {
    QVSdk::UIButtonTools::AddClick(selectedButton.get(), [this] { OnSelectedButtonClick(); });
}

// Keeps the flag and the frame in step; SetSelectedImageActive alone moves the frame and leaves
// GetSelected as it was.
void UIBackpackItem::SetSelected(bool value) {
    selected = value;
    SetSelectedImageActive(value);
}

void UIBackpackItem::SetSelectedImageActive(bool value) {
    if (auto* frame = selectedImage.get()) frame->SetActive(value);
}

void UIBackpackItem::SetRed(bool isvalue) {
    if (auto* o = red.get()) o->SetActive(isvalue);
}

void UIBackpackItem::OnSelectedButtonClick() {
    if (!selectedCallback) return;
    selectedCallback(id);
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
}

}  // namespace Tervalo
