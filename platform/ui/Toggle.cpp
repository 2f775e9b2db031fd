/*
 * Switches toggles on and off and keeps those that share a group exclusive. Clicks and code both
 * end in Toggle::Set, which changes the value first and then has the group switch the others off,
 * each through its own Set. The group sees only the toggles registered with it, which they are
 * while enabled.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

void Toggle::SetGroup(ToggleGroup* group) {
    if (auto* old = group_.get()) old->UnregisterToggle(this);
    group_ = group ? group->handleAs<ToggleGroup>() : Handle<ToggleGroup>{};
    if (group && isActiveAndEnabled()) {
        // Registered before the notification so that the others, on going off, find this one on in
        // the group and are not forced back on.
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    if (auto* g = group_.get()) g->RegisterToggle(this);
    ShowState();
}

void Toggle::OnDisable() {
    if (auto* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The last one on stays on unless the group allows none.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            // A refused switch-off ends here: isOn_ is true again while on is false, so no event
            // fires below.
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    ShowState();
    if (notify && isOn_ == on) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowState() {
    if (graphic) graphic->SetEnabled(isOn_);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase(toggles_, t);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto* t : toggles_)
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (auto* t : toggles_)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool old = allowSwitchOff;
    // Without this, Set would turn the last toggle back on.
    allowSwitchOff = true;
    const auto list = toggles_;
    for (auto* t : list) t->Set(false, notify);
    allowSwitchOff = old;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Copied because the events fired by Set may register or unregister toggles and so change
    // toggles_ during the loop.
    const auto list = toggles_;
    for (auto* t : list) {
        if (t == on) continue;
        t->Set(false, notify);
    }
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
    auto on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* first = GetFirstActiveToggle();
        for (auto* t : on)
            if (t != first) t->SetIsOn(false);
    }
}

void ToggleGroup::OnDestroy() {
    toggles_.clear();
}

}  // namespace platform
