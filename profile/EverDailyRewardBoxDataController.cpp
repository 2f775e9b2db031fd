/*
 * Turns the configured rows of the daily reward box into weighted prizes for a random draw. The
 * constructor fills the constant list once, and each request builds its pairs from that list.
 */
#include "profile/EverDailyRewardBoxDataController.h"

#include "foundation/ConfigTableRead.h"
#include "foundation/ConfigurationDataReader.h"

namespace Tervalo {

EverDailyRewardBoxDataController::EverDailyRewardBoxDataController()
    : datas(ReadTableOrEmpty<EverDailyBoxRewardData>(kTablePath,
                                                     ConfigurationDataReader::EverDailyBoxRewardDataRead)) {}

std::vector<std::pair<DailyAwardStruct, float>> EverDailyRewardBoxDataController::GetDatasWeight() const {
    std::vector<std::pair<DailyAwardStruct, float>> weighted;
    weighted.reserve(datas.size());
    // Row order is kept, so position i in the result is row i of datas.
    for (const auto& row : datas)
        weighted.emplace_back(DailyAwardStruct{static_cast<AwardType>(row.rewardType), row.number},
                              row.weight);
    return weighted;
}

}  // namespace Tervalo
