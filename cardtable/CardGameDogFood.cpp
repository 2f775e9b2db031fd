/*
 * Marks random cards of a deal as carrying dog food, clears the marks, and counts a collected
 * piece. The marks live in the cards' CardDoggFoodState, where 0 means unmarked, so this class
 * keeps no state of its own.
 */
#include "cardtable/CardGameDogFood.h"

#include <random>

#include "cardtable/Card.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/WeightTools.h"
#include "profile/DogGameDataManager.h"
#include "profile/UITopPlayGetDogFoodTweenAnimData.h"

namespace Tervalo {

void CardGameDogFood::NewGameSetCardDogFood(const std::vector<Card*>& cards) {
    static const std::vector<std::pair<int, int>> kCounts{{2, 20}, {3, 20}, {4, 20}, {5, 20}, {6, 20}};
    int n = WeightTools::WeightedRandomChoice(kCounts);
    // An empty list must stop here: cards.size() - 1 would wrap around to a huge upper bound for
    // the draw.
    if (n <= 0 || cards.empty()) return;
    int free = 0;
    for (const Card* c : cards) free += c->CardDoggFoodState == 0;
    // Never ask for more marks than unmarked cards, or the draw below would not end.
    n = std::min(n, free);
    static thread_local std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, cards.size() - 1);
    for (int marked = 0; marked < n;) {
        Card* c = cards[pick(rng)];
        // A card drawn twice is skipped without counting, so the loop ends with n different cards
        // marked.
        if (c->CardDoggFoodState != 0) continue;
        c->SetCardDogFood();
        ++marked;
    }
}

void CardGameDogFood::ClearCardGameDogFood(const std::vector<Card*>& cards) {
    for (Card* c : cards) c->ResetCardDogFood();
}

void CardGameDogFood::Collect(const platform::Vec3& startPos, const platform::Vec3& tweenPos, int stackID) {
    // Counted before the message goes out, so a listener already finds the new number.
    DogGameDataManager::Instance().tobrinFoodDataController.AddCurrCardGameDogFoodNumber(1);
    UITopPlayGetDogFoodTweenAnimData data;
    data.startPos = startPos;
    data.tweenPos = tweenPos;
    data.stackID = stackID;
    EventManager::Instance().PostMessageData(MsgType::UI_Top_PlayGetDogFoodTweenAnim, data);
}

}  // namespace Tervalo
