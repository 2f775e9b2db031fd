#pragma once
#include "petrooms/UIStandInPage.h"

namespace Tervalo {

// The room list, until its screen is built: a title, a line and a close button.
class UIRoomList : public UIStandInPage {
public:
    static constexpr const char* kViewName = "UIRoomList";
    std::string TypeName() const override { return kViewName; }
};

}  // namespace Tervalo
