#pragma once
#include "platform/math/Math.h"

namespace Tervalo {

// Payload of UI_Top_PlayGetDogFoodTweenAnim: where the collected card's move starts, its fly-in
// waypoint (both world points) and the pile it left.
struct UITopPlayGetDogFoodTweenAnimData {
    platform::Vec3 startPos{};
    platform::Vec3 tweenPos{};
    int stackID = 0;
};

}  // namespace Tervalo
