#pragma once
#include "foundation/UIView.h"

namespace Tervalo {

// A pet-world screen that is not built yet: its template shows a title, a line and a close button at
// "Panel/CloseButton" (and the mask), and the screen only closes.
class UIStandInPage : public QVSdk::UIView {
public:
    void Init() override;
    void OnCloseBtnClick();
};

}  // namespace Tervalo
