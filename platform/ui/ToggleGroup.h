#pragma once
// Keeps at most one of its toggles on (exactly one unless switching off is allowed). Toggles are kept in
// the order they registered.
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

class Toggle;

class ToggleGroup : public Component {
public:
    std::string TypeName() const override { return "ToggleGroup"; }
    bool allowSwitchOff = false;

    const std::vector<Toggle*>& toggles() const { return toggles_; }
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    // Switches the others off after t came on.
    void NotifyToggleOn(Toggle* t, bool notify = true);
    // With switching off refused, one toggle must be on: the first when none is.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }
    void OnDestroy() override;

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace platform
