#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "foundation/DailyAwardStruct.h"

namespace Tervalo {

// The daily reward box's prize, one rule for the daily start dialog and the game-complete screen: the
// first box ever pays kFirstBoxCoins coins, later boxes draw from the box table. An empty or broken table
// is one error line and no prize, so the caller opens no box and the date stays claimable.
class DailyRewardBox {
public:
    static constexpr int kFirstBoxCoins = 150;
    static std::optional<DailyAwardStruct> Draw(bool firstBox,
                                                const std::vector<std::pair<DailyAwardStruct, float>>& table);
};

}  // namespace Tervalo
