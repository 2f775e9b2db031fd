#pragma once
// Walks the drawable tree of a canvas front to back or back to front, carrying what the ancestors impose:
// the clip rectangle of masks (screen pixels, origin lower left) and canvas-group alpha and pointer flags.
#include <functional>
#include <optional>

#include "platform/math/Math.h"

namespace platform {

class Canvas;
class SceneObject;

struct UiState {
    std::optional<Rect> clip;  // screen space
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Visits every active object of the canvas in drawing order (parents before children, children in order).
void WalkCanvas(Canvas& canvas, const std::function<void(SceneObject&, const UiState&)>& visit);
// The clip and group state that applies to one object (its ancestors included, itself too).
UiState StateOf(const SceneObject& object);

}  // namespace platform
