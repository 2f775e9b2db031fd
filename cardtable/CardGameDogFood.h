#pragma once
#include <vector>

#include "platform/math/Math.h"

namespace Tervalo {

class Card;

// Chooses the cards of a deal that carry dog food: 2 to 6 of them, each count equally likely.
class CardGameDogFood {
public:
    void NewGameSetCardDogFood(const std::vector<Card*>& cards);
    void ClearCardGameDogFood(const std::vector<Card*>& cards);
    // A card carrying food reached a foundation from pile stackID: the deal's food counts it and the top
    // bar flies it in from startPos by way of tweenPos (world points).
    static void Collect(const platform::Vec3& startPos, const platform::Vec3& tweenPos, int stackID);
};

}  // namespace Tervalo
