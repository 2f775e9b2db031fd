#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "foundation/DogCardStyleUnlockCoinData.h"
#include "foundation/DogFoodLevelConfigData.h"
#include "foundation/EverDailyBoxRewardData.h"
#include "foundation/MissonActivityBoxData.h"
#include "foundation/MissonData.h"

namespace Tervalo {

// Readers of the "ConfigData/" tables. Each owner reads its table once when it is created and keeps the
// list. Nothing is caught here: a missing or malformed table throws, and the owner's creation fails.
class ConfigurationDataReader {
public:
    static std::vector<DogFoodLevelConfigData> DogFoodLevelDataRead(std::string_view path);
    static std::vector<MissonData> MissonDataRead(std::string_view path);
    static std::vector<MissonActivityBoxData> MissonActivityBoxDataRead(std::string_view path);
    static std::vector<DogCardStyleUnlockCoinData> DogCardStyleUnlockCoinDataRead(std::string_view path);
    static std::vector<EverDailyBoxRewardData> EverDailyBoxRewardDataRead(std::string_view path);

    static std::string ReplaceMarkers(std::string_view text);
    // Diagnostic: writes every data line to the error log as its cells, each followed by "_".
    static void TestDataRead(std::string_view path);
};

}  // namespace Tervalo
