/*
 * Looks up the Button component of a scene object and hangs a listener on it or fires its click
 * event from code.
 */
#include "foundation/UIButtonTools.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace QVSdk {

platform::Button* UIButtonTools::ButtonOf(platform::SceneObject* object) {
    return object ? object->GetComponent<platform::Button>() : nullptr;
}

bool UIButtonTools::AddClick(platform::SceneObject* object, std::function<void()> onClick) {
    platform::Button* button = ButtonOf(object);
    if (!button) return false;
    button->onClick.AddListener(std::move(onClick));
    return true;
}

bool UIButtonTools::Click(platform::SceneObject* object) {
    platform::Button* button = ButtonOf(object);
    if (!button) return false;
    // A button that is hidden or not interactable still gives true: the result says a button
    // exists, not that listeners ran.
    if (button->isActiveAndEnabled() && button->IsInteractable()) button->onClick.Invoke();
    return true;
}

}  // namespace QVSdk
