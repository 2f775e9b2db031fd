#pragma once
#include "petrooms/PetHelpPage.h"

namespace Tervalo {

// The card-style shop's help page: styles are bought with coins, then put in use.
class UITobrinBuyCardStyleHelp : public PetHelpPage {
public:
    static constexpr const char* kViewName = "UITobrinBuyCardStyleHelp";
    std::string TypeName() const override { return kViewName; }
};

}  // namespace Tervalo
