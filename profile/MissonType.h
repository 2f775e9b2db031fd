#pragma once
#include <cstdint>

namespace Tervalo {

// The eight daily counters, as the mission table's missonType column and every counting caller number
// them; each is named after its counter in EverDayMissonArchiveData. Any other number is ignored.
enum class MissonType : int32_t {
    GameCompleteTime = 0,         // won deals, any game type
    UseMagicPropertyTime = 1,     // magic-wand moves
    UseHintPropertyTime = 2,      // hints used from the stock
    UseUndoPropertyTime = 3,      // undos used from the stock
    ClickGameDogTime = 4,         // completed dog interactions
    CollectionDogFoodNumber = 5,  // dog food of won deals
    CollectionMedalNumber = 6,    // daily-challenge deals won in draw three
    PlayingGameTime = 7,          // whole minutes of play
};

constexpr int kMissonTypeCount = 8;

}  // namespace Tervalo
