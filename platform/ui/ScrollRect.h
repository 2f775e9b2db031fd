#pragma once
// A view that moves its content under a viewport by dragging, horizontally and/or vertically, kept within
// bounds (clamped or elastic) and gliding on after release when inertia is on.
#include "platform/input/PointerHandlers.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/Signal.h"

namespace platform {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    std::string TypeName() const override { return "ScrollRect"; }

    RectTransform* content = nullptr;
    // The visible area; the view's own rectangle when empty.
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the speed left after one second.
    float decelerationRate = 0.135f;
    // How far one notch of a mouse wheel moves the content, in the view's units.
    float scrollSensitivity = 120;
    Signal<Vec2> onValueChanged;

    // 0 shows the content's left (bottom) end, 1 its right (top) end.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    // A wheel turned up shows what lies above; a view that scrolls only sideways takes the wheel as well.
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    RectTransform& ViewRect();
    void SetNormalizedOnAxis(int axis, float v);
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 p);
    bool LocalCursor(Vec2 screen, Vec2& out);
    Bounds view_{}, content_{};
    Vec2 pointerStart_{}, contentStart_{}, prevPosition_{}, velocity_{};
    bool dragging_ = false;
};

}  // namespace platform
