/*
 * Fills and toggles a small hint frame. ShowPop picks the text by kind and makes the frame visible
 * until ClosePop is called; it has no timer, so the caller decides how long a hint stays.
 */
#include "gamescene/home/UIHomePageDown.h"

#include "foundation/LocalizationManager.h"
#include "foundation/TemplateRefs.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace Tervalo {

namespace {
// Both hints name the number of games or seconds they speak of.
constexpr int kHintNumber = 5;
}  // namespace

void UIHomePageDown::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIHomePageDown>(
        UIHomePageDown::kTypeName,
        [](UIHomePageDown& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            // The daily screen's hint frame is the text alone.
            f.Obj("PopFrame", c.PopFrame, TemplateRefs::Optional);
            f.Comp("popText", c.popText);
        });
}

void UIHomePageDown::ShowPop(int type) {
    const char* key = type == 0 ? "tobrin_Complete game unlocks." : "tobrin_Resource downloading...";
    if (auto* text = popText.get()) text->SetText(LocalizationManager::Localize(key, kHintNumber));
    Frame().SetActive(true);
}

void UIHomePageDown::ClosePop() {
    Frame().SetActive(false);
}

// Gives ShowPop and ClosePop the same object to switch. Without a PopFrame that is the component's
// own object, so the whole object is hidden with the hint.
platform::SceneObject& UIHomePageDown::Frame() {
    if (auto* frame = PopFrame.get()) return *frame;
    return gameObject();
}

// Sets the text for kind 0 and leaves the frame's visibility alone.
void UIHomePageDown::Localize() {
    if (auto* text = popText.get())
        text->SetText(LocalizationManager::Localize("tobrin_Complete game unlocks.", kHintNumber));
}

}  // namespace Tervalo
