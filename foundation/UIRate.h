#pragma once
#include "foundation/Callback.h"
#include "foundation/UIPopBoxView.h"

namespace Tervalo {

// Asks the player to rate the app in the store. Shaped as the message box, with its text in the template;
// no mask button and no sounds.
class UIRate : public UIPopBoxView {
public:
    static constexpr const char* kViewName = "UIRate";
    std::string TypeName() const override { return kViewName; }

    static void Show(Callback okCallback, Callback cancelCallback);

    void Refresh() override;
    // The store page first, then the callback, then the close.
    void OnOkClick() override;
    void OnCancelClick() override { RunThenClose(cancelCallback, false); }
};

}  // namespace Tervalo
