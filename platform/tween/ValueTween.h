#pragma once
#include <cmath>
#include <functional>

#include "platform/math/Math.h"
#include "platform/tween/Tween.h"

namespace platform {

namespace detail {
inline float TweenLerp(float a, float b, float t) {
    return Lerp(a, b, t);
}
inline int TweenLerp(int a, int b, float t) {
    return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
}
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) {
    return Lerp(a, b, t);
}
inline Vec3 TweenLerp(Vec3 a, Vec3 b, float t) {
    return Lerp(a, b, t);
}
inline Color TweenLerp(Color a, Color b, float t) {
    return Lerp(a, b, t);
}
}  // namespace detail

// A tween of one value read and written through a getter and a setter: float, int, Vec2, Vec3 or Color.
// The start value is read when the delay has passed; the last frame writes the end value exactly.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter get, Setter set, T end, double duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

    // The end value is an offset from the start value.
    ValueTween& SetRelative(bool relative = true) requires requires(T a) { a + a; }
    {
        relative_ = relative;
        return *this;
    }
    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Begin() override {
        start_ = get_();
        if constexpr (requires(T a) { a + a; }) {
            if (relative_) end_ = start_ + end_;
        }
    }
    void Render(double loopTime, bool reversed) override {
        const double f = Fraction(loopTime, reversed);
        if (f >= 1) {
            set_(end_);
        } else if (f <= 0) {
            set_(start_);
        } else {
            set_(detail::TweenLerp(start_, end_, EaseValue(ease(), static_cast<float>(f))));
        }
    }

private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_{};
    bool relative_ = false;
};

}  // namespace platform
