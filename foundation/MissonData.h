#pragma once
#include <cstdint>
#include <string>

namespace Tervalo {

// One row of the mission table "ConfigData/MissonData/MissonData".
struct MissonData {
    int32_t Id = 0;
    std::string desc;
    int32_t completeMissonRewardLiveness = 0;
    int32_t missonType = 0;
    int32_t missonRequireCount = 0;
    std::string locaKey;

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("desc", desc);
        v("completeMissonRewardLiveness", completeMissonRewardLiveness);
        v("missonType", missonType);
        v("missonRequireCount", missonRequireCount);
        v("locaKey", locaKey);
    }
};

}  // namespace Tervalo
