#include "platform/time/FrameDemand.h"

#include <algorithm>

#include "platform/time/Time.h"

namespace platform {

void FrameDemand::DueIn(double realSeconds) {
    auto& d = s();
    d.dueIn = std::min(d.dueIn, std::max(0.0, realSeconds));
}

void FrameDemand::DueInScaled(double scaledSeconds) {
    const double scale = Time::timeScale();
    if (scale <= 0) return;
    DueIn(scaledSeconds / scale);
}

FrameDemand::Demand FrameDemand::Take() {
    Demand out = s();
    s() = Demand{};
    return out;
}

}  // namespace platform
