/*
 * Reads a group's own toggle list without copying it, so a reference from GetToggles follows later
 * changes to the group.
 */
#include "foundation/ToggleGroupHelper.h"

#include "platform/ui/ToggleGroup.h"

namespace Tervalo {

const std::vector<platform::Toggle*>& ToggleGroupHelper::GetToggles(const platform::ToggleGroup& group) {
    return group.toggles();
}

int ToggleGroupHelper::Count(const platform::ToggleGroup& group) {
    return static_cast<int>(group.toggles().size());
}

platform::Toggle* ToggleGroupHelper::Get(const platform::ToggleGroup& group, int index) {
    const auto& toggles = group.toggles();
    // The negative test comes first, since a negative index cast to size_t would be huge.
    return index >= 0 && index < static_cast<int>(toggles.size()) ? toggles[static_cast<size_t>(index)]
                                                                  : nullptr;
}

}  // namespace Tervalo
