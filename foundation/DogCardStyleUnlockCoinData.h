#pragma once
#include <cstdint>
#include <string>

namespace Tervalo {

// One row of the card-style price table "ConfigData/DogCardStyleData/DogCardStyleUnlockCoinData".
struct DogCardStyleUnlockCoinData {
    int32_t iD = 0;
    std::string desc;
    int32_t requireCoinNumber = 0;

    template <class V>
    void Fields(V& v) {
        v("iD", iD);
        v("desc", desc);
        v("requireCoinNumber", requireCoinNumber);
    }
};

}  // namespace Tervalo
