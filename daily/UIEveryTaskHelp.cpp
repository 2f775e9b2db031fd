/*
 * Binds both close buttons to one handler that hides the page, or does nothing once the page is
 * gone.
 */
#include "daily/UIEveryTaskHelp.h"

#include "foundation/UIButtonTools.h"

namespace Tervalo {
void UIEveryTaskHelp::Init() {
    UIViewScaleZeroOneInAnim::Init();
    auto hide = [self = handleAs<UIEveryTaskHelp>()] {
        if (auto* page = self.get()) page->Hide();
    };
    QVSdk::UIButtonTools::AddClick(closeBtn0.get(), hide);
    QVSdk::UIButtonTools::AddClick(closeBtn1.get(), hide);
}

}  // namespace Tervalo
