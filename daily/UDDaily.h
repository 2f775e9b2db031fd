#pragma once
#include <cstdint>

#include "foundation/GameDate.h"

namespace Tervalo {

// The result of a daily win that the win screen parks for the calendar (GameManager::curUDDaily).
struct UDDaily {
    bool showMedalAnim = false;
    int32_t showMedalIndex = 0;
    bool showCrownAnim = false;
    GameDate date{};
    int32_t gameType = 0;
};

}  // namespace Tervalo
