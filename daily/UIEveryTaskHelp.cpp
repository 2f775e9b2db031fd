#include "daily/UIEveryTaskHelp.h"

#include "daily/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "platform/templates/ComponentRegistry.h"

namespace Tervalo {
namespace {
const bool kTemplateTypeRegistered = [] {
    platform::ComponentRegistry::Register<UIEveryTaskHelp>(
        UIEveryTaskHelp::kViewName,
        [](UIEveryTaskHelp& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            c.closeBtn0 = TemplateRefs::ObjectRef(j, "closeBtn0", ctx);
            c.closeBtn1 = TemplateRefs::ObjectRef(j, "closeBtn1", ctx);
        });
    return true;
}();
}  // namespace

void UIEveryTaskHelp::Init() {
    UIViewScaleZeroOneInAnim::Init();
    auto hide = [self = handleAs<UIEveryTaskHelp>()] {
        if (auto* page = self.get()) page->Hide();
    };
    QVSdk::UIButtonTools::AddClick(closeBtn0.get(), hide);
    QVSdk::UIButtonTools::AddClick(closeBtn1.get(), hide);
}

}  // namespace Tervalo
