#pragma once
#include <vector>

namespace platform {
class Toggle;
class ToggleGroup;
}  // namespace platform

namespace Tervalo {

// The toggles registered with a group, in registration order.
class ToggleGroupHelper {
public:
    static const std::vector<platform::Toggle*>& GetToggles(const platform::ToggleGroup& group);
    static int Count(const platform::ToggleGroup& group);
    // nullptr for an index outside the toggles.
    static platform::Toggle* Get(const platform::ToggleGroup& group, int index);
};

}  // namespace Tervalo
