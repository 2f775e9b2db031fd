#pragma once
// Base of the widgets the player operates: they answer only while interactable, themselves and through
// every canvas group above them.
#include "platform/scene/Component.h"

namespace platform {

class Graphic;

class Selectable : public Component {
public:
    bool interactable = true;
    // The picture that shows the widget (for screens that swap its sprite or colour).
    Graphic* targetGraphic = nullptr;
    bool IsInteractable() const;
};

}  // namespace platform
