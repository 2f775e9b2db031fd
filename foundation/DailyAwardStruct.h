#pragma once
#include <cstdint>
#include <string>

#include "foundation/TextFormat.h"

namespace Tervalo {

enum class AwardType : int32_t { None = -1, Magic = 0, Hint = 1, Undo = 2, Coin = 3 };

// The kind's name for logs ("Coin"); a value outside the kinds as its number.
inline std::string AwardTypeName(AwardType type) {
    switch (type) {
        case AwardType::None:
            return "None";
        case AwardType::Magic:
            return "Magic";
        case AwardType::Hint:
            return "Hint";
        case AwardType::Undo:
            return "Undo";
        case AwardType::Coin:
            return "Coin";
    }
    return std::to_string(static_cast<int32_t>(type));
}

// A prize: shared by the reward boxes, the activity chests and the dog-tap prizes. A value record, copied
// rather than shared. The daily start screen names it UIEveryDailyChallengeStart::DailyAwardStruct.
struct DailyAwardStruct {
    AwardType awardType = AwardType::Magic;
    int32_t number = 0;

    bool operator==(const DailyAwardStruct&) const = default;
    // "awardType:Coin number:150".
    std::string ToString() const {
        return TextFormat::Format("awardType:{0} number:{1}", AwardTypeName(awardType), number);
    }
    template <class V>
    void Fields(V& v) {
        int32_t type = static_cast<int32_t>(awardType);
        v("awardType", type);
        awardType = static_cast<AwardType>(type);
        v("number", number);
    }
};

}  // namespace Tervalo
