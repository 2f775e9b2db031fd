#pragma once
// Base of everything that draws inside a canvas: a colour, whether the pointer can hit it, and the mesh it
// adds to its canvas's frame.
#include <array>

#include "platform/math/Math.h"
#include "platform/render/DrawState.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace platform {

class RectTransform;
class Canvas;

class Graphic : public Component, public DrawState::Watched {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    Canvas* canvas() const;
    // Local-space triangles; an empty mesh draws nothing.
    virtual void PopulateMesh(Mesh& mesh) = 0;
    // A finer hit test within the rectangle (local point); the rectangle alone by default.
    virtual bool RaycastLocal(Vec2 /*local*/) const { return true; }
    void Awake() override;
    bool DrawFieldsChanged() override;

protected:
    // A subclass's plain public fields that change its mesh, for the per-frame comparison.
    using DrawFields = std::array<float, 8>;
    virtual void GetDrawFields(DrawFields& /*out*/) const {}

private:
    Color seenColor_;
    DrawFields seen_{};
};

}  // namespace platform
