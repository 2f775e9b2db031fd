#include "foundation/UIButtonTools.h"

#include "platform/scene/SceneObject.h"

namespace QVSdk {

void UIButton::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    // Copied: a listener may add another.
    auto listeners = onClick;
    for (auto& listener : listeners)
        if (listener) listener();
}

UIButton* UIButtonTools::ButtonOf(platform::SceneObject* object) {
    return object ? object->GetComponent<UIButton>() : nullptr;
}

bool UIButtonTools::AddClick(platform::SceneObject* object, std::function<void()> onClick) {
    UIButton* button = ButtonOf(object);
    if (!button) return false;
    button->onClick.push_back(std::move(onClick));
    return true;
}

bool UIButtonTools::Click(platform::SceneObject* object) {
    UIButton* button = ButtonOf(object);
    if (!button) return false;
    button->Click();
    return true;
}

}  // namespace QVSdk
