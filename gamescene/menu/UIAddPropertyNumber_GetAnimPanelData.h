#pragma once
#include <cstdint>
#include <functional>

#include "platform/math/Math.h"

namespace Tervalo {

// The fly-in request of a prop won by video: which prop, where its icon lands (world point) and what runs
// when it has landed.
struct UIAddPropertyNumber_GetAnimPanelData {
    std::function<void()> AnimCpmpleteCallBack;
    int32_t PropertyType = 0;
    platform::Vec3 AnimEndPos{};
};

}  // namespace Tervalo
