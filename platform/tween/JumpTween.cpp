/*
 * Moves a point in a straight eased line from the position read at Begin to its end, with equal
 * parabolic hops added on the y axis.
 */
#include "platform/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace platform {

JumpTween::JumpTween(Getter get, Setter set, Vec3 end, float power, int count, double duration)
    : Tween(duration),
      get_(std::move(get)),
      set_(std::move(set)),
      end_(end),
      power_(power),
      count_(std::max(1, count)) {}

void JumpTween::Render(double loopTime, bool reversed) {
    const double f = Fraction(loopTime, reversed);
    if (f >= 1) {
        set_(end_);
        return;
    }
    if (f <= 0) {
        set_(start_);
        return;
    }
    Vec3 p = Lerp(start_, end_, EaseValue(ease(), static_cast<float>(f)));
    // Each hop is a parabola over its share of the time.
    const double hop = f * count_;
    // Hops run on unreased time: with two hops and f = 0.25, hop is 0.5, so u = 0.5 and the lift
    // is exactly power_.
    const float u = static_cast<float>(hop - std::floor(hop));
    p.y += power_ * 4 * u * (1 - u);
    set_(p);
}

}  // namespace platform
