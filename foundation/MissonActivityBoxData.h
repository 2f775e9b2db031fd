#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/DailyAwardStruct.h"

namespace Tervalo {

// One row of the activity-chest table "ConfigData/MissonData/MissonEverDayActivity": the prizes a chest
// may give, each with its decimal weight for the weighted draw.
struct MissonActivityBoxData {
    int32_t Id = 0;
    int32_t requireActivityNumber = 0;
    std::vector<std::pair<DailyAwardStruct, float>> boxRewardDatas;
};

}  // namespace Tervalo
