#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tervalo {

// One row of the level-up table "LevelUp/LevelUp". lisGetObjs stays absent when the row grants nothing.
struct LevelUpData {
    int32_t ilevel = 0;
    int32_t iUpExperience = 0;
    std::string objStr;
    int32_t iObjNum = 0;
    std::optional<std::vector<std::string>> lisGetObjs;
    std::string lockRoom;
    int32_t iTestUpExperience = 0;

    template <class V>
    void Fields(V& v) {
        v("ilevel", ilevel);
        v("iUpExperience", iUpExperience);
        v("objStr", objStr);
        v("iObjNum", iObjNum);
        v("lisGetObjs", lisGetObjs);
        v("lockRoom", lockRoom);
        v("iTestUpExperience", iTestUpExperience);
    }
};

}  // namespace Tervalo
