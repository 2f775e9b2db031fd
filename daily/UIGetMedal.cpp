#include "daily/UIGetMedal.h"

#include "daily/HandleTools.h"
#include "daily/TemplateRefs.h"
#include "platform/anim/Animation.h"
#include "platform/anim/MotionComponents.h"
#include "platform/templates/ComponentRegistry.h"

namespace Tervalo {
namespace {
const bool kTemplateTypeRegistered = [] {
    platform::RegisterMotionComponents();
    platform::ComponentRegistry::Register<UIGetMedal>(
        UIGetMedal::kTypeName,
        [](UIGetMedal& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            c.ani = TemplateRefs::Ref<platform::Animation>(j, "ani", ctx);
            c.medalList = TemplateRefs::ObjectRefs(j, "medalList", ctx);
        });
    return true;
}();
}  // namespace

void UIGetMedal::Show(int index) {
    gameObject().SetActive(true);
    for (size_t i = 0; i < medalList.size(); ++i)
        HandleTools::SetActive(medalList[i], static_cast<int>(i) == index);
    if (auto* a = ani.get()) {
        a->Rewind();
        a->Play();
    }
}

void UIGetMedal::Hide() {
    gameObject().SetActive(false);
}

}  // namespace Tervalo
