#pragma once
#include "petrooms/UIStandInPage.h"

namespace Tervalo {

// The card-style shop, until its screen is built: a title, a line and a close button.
class UITobrinCardStyle : public UIStandInPage {
public:
    static constexpr const char* kViewName = "UITobrinCardStyle";
    std::string TypeName() const override { return kViewName; }
};

}  // namespace Tervalo
