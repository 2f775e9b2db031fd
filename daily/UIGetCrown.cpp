/*
 * Shows and hides the crown pop-up, replaying its animation at each show.
 */
#include "daily/UIGetCrown.h"

#include "foundation/TemplateRefs.h"
#include "platform/anim/Animation.h"
#include "platform/templates/ComponentRegistry.h"

namespace Tervalo {
void UIGetCrown::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIGetCrown>(
        UIGetCrown::kTypeName,
        [](UIGetCrown& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("ani", c.ani);
        });
}

void UIGetCrown::Show() {
    gameObject().SetActive(true);
    if (auto* a = ani.get()) {
        // Rewinding first makes a repeated Show start from the first frame; the object is
        // activated before that so the animation can run.
        a->Rewind();
        a->Play();
    }
}

void UIGetCrown::Hide() {
    gameObject().SetActive(false);
}

}  // namespace Tervalo
