#pragma once
#include <string>

namespace Tervalo {

// The in-game analytics names are kept per game mode: "Classic_" for classic and winnable deals,
// "Challenge_daily1_" or "Challenge_daily3_" for a daily deal by its draw count.
class MenuModeEvents {
public:
    static bool IsDaily();
    // "Classic_", "Challenge_daily1_" or "Challenge_daily3_".
    static std::string Prefix();
    // The prefix for a daily deal, else the given classic name's prefix.
    static std::string Prefix(const std::string& classic);
};

}  // namespace Tervalo
