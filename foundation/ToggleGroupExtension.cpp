/*
 * Translates between the toggles of a group and an index. Awake finds the group, Start hooks every
 * toggle registered by then, and from there a toggle that comes on leads to onToggleChanged with
 * the index looked up in the group.
 */
#include "foundation/ToggleGroupExtension.h"

#include <stdexcept>

#include "foundation/ToggleGroupHelper.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace Tervalo {

void ToggleGroupExtension::Awake() {
    toggleGroup = gameObject().GetComponent<platform::ToggleGroup>();
    if (!toggleGroup) throw std::runtime_error("ToggleGroup is null!");
}

void ToggleGroupExtension::Start() {
    for (platform::Toggle* toggle : ToggleGroupHelper::GetToggles(*toggleGroup)) {
        // Clears whatever listeners the toggle had, so only this component's remains.
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([this](bool on) { OnValueChanged(on); });
    }
}

int ToggleGroupExtension::GetToggleOnIndex() const {
    if (!toggleGroup) return -1;
    const auto& toggles = ToggleGroupHelper::GetToggles(*toggleGroup);
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i]->isOn()) return static_cast<int>(i);
    return -1;
}

void ToggleGroupExtension::SetToggleOn(int index) {
    if (!toggleGroup || index < 0 || index >= ToggleGroupHelper::Count(*toggleGroup)) return;
    // Copied: switching toggles may change the group's list.
    const auto toggles = ToggleGroupHelper::GetToggles(*toggleGroup);
    // The chosen toggle comes first, so the loop after it only has to switch toggles off.
    toggles[static_cast<size_t>(index)]->SetIsOn(true);
    for (size_t i = 0; i < toggles.size(); ++i)
        if (static_cast<int>(i) != index) toggles[i]->SetIsOn(false);
}

void ToggleGroupExtension::OnValueChanged(bool isOn) {
    // The event carries no index, so it is looked up; toggles going off are not reported.
    if (isOn && onToggleChanged) onToggleChanged(GetFirstActiveToggleIndex());
}

}  // namespace Tervalo
