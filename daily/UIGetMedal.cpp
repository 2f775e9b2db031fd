/*
 * Shows the medal pop-up with one picture of medalList chosen by index and replays its animation.
 */
#include "daily/UIGetMedal.h"

#include "foundation/HandleTools.h"
#include "foundation/TemplateRefs.h"
#include "platform/anim/Animation.h"
#include "platform/templates/ComponentRegistry.h"

namespace Tervalo {
void UIGetMedal::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIGetMedal>(
        UIGetMedal::kTypeName,
        [](UIGetMedal& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("ani", c.ani);
            f.Objs("medalList", c.medalList);
        });
}

void UIGetMedal::Show(int index) {
    gameObject().SetActive(true);
    // With three medals, index 1 shows the second and hides the others; an index outside the list
    // hides them all.
    for (size_t i = 0; i < medalList.size(); ++i)
        HandleTools::SetActive(medalList[i], static_cast<int>(i) == index);
    if (auto* a = ani.get()) {
        // Starts the clip over when Show is called again.
        a->Rewind();
        a->Play();
    }
}

void UIGetMedal::Hide() {
    gameObject().SetActive(false);
}

}  // namespace Tervalo
