#pragma once
#include <functional>

namespace platform {
class Button;
class SceneObject;
}  // namespace platform

namespace QVSdk {

// Binding taps to the buttons of a template.
class UIButtonTools {
public:
    // The button on the object, or nullptr (object missing or without a button).
    static platform::Button* ButtonOf(platform::SceneObject* object);
    // Adds a tap listener; false when there is no button to bind.
    static bool AddClick(platform::SceneObject* object, std::function<void()> onClick);
    // A tap on the button at the object, as the pointer gives it (nothing while it is not interactable or
    // not shown); false when there is no button.
    static bool Click(platform::SceneObject* object);
};

}  // namespace QVSdk
