/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle. Pointer
 * input passes from FromPointer through SetNormalizedValue to Set, which limits, rounds, redraws
 * and notifies. The direction is applied in UpdateVisuals and undone in FromPointer, so the two
 * must stay in step.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

void Slider::SetRange(float min, float max) {
    min_ = min;
    // std::clamp needs ordered bounds, so a max below min is raised to min; normalizedValue then
    // answers 0.
    max_ = std::max(min, max);
    Set(value_, true);
}

void Slider::Set(float v, bool notify) {
    v = std::clamp(v, min_, max_);
    if (wholeNumbers) v = std::round(v);
    // An equal value still redraws, because SetRange may have moved its place on the track, but
    // listeners hear nothing.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetNormalizedValue(float n) {
    SetValue(min_ + (max_ - min_) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const float at = reverse ? 1 - n : n;
    if (fillRect) {
        Vec2 lo{0, 0}, hi{1, 1};
        float& loA = vertical ? lo.y : lo.x;
        float& hiA = vertical ? hi.y : hi.x;
        if (reverse) {
            // A reversed fill grows from the far end: a normalized value of 0.25 gives 0.75, and
            // the fill spans 0.75 to 1.
            loA = at;
        } else {
            hiA = at;
        }
        fillRect->SetAnchors(lo, hi);
    }
    if (handleRect) {
        Vec2 lo{0, 0}, hi{1, 1};
        (vertical ? lo.y : lo.x) = at;
        (vertical ? hi.y : hi.x) = at;
        handleRect->SetAnchors(lo, hi);
    }
}

void Slider::FromPointer(const PointerEventData& e) {
    // The track is the fill's parent when there is one, else the slider itself.
    RectTransform* track =
        fillRect && fillRect->parentRect() ? fillRect->parentRect() : &RectTransform::Of(gameObject());
    Canvas* c = Canvas::Of(gameObject());
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, e.position,
                                                                  c ? c->camera() : nullptr, local))
        return;
    const Rect r = track->rect();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    // A track from -100 with width 200 and a pointer at -50 give 0.25. A track without size gives
    // 0 instead of dividing by zero.
    float n = vertical ? (r.h > 0 ? (local.y - r.y) / r.h : 0) : (r.w > 0 ? (local.x - r.x) / r.w : 0);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (IsInteractable()) FromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FromPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

}  // namespace platform
