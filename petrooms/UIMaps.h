#pragma once
#include "petrooms/UIStandInPage.h"

namespace Tervalo {

// The pet-world map, until its screen is built: a title, a line and a close button.
class UIMaps : public UIStandInPage {
public:
    static constexpr const char* kViewName = "UIMaps";
    std::string TypeName() const override { return kViewName; }
};

}  // namespace Tervalo
