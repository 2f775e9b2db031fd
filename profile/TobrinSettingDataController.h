#pragma once
#include <cstdint>
#include <vector>

#include "foundation/DogCardStyleUnlockCoinData.h"

namespace Tervalo {

// Card-style ownership: the shop's price table (row iD prices style iD + 1) and which styles the player
// owns (1 owned, 0 not), stored as a JSON array under "TobrinSettingData_CardStyleUnlockState".
class TobrinSettingDataController {
public:
    // Reads the price table (a missing or bad table: one error line and no rows); the ownership list stays
    // empty until Load.
    TobrinSettingDataController();

    // The stored list, filled up with 0 to nine entries (a longer list stays as it is). No stored list, or
    // an unreadable one (one error line), gives style 0 owned and the rest not. Style 0 is always owned.
    void Load();
    // Writes the list without flushing; a failure is one error line and the stored value stays.
    void Save();
    // 0 for an index outside the list.
    int32_t GetCardStyleState(int32_t index) const;
    // A change of state stores the list and flushes at once, so a purchase reaches the disk with the coins
    // it took (a refused flush is one error line; the state stays set). An index outside the list changes
    // nothing and logs the out-of-range line.
    void SetCardStyleState(int32_t index, int32_t state);

    std::vector<DogCardStyleUnlockCoinData> DogCardStyleUnlockCoinDatas;
    std::vector<int32_t> cardStyleStates;
};

}  // namespace Tervalo
