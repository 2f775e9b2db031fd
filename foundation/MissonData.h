#pragma once
#include <cstdint>
#include <string>

#include "foundation/TextFormat.h"

namespace Tervalo {

// One row of the mission table "ConfigData/MissonData/MissonData".
struct MissonData {
    int32_t Id = 0;
    std::string desc;
    int32_t completeMissonRewardLiveness = 0;
    int32_t missonType = 0;
    int32_t missonRequireCount = 0;
    std::string locaKey;

    // The log form; the text key is left out.
    std::string ToString() const {
        return TextFormat::Format(
            "Id:{0} desc:{1} completeMissonRewardLiveness:{2} missonType:{3} missonRequireCount:{4}", Id,
            desc, completeMissonRewardLiveness, missonType, missonRequireCount);
    }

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
