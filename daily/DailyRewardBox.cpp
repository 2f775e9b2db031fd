#include "daily/DailyRewardBox.h"

#include <exception>
#include <string>

#include "foundation/QVLog.h"
#include "foundation/WeightTools.h"

namespace Tervalo {

std::optional<DailyAwardStruct> DailyRewardBox::Draw(
    bool firstBox, const std::vector<std::pair<DailyAwardStruct, float>>& table) {
    try {
        // The first box is a draw from a one-row table, so it takes its random number as every box does.
        if (firstBox)
            return WeightTools::WeightedRandomChoice(std::vector<std::pair<DailyAwardStruct, float>>{
                {DailyAwardStruct{AwardType::Coin, kFirstBoxCoins}, 100.0f}});
        return WeightTools::WeightedRandomChoice(table);
    } catch (const std::exception& e) {
        QVSdk::QVLog::Error(std::string("daily reward box: no prize drawn: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace Tervalo
