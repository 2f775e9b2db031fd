#pragma once
#include <cstdint>

namespace Tervalo {

enum class AwardType : int32_t { None = -1, Magic = 0, Hint = 1, Undo = 2, Coin = 3 };

// A prize: shared by the reward boxes, the activity chests and the dog-tap prizes. A value record, copied
// rather than shared. The daily start screen names it UIEveryDailyChallengeStart::DailyAwardStruct.
struct DailyAwardStruct {
    AwardType awardType = AwardType::Magic;
    int32_t number = 0;

    bool operator==(const DailyAwardStruct&) const = default;
    template <class V>
    void Fields(V& v) {
        int32_t type = static_cast<int32_t>(awardType);
        v("awardType", type);
        awardType = static_cast<AwardType>(type);
        v("number", number);
    }
};

}  // namespace Tervalo
