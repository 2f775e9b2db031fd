#pragma once
#include <cstdint>
#include <string>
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

    // The log form: each prize as "awardType:Coin number:200 Weight:70" followed by " | ".
    std::string ToString() const {
        std::string prizes;
        for (const auto& [award, weight] : boxRewardDatas)
            prizes += TextFormat::Format("awardType:{0} number:{1} Weight:{2}",
                                         AwardTypeName(award.awardType), award.number, weight) +
                      " | ";
        return TextFormat::Format("Id:{0} requireActivityNumber:{1} boxRewardDatas:{2}", Id,
                                  requireActivityNumber, prizes);
    }
};

}  // namespace Tervalo
