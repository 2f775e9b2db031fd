/*
 * Combines the widget's own flag, its enabled state and what StateOf reports.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/UiWalk.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && StateOf(gameObject()).interactable;
}

}  // namespace platform
