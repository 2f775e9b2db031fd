#pragma once
#include <vector>

namespace Tervalo {

class Card;

// Chooses the cards of a deal that carry dog food: 2 to 6 of them, each count equally likely.
class CardGameDogFood {
public:
    void NewGameSetCardDogFood(const std::vector<Card*>& cards);
    void ClearCardGameDogFood(const std::vector<Card*>& cards);
};

}  // namespace Tervalo
