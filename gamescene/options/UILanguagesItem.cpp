/*
 * Runs one language cell: a tap plays the button sound and hands the cell's id to the picker,
 * which answers through SetSelected.
 */
#include "gamescene/options/UILanguagesItem.h"

#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace Tervalo {

void UILanguagesItem::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UILanguagesItem>(
        UILanguagesItem::kTypeName,
        [](UILanguagesItem& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("titleText", c.titleText);
            f.Obj("selectedImage", c.selectedImage);
            f.Obj("button", c.button);
        });
}

// A cell without a button of its own takes taps on its whole object. The handler reads id and
// selectedCallback at tap time, so the picker can fill them in after the tap is bound.
void UILanguagesItem::Awake() {
    QVSdk::UIButtonTools::AddClick(button ? button.get() : &gameObject(),
                                   [this] { OnSelectedButtonClick(); });
}

void UILanguagesItem::OnSelectedButtonClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    if (selectedCallback) selectedCallback(id);
}

// The title colour changes together with the mark, and a missing part is skipped without affecting
// the other.
void UILanguagesItem::SetSelectedImageActive(bool value) {
    if (auto* mark = selectedImage.get()) mark->SetActive(value);
    if (auto* title = titleText.get()) title->color = value ? selectColor : unSelectColor;
}

void UILanguagesItem::SetSelected(bool value) {
    selected = value;
    SetSelectedImageActive(value);
}

}  // namespace Tervalo
