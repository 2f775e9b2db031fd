#pragma once
#include "petrooms/PetHelpPage.h"

// The dog-food ladder's help page: food found on cards climbs the ladder.
class UIDogFoodCollectionHelp : public Tervalo::PetHelpPage {
public:
    static constexpr const char* kViewName = "UIDogFoodCollectionHelp";
    std::string TypeName() const override { return kViewName; }
};
