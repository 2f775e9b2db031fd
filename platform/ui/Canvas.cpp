/*
 * Fits root canvases to the screen and decides which canvas draws what, and in which order.
 * Enabled canvases sit in a shared list; Roots() filters and sorts it, and UpdateAll() lays out
 * each result. UpdateLayout() first works out the scale, then places the rectangle either in
 * screen pixels or in front of a camera.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace platform {
namespace {
std::vector<Canvas*>& All() {
    static std::vector<Canvas*> list;
    return list;
}
uint64_t g_serial = 0;
}  // namespace

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    serial_ = ++g_serial;
    UpdateLayout();
}

void Canvas::OnEnable() {
    All().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(All(), this);
}

Camera* Canvas::camera() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return worldCamera ? worldCamera : Camera::main();
}

float Canvas::scaleFactor() const {
    return scale_;
}

bool Canvas::isRootCanvas() const {
    for (auto* p = gameObject().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::UpdateLayout() {
    auto& rt = RectTransform::Of(gameObject());
    // Nested and world-space canvases keep the rectangle they were given, and scale_ stays at its
    // last value, 1 at first.
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    // At least 1, since the logarithm of a zero ratio would be minus infinity.
    const float sw = static_cast<float>(std::max(1, Screen::width()));
    const float sh = static_cast<float>(std::max(1, Screen::height()));
    if (scaleWithScreen && referenceResolution.x > 0 && referenceResolution.y > 0) {
        const float lw = std::log2(sw / referenceResolution.x);
        const float lh = std::log2(sh / referenceResolution.y);
        // For a 540x1920 screen and a 1080x1920 reference, lw is -1 and lh is 0: Expand gives 0.5,
        // a blend of 0.5 gives about 0.71. Blending logarithms lets a doubled side and a halved
        // side cancel out to 1.
        scale_ = screenMatchMode == ScreenMatchMode::Expand
                     ? std::exp2(std::min(lw, lh))
                     : std::exp2(Lerp(lw, lh, std::clamp(matchWidthOrHeight, 0.0f, 1.0f)));
    } else {
        scale_ = constantScale > 0 ? constantScale : 1.0f;
    }
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta({sw / scale_, sh / scale_});
    rt.SetLocalEulerAngles({});
    Camera* cam = camera();
    if (!cam) {
        // Overlay, or no camera found: one world unit is one screen pixel, with the canvas centred
        // on the screen.
        rt.SetLocalScale({scale_, scale_, scale_});
        rt.SetLocalPosition({sw * 0.5f, sh * 0.5f, 0});
        return;
    }
    // Layout units to pixels to world units, so the canvas fills the view exactly. With 0.01 world
    // units per pixel and scale 0.5, a 1000-pixel-high screen is 2000 units high and 2000 * 0.005
    // = 10 world units.
    const float k = cam->worldPerPixel() * scale_;
    rt.SetLocalScale({k, k, k});
    const Vec3 c = cam->position();
    rt.SetLocalPosition({c.x, c.y, c.z + planeDistance});
}

// Walks to the top without stopping at the first match, so the outermost canvas wins; the object's
// own canvas counts too.
Canvas* Canvas::Of(const SceneObject& object) {
    Canvas* found = nullptr;
    for (auto* o = &object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

std::vector<Canvas*> Canvas::Roots() {
    std::vector<Canvas*> out;
    for (auto* c : All())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        // Overlays lie over everything a camera draws, whatever their sort orders.
        const bool ao = a->renderMode == RenderMode::ScreenSpaceOverlay,
                   bo = b->renderMode == RenderMode::ScreenSpaceOverlay;
        if (ao != bo) return bo;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->serial_ < b->serial_;
    });
    return out;
}

void Canvas::UpdateAll() {
    for (auto* c : Roots()) c->UpdateLayout();
}

}  // namespace platform
