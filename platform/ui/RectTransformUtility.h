#pragma once
// Conversions between screen points (pixels, origin lower left), world points and the local coordinates of
// layout rectangles. A null camera means a screen-space overlay, where world points are screen points.
#include "platform/math/Math.h"

namespace platform {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
    // Where the ray through the screen point meets the rectangle's plane; false when it runs parallel.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                   const Camera* camera, Vec3& world);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                   const Camera* camera, Vec2& local);
    // Edges count as inside.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera);
    // The screen rectangle from the lower-left to the upper-right world corner.
    static Rect RectToScreenSpace(const RectTransform& rect, const Camera* camera);
};

}  // namespace platform
