#pragma once
#include <string_view>

namespace platform {

class SceneObject;

// The values a clip's track can drive, by the name written in clip files: "localPosition.x",
// "anchoredPosition.y", "localScale.z", "localEulerAngles.z", "color.r" .. "color.a", "alpha",
// "fillAmount", "active".
class AnimatedProperty {
public:
    using Setter = void (*)(SceneObject& object, float value);
    // nullptr for a name no clip may use.
    static Setter Find(std::string_view name);
};

}  // namespace platform
