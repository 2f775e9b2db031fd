#pragma once
#include "foundation/UIPopBoxView.h"

namespace Tervalo {

// The no-more-moves pop-up in the message box's style, offering only a new game (its OK button). Nothing in
// the game opens it.
class UINoMoreMoves : public UIPopBoxView {
public:
    static constexpr const char* kViewName = "UINoMoreMoves";
    std::string TypeName() const override { return kViewName; }
    // Called by UIPause::RegisterTemplateTypes.
    static void RegisterTemplateType();

    // The show's OK callback (the base's cancelCallback takes the other).
    Callback newGameCallback;

    static void Show(Callback okCallback, Callback cancelCallback);
    void Refresh() override;
    void OnOkClick() override;
    void OnCancelClick() override;
};

}  // namespace Tervalo
