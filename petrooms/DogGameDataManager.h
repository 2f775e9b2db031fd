#pragma once
#include "foundation/SingletonComponent.h"
#include "petrooms/TobrinFoodDataController.h"

namespace Tervalo {

// The pet game's data manager. So far what the card table feeds: the dog food of the deal and the per-deal
// dog-tap prize allowance.
class DogGameDataManager : public SingletonComponent<DogGameDataManager> {
public:
    static constexpr const char* kObjectName = "DogGameDataManager";
    static constexpr int DEAL_DOG_PRIZES = 3;

    void ResetOneCardGameTriggerDogGetPropertyNumber() {
        oneCardGameTriggerDogGetPropertyNumber = DEAL_DOG_PRIZES;
    }

    TobrinFoodDataController tobrinFoodDataController;
    int oneCardGameTriggerDogGetPropertyNumber = DEAL_DOG_PRIZES;
};

}  // namespace Tervalo
