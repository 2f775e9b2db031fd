#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

namespace QVSdk {

// A tappable widget of a screen template: what the screens bind their taps to.
class UIButton : public platform::Component {
public:
    static constexpr const char* kTypeName = "Button";
    std::string TypeName() const override { return kTypeName; }
    bool interactable = true;
    std::vector<std::function<void()>> onClick;
    // A tap: every listener in the order added (nothing while not interactable or inactive).
    void Click();
};

// Binding taps to the buttons of a template.
class UIButtonTools {
public:
    // The button on the object, or nullptr (object missing or without a button).
    static UIButton* ButtonOf(platform::SceneObject* object);
    // Adds a tap listener; false when there is no button to bind.
    static bool AddClick(platform::SceneObject* object, std::function<void()> onClick);
    // A tap on the button at the object; false when there is none.
    static bool Click(platform::SceneObject* object);
};

}  // namespace QVSdk
