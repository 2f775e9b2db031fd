/*
 * Public setters and pointer handlers both end in the private Set, whose flag decides whether
 * listeners hear of a change. The fill and the handle are optional, and enabling the slider
 * redraws them.
 */
#pragma once
// A value between a minimum and a maximum, clamped, shown by a fill and a handle and set by pressing or
// dragging along the slider.
#include "platform/input/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"

namespace platform {

class RectTransform;

class Slider : public Selectable,
               public IPointerDownHandler,
               public IDragHandler,
               public IInitializePotentialDragHandler {
public:
    // The first side named is where the minimum lies.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    std::string TypeName() const override { return "Slider"; }

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetRange(float min, float max);
    // Applied when a value is set; switching it on does not round the present value.
    bool wholeNumbers = false;
    // A plain field: changing it redraws nothing until the next set or enable.
    Direction direction = Direction::LeftToRight;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    Signal<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnEnable() override { UpdateVisuals(); }

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FromPointer(const PointerEventData& e);
    // SetRange keeps min_ no greater than max_, which Set relies on.
    float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace platform
