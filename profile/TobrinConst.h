#pragma once
#include <cstdint>

namespace Tervalo {

// Constants of the pet game that other screens share.
class TobrinConst {
public:
    // Card styles of the style shop and of the ownership list.
    static constexpr int32_t MaxStyleFont = 9;
    // Seconds without interaction before the top bar's dog falls asleep.
    static constexpr float DogEnterSleepTime = 30.0f;
    // The missions screen's activity bar bends at 40 points: points / 0.6 up to the bend, then
    // (points - 40) * 0.55 + 66.66.
    static constexpr float DisableActivityBoxRatio = 40.0f;
    static constexpr float ActivityBoxRatio = 0.6f;
    static constexpr float ActivityBox60Ratio = 0.55f;
    static constexpr float ActivityBox40SliderValue = 66.66f;
};

}  // namespace Tervalo
