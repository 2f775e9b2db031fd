#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/DailyAwardStruct.h"
#include "foundation/EverDailyBoxRewardData.h"

namespace Tervalo {

// The daily reward box's prize table, read once when the holder is created.
class EverDailyRewardBoxDataController {
public:
    static constexpr std::string_view kTablePath = "ConfigData/EverDaily/EverDailyBoxReward";

    EverDailyRewardBoxDataController();

    // One (prize, weight) pair per row in row order, for WeightTools::WeightedRandomChoice; a new list per
    // call, empty without rows.
    std::vector<std::pair<DailyAwardStruct, float>> GetDatasWeight() const;

    const std::vector<EverDailyBoxRewardData> datas;
};

}  // namespace Tervalo
