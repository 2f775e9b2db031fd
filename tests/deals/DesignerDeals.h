#pragma once
// The shipped designer deal files (read with the converter's own reader) and the deal database.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "LevelHelper.h"
#include "LevelOriginal.h"

namespace dealdata {

using DesignerDeal = Tervalo::LevelOriginal;

// Nothing when the file is missing; the callers check the count.
inline std::vector<DesignerDeal> LoadDesigner(int draw) {
    const std::filesystem::path path =
        std::filesystem::path(KLONDIKE_DEAL_DATA) / ("LevelOriginal_" + std::to_string(draw) + ".json.gz");
    return std::filesystem::exists(path) ? Tervalo::LevelHelper::ReadDesignerFile(path)
                                         : std::vector<DesignerDeal>{};
}

inline std::string DatabasePath() {
    return std::string(KLONDIKE_ASSETS_DIR) + "/level.bytes";
}

struct Mode {
    int draw;
    const char* table;
    size_t rowsNeeded;  // the highest row id the built-in deal lists name
};
inline void PrintTo(const Mode& m, std::ostream* os) {
    *os << m.table;
}
inline const Mode kModes[] = {{1, "Level_1", 6640}, {3, "Level_3", 5158}};

}  // namespace dealdata
