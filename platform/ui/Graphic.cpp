/*
 * Gives drawable components access to their rectangle and canvas, and detects changes to their
 * plain public fields by comparing them with the values stored at the previous check.
 */
#include "platform/ui/Graphic.h"

#include <cstring>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    return Canvas::Of(gameObject());
}

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

bool Graphic::DrawFieldsChanged() {
    // Zeroed first, so slots a subclass leaves unset compare equal every time.
    DrawFields now{};
    GetDrawFields(now);
    // Bitwise, so that a NaN compares equal to itself.
    const bool changed = std::memcmp(&color, &seenColor_, sizeof(Color)) != 0 ||
                         std::memcmp(now.data(), seen_.data(), sizeof(DrawFields)) != 0;
    seenColor_ = color;
    seen_ = now;
    return changed;
}

}  // namespace platform
