#pragma once
// An orthographic camera looking down +z. Its place is its object's layout rectangle when it has one.
#include "platform/math/Math.h"
#include "platform/render/DrawState.h"
#include "platform/scene/Component.h"

namespace platform {

class Camera : public Component, public DrawState::Watched {
public:
    std::string TypeName() const override { return "Camera"; }
    // The camera tagged "MainCamera", else the first enabled camera; nullptr when there is none.
    static Camera* main();

    // Half the visible height in world units.
    float orthographicSize = 5.0f;
    Color backgroundColor{0.0627f, 0.3216f, 0.1882f, 1};

    Vec3 position() const;
    void SetPosition(Vec3 p);
    // World units per screen pixel.
    float worldPerPixel() const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // The point on the camera's near plane under a screen point; the ray runs along +z from there.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;
    bool DrawFieldsChanged() override;

private:
    Vec3 position_{0, 0, -10};
    float seenSize_ = 5.0f;
    Color seenBackground_{0.0627f, 0.3216f, 0.1882f, 1};
};

}  // namespace platform
