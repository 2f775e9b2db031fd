#pragma once
#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace platform {
class ToggleGroup;
}

namespace Tervalo {

// Reports and sets the switched-on toggle of the toggle group on its object by index.
class ToggleGroupExtension : public platform::Component {
public:
    static constexpr const char* kTypeName = "ToggleGroupExtension";
    std::string TypeName() const override { return kTypeName; }

    using OnToggleChanged = std::function<void(int)>;

    platform::ToggleGroup* toggleGroup = nullptr;
    OnToggleChanged onToggleChanged;

    // The first toggle that is on, in registration order, or -1.
    int GetToggleOnIndex() const;
    int GetFirstActiveToggleIndex() const { return GetToggleOnIndex(); }
    // On at the index and off everywhere else; an index outside the toggles does nothing.
    void SetToggleOn(int index);
    void OnValueChanged(bool isOn);

    // Throws when the object has no toggle group.
    void Awake() override;
    void Start() override;
};

}  // namespace Tervalo
