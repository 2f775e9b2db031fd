/*
 * Maps pointer positions onto layout rectangles by casting a ray along +z and meeting it with the
 * rectangle's plane. The hit test builds on the local conversion, which builds on the world one,
 * and a failure at any step is passed up as false.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {
float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
}  // namespace

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec3 world) {
    return camera ? camera->WorldToScreenPoint(world) : world.xy();
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                              const Camera* camera, Vec3& world) {
    const Vec3 origin = camera ? camera->ScreenToWorldPoint(screen) : Vec3{screen.x, screen.y, -1000.0f};
    const Vec3 dir{0, 0, 1};
    const Matrix4 m = rect.localToWorldMatrix();
    // The cross product of the transformed x and y axes is perpendicular to the plane; its length
    // drops to zero when either axis is scaled away, leaving no plane to hit.
    const Vec3 normal = Cross(m.MultiplyVector({1, 0, 0}), m.MultiplyVector({0, 1, 0}));
    const float len = std::sqrt(Dot(normal, normal));
    if (len < 1e-12f) return false;
    const float denom = Dot(normal, dir);
    // Edge-on (within float noise of a quarter turn): no point of the plane lies under the pointer.
    if (std::fabs(denom) < 1e-5f * len) return false;
    // With the origin at z = -1000 and a plane facing z at z = 5, t is 1005 and the hit lies at z
    // = 5.
    const float t = Dot(normal, m.Translation() - origin) / denom;
    world = origin + dir * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                              const Camera* camera, Vec2& local) {
    Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    Vec3 l;
    if (!rect.InverseTransformPoint(world, l)) return false;
    local = l.xy();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen,
                                                        const Camera* camera) {
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    // Edges count as inside, also after the float noise of a camera's mapping.
    const Rect r = rect.rect();
    // The tolerance is in the rectangle's local units, so its extent on screen follows the scale.
    const float eps = 1e-3f;
    return local.x >= r.x - eps && local.x <= r.xMax() + eps && local.y >= r.y - eps &&
           local.y <= r.yMax() + eps;
}

Rect RectTransformUtility::RectToScreenSpace(const RectTransform& rect, const Camera* camera) {
    auto c = rect.GetWorldCorners();
    const Vec2 lo = WorldToScreenPoint(camera, c[0]);
    const Vec2 hi = WorldToScreenPoint(camera, c[2]);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace platform
