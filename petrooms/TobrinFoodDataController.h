#pragma once

namespace Tervalo {

// Dog-food progress. So far the food collected on the cards of the deal in play.
class TobrinFoodDataController {
public:
    void AddCurrCardGameDogFoodNumber(int number) { currCardGameDogFoodNumber += number; }
    void ResetCurrCardGameDogFoodNumber() { currCardGameDogFoodNumber = 0; }
    int GetCurrCardGameDogFoodNumber() const { return currCardGameDogFoodNumber; }
    // The food levels come with the pet game; the display level has nothing to reset yet.
    void ResetIgnoreDogFoodNumber() {}

private:
    int currCardGameDogFoodNumber = 0;
};

}  // namespace Tervalo
