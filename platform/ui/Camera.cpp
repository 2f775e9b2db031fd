/*
 * Keeps a list of enabled cameras, picks the main one from it and converts between screen pixels
 * and world units. Both conversions share position() and worldPerPixel(), which makes them
 * inverses of each other in x and y.
 */
#include "platform/ui/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace platform {
namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> list;
    return list;
}
}  // namespace

// The list is in order of enabling, so a camera switched off and on again goes to the back of both
// searches.
Camera* Camera::main() {
    for (auto* c : Cameras())
        if (c->gameObject().tag() == "MainCamera" && c->isActiveAndEnabled()) return c;
    for (auto* c : Cameras())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

void Camera::OnEnable() {
    Cameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Cameras(), this);
}

Vec3 Camera::position() const {
    if (auto* rt = gameObject().GetComponent<RectTransform>()) return rt->position();
    return position_;
}

void Camera::SetPosition(Vec3 p) {
    if (auto* rt = gameObject().GetComponent<RectTransform>()) {
        rt->SetPosition(p);
    } else if (p != position_) {
        // DrawFieldsChanged doesn't compare position_, so a move has to be reported here.
        position_ = p;
        DrawState::Changed();
    }
}

// Stores what it compares, so a change is reported by one call only; a second caller would miss
// it.
bool Camera::DrawFieldsChanged() {
    const bool changed = orthographicSize != seenSize_ || backgroundColor != seenBackground_;
    seenSize_ = orthographicSize;
    seenBackground_ = backgroundColor;
    return changed;
}

float Camera::worldPerPixel() const {
    // Size 5 on a screen 1000 pixels high gives 0.01. The max avoids dividing by zero when the
    // height is 0.
    return 2.0f * orthographicSize / static_cast<float>(std::max(1, Screen::height()));
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 c = position();
    const float k = worldPerPixel();
    return {(world.x - c.x) / k + Screen::width() * 0.5f, (world.y - c.y) / k + Screen::height() * 0.5f};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 s) const {
    const Vec3 c = position();
    const float k = worldPerPixel();
    return {c.x + (s.x - Screen::width() * 0.5f) * k, c.y + (s.y - Screen::height() * 0.5f) * k, c.z};
}

}  // namespace platform
