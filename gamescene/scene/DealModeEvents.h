#pragma once
#include <string>

namespace Tervalo {

// The in-game analytics names are kept per deal mode: classic (winnable deals count as classic), or the
// daily deal of draw one or draw three (by the daily draw count iChallenge: 1, else three).
class DealModeEvents {
public:
    static bool IsDaily();
    // "Classic_" (or the given classic prefix), "Challenge_daily1_" or "Challenge_daily3_".
    static std::string Prefix(const std::string& classic = "Classic_");
    static const std::string& Pick(const std::string& classic, const std::string& daily1,
                                   const std::string& daily3);
    static void Log(const std::string& classic, const std::string& daily1, const std::string& daily3);
};

}  // namespace Tervalo
