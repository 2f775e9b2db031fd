#pragma once
#include "petrooms/UIStandInPage.h"

namespace Tervalo {

// The dog-food collection, until its screen is built: a title, a line and a close button.
class UIDogFoodCollection : public UIStandInPage {
public:
    static constexpr const char* kViewName = "UIDogFoodCollection";
    std::string TypeName() const override { return kViewName; }
};

}  // namespace Tervalo
