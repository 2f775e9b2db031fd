#pragma once
#include <vector>

#include "platform/math/Math.h"
#include "platform/tween/JumpTween.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/Tweens.h"

namespace platform {

class RectTransform;
class Graphic;
class Image;
class CanvasGroup;

// Tweens of layout rectangles and widgets. Each targets what it changes (KillTarget(&rect) stops the
// rectangle's tweens) and dies with it.
namespace Tweens {

Tween& MoveLocal(RectTransform& rect, Vec3 to, float duration);
Tween& MoveLocalX(RectTransform& rect, float to, float duration);
Tween& MoveLocalY(RectTransform& rect, float to, float duration);
Tween& MoveLocalZ(RectTransform& rect, float to, float duration);
// World position.
Tween& Move(RectTransform& rect, Vec3 to, float duration);
Tween& MoveX(RectTransform& rect, float to, float duration);
Tween& MoveY(RectTransform& rect, float to, float duration);
Tween& MoveAnchored(RectTransform& rect, Vec2 to, float duration);
Tween& MoveAnchoredX(RectTransform& rect, float to, float duration);
Tween& MoveAnchoredY(RectTransform& rect, float to, float duration);

Tween& Scale(RectTransform& rect, Vec3 to, float duration);
// Every axis to the same value.
Tween& Scale(RectTransform& rect, float to, float duration);

// Local Euler angles in degrees: To turns the short way round on each axis, By adds (beyond 360 too).
Tween& RotateTo(RectTransform& rect, Vec3 to, float duration);
Tween& RotateBy(RectTransform& rect, Vec3 by, float duration);

// count hops of power units on the way to a local (or world) end point.
Tween& JumpLocal(RectTransform& rect, Vec3 to, float power, int count, float duration);
Tween& Jump(RectTransform& rect, Vec3 to, float power, int count, float duration);

// From where the rectangle is through world (or local) waypoints.
Tween& Path(RectTransform& rect, std::vector<Vec3> waypoints, float duration,
            PathType type = PathType::Linear);
Tween& PathLocal(RectTransform& rect, std::vector<Vec3> waypoints, float duration,
                 PathType type = PathType::Linear);

// An image's or a text's alpha, or its whole colour.
Tween& Fade(Graphic& graphic, float alpha, float duration);
Tween& ColorTo(Graphic& graphic, Color to, float duration);
Tween& Fill(Image& image, float amount, float duration);
// The alpha a canvas group lends everything below it.
Tween& Fade(CanvasGroup& group, float alpha, float duration);

}  // namespace Tweens
}  // namespace platform
