#include "daily/UIMedalTipBox.h"

#include "daily/HandleTools.h"
#include "daily/TemplateRefs.h"
#include "foundation/ArabicTextTools.h"
#include "platform/anim/Animation.h"
#include "platform/anim/MotionComponents.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tervalo {
namespace {
using namespace TemplateRefs;

const bool kTemplateTypeRegistered = [] {
    platform::RegisterMotionComponents();
    platform::ComponentRegistry::Register<UIMedalTipBox>(
        UIMedalTipBox::kTypeName,
        [](UIMedalTipBox& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            c.medalImage = Ref<platform::Image>(j, "medalImage", ctx);
            c.progressText = Ref<platform::Text>(j, "progressText", ctx);
            c.stateText = Ref<platform::Text>(j, "stateText", ctx);
            c.ani = Ref<platform::Animation>(j, "ani", ctx);
        });
    return true;
}();
}  // namespace

void UIMedalTipBox::Show(const std::string& state, const std::string& progress, bool isSolved) {
    HandleTools::SetText(progressText, progress);
    if (auto* t = stateText.get()) {
        t->SetText(state);
        ArabicTextTools::FixArabicText(t, false, false, false);
        t->SetText((isSolved ? kSolvedColor : kUnsolvedColor) + t->text() + "</color>");
    }
    gameObject().SetActive(true);
    if (auto* a = ani.get()) {
        a->Rewind();
        a->Play(kOpenClip);
    }
}

void UIMedalTipBox::Hide() {
    gameObject().SetActive(false);
    if (auto* a = ani.get()) {
        a->Rewind();
        a->Play(kCloseClip);
    }
}

}  // namespace Tervalo
