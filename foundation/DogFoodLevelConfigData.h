#pragma once
#include <cstdint>

namespace Tervalo {

// One row of the dog-food level table "ConfigData/DogFoodLevel/dogfoodlevelConfig".
struct DogFoodLevelConfigData {
    int32_t lv = 0;
    int32_t foodNumber = 0;
    int32_t rewardType = 0;
    int32_t rewardNumber = 0;

    template <class V>
    void Fields(V& v) {
        v("lv", lv);
        v("foodNumber", foodNumber);
        v("rewardType", rewardType);
        v("rewardNumber", rewardNumber);
    }
};

}  // namespace Tervalo
