/*
 * Fills a tip bubble with a progress text and a coloured state text, and starts its opening or
 * closing clip from the beginning. A missing state text or animation is skipped, and the bubble is
 * still shown or hidden.
 */
#include "daily/UIMedalTipBox.h"

#include "foundation/ArabicTextTools.h"
#include "foundation/HandleTools.h"
#include "foundation/TemplateRefs.h"
#include "platform/anim/Animation.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tervalo {

void UIMedalTipBox::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIMedalTipBox>(
        UIMedalTipBox::kTypeName,
        [](UIMedalTipBox& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("medalImage", c.medalImage);
            f.Comp("progressText", c.progressText);
            f.Comp("stateText", c.stateText);
            f.Comp("ani", c.ani);
        });
}

void UIMedalTipBox::Show(const std::string& state, const std::string& progress, bool isSolved) {
    HandleTools::SetText(progressText, progress);
    if (auto* t = stateText.get()) {
        t->SetText(state);
        // The fix works on the bare text, and the colour tags are put round its result afterwards,
        // so the markup itself does not pass through it.
        ArabicTextTools::FixArabicText(t, false, false, false);
        t->SetText((isSolved ? kSolvedColor : kUnsolvedColor) + t->text() + "</color>");
    }
    // Activated before Play, so the clip starts on a visible bubble.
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
