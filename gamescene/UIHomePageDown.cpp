/*
 * Shows and hides a hint bubble by switching its own scene object on and off, after writing the
 * line chosen by the type.
 */
#include "gamescene/UIHomePageDown.h"

#include "daily/TemplateRefs.h"
#include "foundation/LocalizationManager.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace Tervalo {

void UIHomePageDown::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIHomePageDown>(
        UIHomePageDown::kTypeName,
        [](UIHomePageDown& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            c.popText = TemplateRefs::Ref<platform::Text>(j, "popText", ctx);
        });
}

void UIHomePageDown::ShowPop(int type) {
    // The unlock count goes to both lines, though the choice depends on the type alone; without a
    // text object the bubble still appears, its line unchanged.
    if (auto* t = popText.get())
        t->SetText(LocalizationManager::Localize(
            type == 0 ? "tobrin_Complete game unlocks." : "tobrin_Resource downloading...", kUnlockWins));
    gameObject().SetActive(true);
}

void UIHomePageDown::ClosePop() {
    gameObject().SetActive(false);
}

}  // namespace Tervalo
