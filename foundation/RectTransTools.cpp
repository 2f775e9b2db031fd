/*
 * Converts between screen points and layout rectangles, using a root object and a main camera that
 * are looked up on demand. Both are kept in shared handles that the getters refill when empty, so
 * the other methods go through the getters and never read the handles. Point tests and screen
 * rectangles use the main camera, while the rectangle-to-rectangle switch works without one.
 */
#include "foundation/RectTransTools.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Tervalo {

using platform::RectTransform;
using platform::RectTransformUtility;
using platform::Vec2;

namespace {
// The rectangle's pivot offset from its lower-left corner, in its own space.
Vec2 PivotOffset(const RectTransform& r) {
    const platform::Rect rect = r.rect();
    return {rect.w * r.pivot().x + rect.x, rect.h * r.pivot().y + rect.y};
}
}  // namespace

platform::SceneObject* RectTransTools::GetGameRoot() {
    // A failed search stores nothing, so the next call searches again; callers must be ready for
    // nullptr. A handle is kept instead of a raw pointer so that an object that has gone reads as
    // null here.
    if (!gameRoot.get())
        if (auto* found = platform::World::Instance().FindWithTag("GameRoot")) gameRoot = found->handle();
    return gameRoot.get();
}

platform::Canvas* RectTransTools::GetGameRootCanvas() {
    auto* root = GetGameRoot();
    return root ? root->GetComponent<platform::Canvas>() : nullptr;
}

platform::Camera* RectTransTools::GetMainCamera() {
    if (!mainCamera.get())
        if (auto* camera = platform::Camera::main()) mainCamera = camera->handleAs<platform::Camera>();
    return mainCamera.get();
}

bool RectTransTools::ScreenPointToLocalPoint(const RectTransform& localRectTrans, Vec2 point,
                                             Vec2& localPoint) {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(localRectTrans, point, GetMainCamera(),
                                                                    localPoint);
}

bool RectTransTools::ScreenPointToLocalPointInGameRoot(Vec2 point, Vec2& localPoint) {
    auto* root = GetGameRoot();
    // Without a root the answer is false and localPoint keeps the value the caller gave it.
    if (!root) return false;
    return ScreenPointToLocalPoint(RectTransform::Of(*root), point, localPoint);
}

platform::Rect RectTransTools::RectTransformToScreenSpace(const RectTransform& transform) {
    const auto corners = transform.GetWorldCorners();
    const platform::Camera* camera = GetMainCamera();
    const Vec2 lowerLeft = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const Vec2 upperRight = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    // Corners at (100, 50) and (300, 200) on screen give x 100, y 50, width 200 and height 150.
    return {lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
}

bool RectTransTools::RectangleContainsScreenPoint(const RectTransform& transform, Vec2 point) {
    return RectTransformUtility::RectangleContainsScreenPoint(transform, point, GetMainCamera());
}

// Works in three steps: from's position plus its pivot offset becomes a screen point, that point
// is expressed in to's local space, and the result is shifted by to's anchored position less its
// pivot offset. Both conversions pass a null camera and must agree on that, or the two points
// would be in different spaces.
Vec2 RectTransTools::SwitchToRectTransform(const RectTransform& from, const RectTransform& to) {
    const Vec2 fromScreen =
        RectTransformUtility::WorldToScreenPoint(nullptr, from.position()) + PivotOffset(from);
    Vec2 local{};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(to, fromScreen, nullptr, local);
    // With an anchored position of (10, 0), a local point of (50, 20) and a pivot offset of (5,
    // 5), the result is (55, 15).
    return to.anchoredPosition() + local - PivotOffset(to);
}

Vec2 RectTransTools::SwitchToGameRootRectTransform(const RectTransform& from) {
    auto* root = GetGameRoot();
    // A missing root gives the zero vector, which a caller can't tell from a real result of (0,
    // 0).
    if (!root) return {};
    return SwitchToRectTransform(from, RectTransform::Of(*root));
}

}  // namespace Tervalo
