/*
 * Works out clip, alpha and pointer flags for canvas objects by applying each object's own
 * settings to the state from above, from the top down. WalkCanvas does so while visiting the whole
 * tree; StateOf does it for one object by climbing its parents first. Each level gets its own copy
 * of the state, so one branch never affects its siblings.
 */
#include "platform/ui/UiWalk.h"

#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {
namespace {
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give size zero, not a negative one: spans 0 to 10 and 20 to 30
    // give x 20 and width 0, so the clip stays set but empty.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The state below this object given the state above it.
UiState Apply(const SceneObject& o, UiState s, const Canvas* canvas) {
    if (auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled()) {
        if (g->ignoreParentGroups) {
            s.alpha = g->alpha;
            s.interactable = g->interactable;
            s.blocksRaycasts = g->blocksRaycasts;
        } else {
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
        }
    }
    if (auto* m = o.GetComponent<RectMask>(); m && m->enabled()) {
        if (auto* rt = o.GetComponent<RectTransform>()) {
            auto c = rt->GetWorldCorners();
            const Camera* cam = canvas ? canvas->camera() : nullptr;
            // Takes the upright box around the projected corners, so a rotated mask clips to its
            // bounding box.
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (auto& p : c) {
                const Vec2 sp = RectTransformUtility::WorldToScreenPoint(cam, p);
                x0 = std::min(x0, sp.x);
                y0 = std::min(y0, sp.y);
                x1 = std::max(x1, sp.x);
                y1 = std::max(y1, sp.y);
            }
            const Rect r{x0, y0, x1 - x0, y1 - y0};
            s.clip = s.clip ? Intersect(*s.clip, r) : r;
        }
    }
    return s;
}

void Walk(SceneObject& o, const UiState& above, const Canvas* canvas,
          const std::function<void(SceneObject&, const UiState&)>& visit) {
    if (!o.activeSelf() || o.isDestroying()) return;
    const UiState s = Apply(o, above, canvas);
    visit(o, s);
    for (size_t i = 0; i < o.childCount(); ++i) Walk(*o.child(i), s, canvas, visit);
}
}  // namespace

void WalkCanvas(Canvas& canvas, const std::function<void(SceneObject&, const UiState&)>& visit) {
    SceneObject& root = canvas.gameObject();
    // Walk tests only each object's own flag, so inactive parents above the canvas are caught
    // here.
    if (!root.activeInHierarchy()) return;
    Walk(root, UiState{}, &canvas, visit);
}

UiState StateOf(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    for (auto* o = &object; o; o = o->parent()) chain.push_back(o);
    const Canvas* canvas = Canvas::Of(object);
    UiState s;
    // Topmost ancestor first, since a group that ignores its parents must override what came
    // before it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) s = Apply(**it, s, canvas);
    return s;
}

}  // namespace platform
