/*
 * Reads the two close buttons from the template and ties both to one hide action.
 */
#include "petrooms/PetHelpPage.h"

#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"

namespace Tervalo {

void PetHelpPage::ReadButtons(PetHelpPage& c, const platform::Json& j, const platform::TemplateContext& ctx) {
    const TemplateRefs::Fields f(j, ctx);
    f.Obj("closeBtn0", c.closeBtn0);
    f.Obj("closeBtn1", c.closeBtn1);
}

void PetHelpPage::Init() {
    UIViewScaleZeroOneInAnim::Init();
    // The click holds a handle instead of this, so a click that outlives the page finds nothing
    // and does nothing.
    auto hide = [self = handleAs<PetHelpPage>()] {
        if (auto* page = self.get()) page->Hide();
    };
    QVSdk::UIButtonTools::AddClick(closeBtn0.get(), hide);
    QVSdk::UIButtonTools::AddClick(closeBtn1.get(), hide);
}

}  // namespace Tervalo
