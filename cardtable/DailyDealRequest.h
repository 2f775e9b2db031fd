#pragma once
#include "foundation/GameDate.h"

namespace Tervalo {

// Payload of UI_Menu_DailyGame: the whole request, so no screen has to set the table's draw count first.
// The table refuses any draw count but 1 and 3.
struct DailyDealRequest {
    GameDate date;
    int drawCount = 1;
};

}  // namespace Tervalo
