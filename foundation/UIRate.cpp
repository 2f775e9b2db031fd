#include "foundation/UIRate.h"

#include "foundation/UIManager.h"
#include "foundation/UIMessageBox.h"
#include "platform/device/StorePage.h"

namespace Tervalo {

void UIRate::Show(Callback okCallback, Callback cancelCallback) {
    if (auto* manager = QVSdk::UIManager::Instance())
        manager->Show(kViewName, UDMessageBox{{}, std::move(okCallback), std::move(cancelCallback)});
}

void UIRate::Refresh() {
    const auto* request = std::any_cast<UDMessageBox>(&data);
    if (!request) return;
    okCallback = request->okCallback;
    cancelCallback = request->cancelCallback;
}

void UIRate::OnOkClick() {
    // The rating service sits above the screen bases; it opens the same page (RateManager::ShowRate).
    platform::StorePage::OpenStorePage();
    RunThenClose(okCallback, false);
}

}  // namespace Tervalo
