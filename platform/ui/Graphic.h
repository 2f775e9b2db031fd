#pragma once
// Base of everything that draws inside a canvas: a colour, whether the pointer can hit it, and the mesh it
// adds to its canvas's frame.
#include "platform/math/Math.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace platform {

class RectTransform;
class Canvas;

class Graphic : public Component {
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
};

}  // namespace platform
