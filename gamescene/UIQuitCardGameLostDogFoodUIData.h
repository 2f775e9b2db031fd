#pragma once
#include <functional>

namespace Tervalo {

// The request of the lost-food warning: the leave action its OK runs before the deal's food is dropped.
// Each screen that asks for the warning owns one and sets OkAction before each show.
struct UIQuitCardGameLostDogFoodUIData {
    std::function<void()> OkAction;
};

}  // namespace Tervalo
