#include "daily/UIGetCrown.h"

#include "daily/TemplateRefs.h"
#include "platform/anim/Animation.h"
#include "platform/anim/MotionComponents.h"
#include "platform/templates/ComponentRegistry.h"

namespace Tervalo {
namespace {
const bool kTemplateTypeRegistered = [] {
    platform::RegisterMotionComponents();
    platform::ComponentRegistry::Register<UIGetCrown>(
        UIGetCrown::kTypeName,
        [](UIGetCrown& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            c.ani = TemplateRefs::Ref<platform::Animation>(j, "ani", ctx);
        });
    return true;
}();
}  // namespace

void UIGetCrown::Show() {
    gameObject().SetActive(true);
    if (auto* a = ani.get()) {
        a->Rewind();
        a->Play();
    }
}

void UIGetCrown::Hide() {
    gameObject().SetActive(false);
}

}  // namespace Tervalo
