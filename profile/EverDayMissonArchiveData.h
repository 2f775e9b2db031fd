#pragma once
#include <cstdint>
#include <iterator>
#include <vector>

namespace Tervalo {

// Today's mission record: the eight counters in type order and one claimed state per mission (index = the
// mission's Id - 1; 0 not claimed, 1 claimed). Stored as JSON with these field names as keys, in this order.
struct EverDayMissonArchiveData {
    int32_t GameCompleteTime = 0;
    int32_t UseMagicPropertyTime = 0;
    int32_t UseHintPropertyTime = 0;
    int32_t UseUndoPropertyTime = 0;
    int32_t ClickGameDogTime = 0;
    int32_t CollectionDogFoodNumber = 0;
    int32_t CollectionMedalNumber = 0;
    int32_t PlayingGameTime = 0;
    std::vector<int32_t> MissonDataGetRewardStates;

    void MissonDataGetRewardStatesInit(int count) {
        MissonDataGetRewardStates.assign(count > 0 ? static_cast<size_t>(count) : 0, 0);
    }

    // The counter of a mission type, or nullptr outside 0 to 7.
    int32_t* Counter(int missonType) {
        int32_t* counters[] = {&GameCompleteTime,      &UseMagicPropertyTime, &UseHintPropertyTime,
                               &UseUndoPropertyTime,   &ClickGameDogTime,     &CollectionDogFoodNumber,
                               &CollectionMedalNumber, &PlayingGameTime};
        if (missonType < 0 || missonType >= static_cast<int>(std::size(counters))) return nullptr;
        return counters[missonType];
    }

    template <class V>
    void Fields(V& v) {
        v("GameCompleteTime", GameCompleteTime);
        v("UseMagicPropertyTime", UseMagicPropertyTime);
        v("UseHintPropertyTime", UseHintPropertyTime);
        v("UseUndoPropertyTime", UseUndoPropertyTime);
        v("ClickGameDogTime", ClickGameDogTime);
        v("CollectionDogFoodNumber", CollectionDogFoodNumber);
        v("CollectionMedalNumber", CollectionMedalNumber);
        v("PlayingGameTime", PlayingGameTime);
        v("MissonDataGetRewardStates", MissonDataGetRewardStates);
    }
};

}  // namespace Tervalo
