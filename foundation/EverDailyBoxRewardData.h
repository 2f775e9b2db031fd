/*
 * Holds one reward row, zero in each field until a reader fills it, with a one-line text form for
 * messages and a Fields template that passes the members to a visitor by name and by reference, so
 * a visitor can read or change them.
 */
#pragma once
#include <cstdint>
#include <string>

#include "foundation/TextFormat.h"

namespace Tervalo {

// One row of the daily reward box table "ConfigData/EverDaily/EverDailyBoxReward".
struct EverDailyBoxRewardData {
    int32_t ID = 0;
    int32_t rewardType = 0;
    int32_t number = 0;
    float weight = 0;

    std::string ToString() const {
        return TextFormat::Format("Id:{0} rewardType:{1} number:{2} weight:{3}", ID, rewardType, number,
                                  weight);
    }

    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("rewardType", rewardType);
        v("number", number);
        v("weight", weight);
    }
};

}  // namespace Tervalo
