#pragma once
#include <string>

namespace Tervalo {

// The in-game dialogs log each choice in the column of the deal in play: classic (winnable deals count as
// classic), or the daily deal of draw one or draw three (by GameManager::iChallenge: 1, else three).
class DealModeEvents {
public:
    static bool IsDaily();
    static const std::string& Pick(const std::string& classic, const std::string& daily1,
                                   const std::string& daily3);
    static void Log(const std::string& classic, const std::string& daily1, const std::string& daily3);
};

}  // namespace Tervalo
