/*
 * Converts between an object's place and turn in the picture and its position and heading on the
 * floor. Reading and writing share the same unit and sign rules, so a position or heading that is
 * set reads back the same apart from rounding and whole turns.
 */
#include "petrooms/RoomFloor.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo::RoomFloor {
namespace {

constexpr float kDegrees = 57.29577951308232f;

// fmod keeps the sign, so a negative rest is lifted by one turn: -90 gives 270, and 450 gives 90.
float Wrap(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360 : d;
}

// Layout units per floor unit where the object stands: a room drawn larger keeps its floor the same.
float Unit(platform::SceneObject& object) {
    // Under a parent scale of 2 a unit is 480, so picture x 960 is floor x 2. No parent or a scale
    // not above 0 counts as 1, which keeps Position from dividing by zero.
    const auto* parent = platform::RectTransform::Of(object).parentRect();
    const float scale = parent ? parent->lossyScale().x : 1;
    return kUnit * (scale > 0 ? scale : 1);
}

}  // namespace

platform::Vec3 Position(platform::SceneObject& object) {
    const platform::Vec3 p = platform::RectTransform::Of(object).position();
    const float unit = Unit(object);
    // Picture y is floor depth z, and picture z is height y; SetPosition swaps them back.
    return {p.x / unit, p.z / unit, p.y / unit};
}

void SetPosition(platform::SceneObject& object, platform::Vec3 floor) {
    const float unit = Unit(object);
    platform::RectTransform::Of(object).SetPosition({floor.x * unit, floor.z * unit, floor.y * unit});
}

float Heading(platform::SceneObject& object) {
    // Picture angles grow counterclockwise and headings clockwise, hence the minus: a z angle of
    // 90 is heading 270.
    return Wrap(-platform::RectTransform::Of(object).localEulerAngles().z);
}

void SetHeading(platform::SceneObject& object, float degrees) {
    auto& r = platform::RectTransform::Of(object);
    const platform::Vec3 e = r.localEulerAngles();
    r.SetLocalEulerAngles({e.x, e.y, -Wrap(degrees)});
}

float HeadingTo(platform::SceneObject& object, platform::Vec3 point) {
    const platform::Vec3 from = Position(object);
    const float dx = point.x - from.x, dz = point.z - from.z;
    // A point straight below or above has no direction, so the object keeps its heading.
    if (std::abs(dx) < 1e-6f && std::abs(dz) < 1e-6f) return Heading(object);
    // With dx first, 0 degrees lies along +z: an offset of dx 1, dz 0 gives 90.
    return Wrap(std::atan2(dx, dz) * kDegrees);
}

platform::Vec3 Forward(platform::SceneObject& object) {
    const float h = Heading(object) / kDegrees;
    return {std::sin(h), 0, std::cos(h)};
}

}  // namespace Tervalo::RoomFloor
