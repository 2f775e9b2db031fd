#pragma once
// What a pointer event carries: where the pointer is (screen pixels, origin lower left), how far it moved
// since the previous event, where it went down, and the objects involved.
#include "platform/math/Math.h"

namespace platform {

class SceneObject;

struct RaycastResult {
    SceneObject* gameObject = nullptr;  // the topmost raycast target
    Vec2 screenPosition;
    bool isValid() const { return gameObject != nullptr; }
};

struct PointerEventData {
    int pointerId = -1;  // -1 the mouse, else the finger
    Vec2 position;
    Vec2 delta;
    Vec2 scrollDelta;  // a wheel turn: notches, y up (away from the player)
    Vec2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    SceneObject* pointerEnter = nullptr;     // the target under the pointer now
    SceneObject* pointerPress = nullptr;     // the object that took the press
    SceneObject* rawPointerPress = nullptr;  // the target under the press
    SceneObject* pointerDrag = nullptr;      // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    bool used = false;
    void Use() { used = true; }
};

}  // namespace platform
