#pragma once
// The layout rectangle every visible object carries. Layout space: y grows upwards, units are reference
// pixels. Anchors are fractions of the parent's rectangle; the anchored position places the pivot relative
// to the anchor reference point; the size delta is the size beyond the anchors' span.
#include <array>

#include "platform/math/Math.h"
#include "platform/math/Matrix4.h"
#include "platform/render/DrawState.h"
#include "platform/scene/Component.h"

namespace platform {

class SceneObject;

class RectTransform : public Component {
public:
    std::string TypeName() const override { return "RectTransform"; }

    // The object's layout rectangle, added when it has none.
    static RectTransform& Of(SceneObject& object);
    // The nearest ancestor's layout rectangle; nullptr for a root or an ancestor without one.
    RectTransform* parentRect() const;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchored_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v) { Assign(anchorMin_, v); }
    void SetAnchorMax(Vec2 v) { Assign(anchorMax_, v); }
    void SetAnchors(Vec2 min, Vec2 max) {
        Assign(anchorMin_, min);
        Assign(anchorMax_, max);
    }
    void SetPivot(Vec2 v) { Assign(pivot_, v); }
    void SetAnchoredPosition(Vec2 v) { Assign(anchored_, v); }
    void SetSizeDelta(Vec2 v) { Assign(sizeDelta_, v); }
    // Corner offsets: lower-left corner from the lower-left anchor, upper-right from the upper-right anchor.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Stretch to the parent with zero offsets.
    void FillParent();
    // Sets the size along one axis (0 = x, 1 = y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in its own space, relative to the pivot.
    Rect rect() const;
    Vec2 size() const {
        Rect r = rect();
        return {r.w, r.h};
    }

    // Position of the pivot in the parent's space (z kept beside the layout).
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    Vec3 localScale() const { return scale_; }
    void SetLocalScale(Vec3 s) { Assign(scale_, s); }
    Vec3 localEulerAngles() const { return euler_; }
    void SetLocalEulerAngles(Vec3 e) { Assign(euler_, e); }
    // World rotation as Euler angles, exact while only z rotates.
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 e);
    Vec3 lossyScale() const;

    // World position of the pivot.
    Vec3 position() const;
    void SetPosition(Vec3 world);

    Matrix4 localMatrix() const;
    Matrix4 localToWorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    // A world point in this rectangle's plane to local coordinates; false when the transform is degenerate.
    bool InverseTransformPoint(Vec3 world, Vec3& local) const;

    // World corners: lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vec3 out[4]) const;
    // Axis-aligned bounds of the world corners (x, y).
    Rect worldRect() const;
    bool ContainsLocal(Vec2 local) const { return rect().Contains(local); }
    // Whether two rectangles' world bounds overlap (touching edges do not).
    bool Overlaps(const RectTransform& other) const { return worldRect().Overlaps(other.worldRect()); }

private:
    // Every field goes through here: a real change is counted, which also drops the cached geometry.
    template <class T>
    void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        DrawState::Changed();
    }
    Vec2 anchorReference() const;
    Rect ComputeRect() const;
    Matrix4 ComputeLocalToWorld() const;
    // Geometry as of a change count: valid until anything that draws changes.
    mutable uint64_t rectAt_ = 0;
    mutable Rect rect_;
    mutable uint64_t matrixAt_ = 0;
    mutable Matrix4 matrix_;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchored_{};
    Vec2 sizeDelta_{100, 100};
    float z_ = 0;
    Vec3 scale_{1, 1, 1};
    Vec3 euler_{};
};

}  // namespace platform
