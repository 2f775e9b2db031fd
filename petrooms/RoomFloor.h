#pragma once
#include "platform/math/Math.h"

namespace platform {
class SceneObject;
}

namespace Tervalo::RoomFloor {

// The room is drawn from above: a floor point (x, z) is the picture's (x, y) in floor units of kUnit layout
// units, y is height above the floor, and a turn about the vertical axis (the heading, degrees clockwise
// from +z, the back wall) is the figure's turn in the picture. A room drawn at another scale keeps its floor
// units (the scale of the object's parent divides them out).
inline constexpr float kUnit = 240;

platform::Vec3 Position(platform::SceneObject& object);
void SetPosition(platform::SceneObject& object, platform::Vec3 floor);
// The object's own heading, 0 to 360.
float Heading(platform::SceneObject& object);
void SetHeading(platform::SceneObject& object, float degrees);
// The heading from the object toward a floor point; the object's own when the point is under it.
float HeadingTo(platform::SceneObject& object, platform::Vec3 point);
// The unit floor direction the object faces.
platform::Vec3 Forward(platform::SceneObject& object);

}  // namespace Tervalo::RoomFloor
