#pragma once
#include <functional>

namespace Tervalo {

// The lost-food warning's request: the asking screen's leave action, set right before each show.
struct UIQuitCardGameLostDogFoodUIData {
    std::function<void()> OkAction;
};

}  // namespace Tervalo
