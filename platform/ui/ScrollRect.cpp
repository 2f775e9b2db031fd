/*
 * Scrolls a content rectangle by moving its anchored position under a view. UpdateBounds measures
 * both rectangles in the view's local space, and CalculateOffset tells how far a proposed move
 * would leave the view uncovered. A drag stores its starting points in OnBeginDrag, and OnDrag
 * places the content relative to them. LateUpdate samples the speed while dragging, then glides or
 * springs back after release. The stored bounds go stale when the content moves, so they are
 * measured again before use.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {
namespace {
// Shortens an overshoot so that it grows ever more slowly and stays below viewSize, keeping its
// sign. With a view of 100, an overshoot of 100 becomes (1 - 1 / 1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    const float s = std::fabs(overStretching);
    return (1 - (1 / ((s * 0.55f / viewSize) + 1))) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}
float Axis(const Vec2& v, int a) {
    return a == 0 ? v.x : v.y;
}
float& Axis(Vec2& v, int a) {
    return a == 0 ? v.x : v.y;
}
}  // namespace

RectTransform& ScrollRect::ViewRect() {
    return viewport ? *viewport : RectTransform::Of(gameObject());
}

void ScrollRect::UpdateBounds() {
    RectTransform& vr = ViewRect();
    const Rect r = vr.rect();
    view_ = {{r.x, r.y}, {r.xMax(), r.yMax()}};
    if (!content) {
        content_ = view_;
        return;
    }
    // Starts inside out so that the first converted corner replaces both ends. If no corner
    // converts, lo stays above hi and the box collapses to zero below.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vec3& w : content->GetWorldCorners()) {
        Vec3 l;
        if (!vr.InverseTransformPoint(w, l)) continue;
        lo = {std::min(lo.x, l.x), std::min(lo.y, l.y)};
        hi = {std::max(hi.x, l.x), std::max(hi.y, l.y)};
    }
    if (lo.x > hi.x) lo = hi = {};
    // Content smaller than the view is treated as view-sized, placed by its pivot.
    const Vec2 pivot = content->pivot();
    for (int a = 0; a < 2; ++a) {
        // A view 100 high over content 60 high gives 40; with pivot y at 1 the bottom drops by 40
        // and the top stays put.
        const float diff = Axis(view_.size(), a) - (Axis(hi, a) - Axis(lo, a));
        if (diff > 0) {
            Axis(lo, a) -= diff * Axis(pivot, a);
            Axis(hi, a) += diff * (1 - Axis(pivot, a));
        }
    }
    content_ = {lo, hi};
}

// Returns the correction to add to delta so that the content covers the view again. View 0..100,
// content 0..300 and a delta of 20 put the left edge at 20, so x is -20. UpdateBounds makes the
// content at least view-sized, so only one edge per axis can fall short.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    const Vec2 lo = content_.min + delta, hi = content_.max + delta;
    if (horizontal) {
        if (lo.x > view_.min.x) {
            offset.x = view_.min.x - lo.x;
        } else if (hi.x < view_.max.x) {
            offset.x = view_.max.x - hi.x;
        }
    }
    if (vertical) {
        if (hi.y < view_.max.y) {
            offset.y = view_.max.y - hi.y;
        } else if (lo.y > view_.min.y) {
            offset.y = view_.min.y - lo.y;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    if (!content) return;
    const Vec2 old = content->anchoredPosition();
    // A switched-off axis keeps its coordinate, so a drag along it alone ends at the equality test
    // and listeners are not called.
    if (!horizontal) p.x = old.x;
    if (!vertical) p.y = old.y;
    if (p == old) return;
    content->SetAnchoredPosition(p);
    UpdateBounds();
    onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::LocalCursor(Vec2 screen, Vec2& out) {
    Canvas* c = Canvas::Of(gameObject());
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), screen,
                                                                    c ? c->camera() : nullptr, out);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Cleared at the press and not at the drag's start, so a press stops a glide even if no drag
    // follows.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    // From the press, not from where the drag threshold was crossed: the content stays under the finger.
    if (!LocalCursor(e.pressPosition, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content) return;
    Vec2 local;
    if (!LocalCursor(e.position, local)) return;
    UpdateBounds();
    // Counted from the start of the drag, so rounding does not build up from event to event.
    Vec2 pos = contentStart_ + (local - pointerStart_);
    const Vec2 offset = CalculateOffset(pos - content->anchoredPosition());
    // This pins the position to the edge; an elastic view then gives back a shortened overshoot.
    // Pulled 100 past the left edge of a view 100 wide, offset.x is -100 and the content ends
    // about 35.5 past it.
    pos += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, view_.size().x);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, view_.size().y);
    }
    SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content || dragging_) return;
    UpdateBounds();
    Vec2 delta = e.scrollDelta;
    // Content moves down to show what lies above it.
    delta.y = -delta.y;
    // A wheel turned down goes on through the list: to the right in a sideways one.
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = -delta.y;
    Vec2 pos = content->anchoredPosition() + delta * scrollSensitivity;
    // A wheel never stretches the view past its ends, elastic or not.
    if (movementType != MovementType::Unrestricted) pos += CalculateOffset(pos - content->anchoredPosition());
    // Without this an earlier glide would carry on after the wheel step.
    velocity_ = {};
    SetContentAnchoredPosition(pos);
}

void ScrollRect::OnDisable() {
    // A drag flag left set would keep LateUpdate from gliding or springing back once enabled
    // again.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    UpdateBounds();
    const float dt = static_cast<float>(Time::unscaledDeltaTime());
    // With no extra movement this is the overshoot at the present position.
    const Vec2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{}) && dt > 0) {
        Vec2 pos = content->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // Tested before inertia, so stretched content returns even when inertia is off.
            if (movementType == MovementType::Elastic && Axis(offset, a) != 0) {
                // Spring back: cover most of the way within the elasticity time.
                const float k = 1 - std::exp(-dt / std::max(0.01f, elasticity) * 2.5f);
                const float step = Axis(offset, a) * k;
                Axis(velocity_, a) = step / dt;
                // An exponential approach never quite arrives, so the last half unit is covered in
                // one step.
                Axis(pos, a) += std::fabs(Axis(offset, a)) < 0.5f ? Axis(offset, a) : step;
                if (std::fabs(Axis(offset, a)) < 0.5f) Axis(velocity_, a) = 0;
            } else if (inertia) {
                // The power of dt makes the slowdown independent of frame rate: 0.135 remains
                // after one second, however many frames it took.
                Axis(velocity_, a) *= std::pow(decelerationRate, dt);
                if (std::fabs(Axis(velocity_, a)) < 1) Axis(velocity_, a) = 0;
                Axis(pos, a) += Axis(velocity_, a) * dt;
            } else {
                Axis(velocity_, a) = 0;
            }
        }
        if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - content->anchoredPosition());
        SetContentAnchoredPosition(pos);
    }
    if (dragging_ && inertia && dt > 0) {
        const Vec2 v = (content->anchoredPosition() - prevPosition_) / dt;
        // Blends towards the measured speed, 20% in a frame of 0.02 s, so one jerky frame does not
        // decide the glide after release.
        velocity_ = Lerp(velocity_, v, std::min(1.0f, dt * 10));
    }
    prevPosition_ = content->anchoredPosition();
}

Vec2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    Vec2 out;
    for (int a = 0; a < 2; ++a) {
        const float cs = Axis(content_.size(), a), vs = Axis(view_.size(), a);
        // With nothing hidden the division below would be by about zero, so the answer is just 0
        // or 1.
        if (cs <= vs + 1e-4f) {
            Axis(out, a) = Axis(view_.min, a) > Axis(content_.min, a) + 1e-4f ? 1.0f : 0.0f;
        } else {
            // View 0..100 and content -50..250 give 50 / 200 = 0.25.
            Axis(out, a) = (Axis(view_.min, a) - Axis(content_.min, a)) / (cs - vs);
        }
    }
    return out;
}

// Each axis is applied and reported by itself, so listeners may be called twice.
void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalizedOnAxis(0, v);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalizedOnAxis(1, v);
}

void ScrollRect::SetNormalizedOnAxis(int axis, float v) {
    if (!content) return;
    UpdateBounds();
    const float hidden = Axis(content_.size(), axis) - Axis(view_.size(), axis);
    // Solves normalizedPosition for the content's edge: with 200 hidden and v at 0.25, that edge
    // goes 50 before the view's. The position is set directly, so a switched-off axis can be moved
    // too.
    const float move = Axis(view_.min, axis) - v * hidden - Axis(content_.min, axis);
    if (std::fabs(move) < 1e-4f) return;
    Vec2 pos = content->anchoredPosition();
    Axis(pos, axis) += move;
    content->SetAnchoredPosition(pos);
    UpdateBounds();
    Axis(velocity_, axis) = 0;
    onValueChanged.Invoke(normalizedPosition());
}

}  // namespace platform
