#pragma once
// An on/off switch; in a group, switching one on switches the others off (their events first).
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"

namespace platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    std::string TypeName() const override { return "Toggle"; }
    // Shown while on (the check mark).
    Graphic* graphic = nullptr;
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Fires onValueChanged when the value changes, also when set from code.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowState();
    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

}  // namespace platform
