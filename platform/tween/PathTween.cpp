/*
 * Moves a point along a polyline or a Catmull-Rom curve. Begin puts the current position in front
 * of the waypoints and builds a table of running lengths; each Render eases the time fraction and
 * lets PointAt look it up in that table. The table is what keeps the speed even over segments of
 * different length, so it has to match points_.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// Samples per Catmull-Rom segment when measuring its length.
constexpr int kSamples = 12;

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}
}  // namespace

PathTween::PathTween(Getter get, Setter set, std::vector<Vec3> waypoints, double duration, PathType type)
    : Tween(duration),
      get_(std::move(get)),
      set_(std::move(set)),
      points_(std::move(waypoints)),
      type_(type) {}

void PathTween::Begin() {
    // Begin runs once per tween, so the start is added once. With no waypoints it stays the only
    // point, and PointAt keeps returning it.
    points_.insert(points_.begin(), get_());
    lengths_.clear();
    float total = 0;
    for (size_t s = 0; s + 1 < points_.size(); ++s) {
        if (type_ == PathType::Linear) {
            total += (points_[s + 1] - points_[s]).Length();
        } else {
            Vec3 prev = points_[s];
            for (int i = 1; i <= kSamples; ++i) {
                const Vec3 p = SegmentPoint(s, static_cast<float>(i) / kSamples);
                total += (p - prev).Length();
                prev = p;
            }
        }
        lengths_.push_back(total);
    }
}

Vec3 PathTween::SegmentPoint(size_t s, float u) const {
    if (type_ == PathType::Linear) return Lerp(points_[s], points_[s + 1], u);
    // The ends are their own outer control points.
    const Vec3 p0 = s == 0 ? points_[0] : points_[s - 1];
    const Vec3 p3 = s + 2 < points_.size() ? points_[s + 2] : points_[s + 1];
    return CatmullRom(p0, points_[s], points_[s + 1], p3, u);
}

Vec3 PathTween::PointAt(float fraction) const {
    if (points_.empty()) return {};
    if (lengths_.empty() || fraction >= 1) return points_.back();
    if (fraction <= 0) return points_.front();
    const float total = lengths_.back();
    if (total <= 0) return points_.back();
    // Lengths {3, 10} and a fraction of 0.5 give d = 5: lower_bound picks segment 1, which starts
    // at 3 and is 7 long, so u = 2/7.
    const float d = fraction * total;
    const size_t s =
        static_cast<size_t>(std::lower_bound(lengths_.begin(), lengths_.end(), d) - lengths_.begin());
    const size_t seg = std::min(s, lengths_.size() - 1);
    const float segStart = seg == 0 ? 0 : lengths_[seg - 1];
    const float segLen = lengths_[seg] - segStart;
    // Within a Catmull-Rom segment the parameter stands in for length: close enough for card flights.
    return SegmentPoint(seg, segLen > 0 ? (d - segStart) / segLen : 1);
}

void PathTween::Render(double loopTime, bool reversed) {
    const double f = Fraction(loopTime, reversed);
    // The end skips the easing, so rounding there cannot leave the point short of the last
    // waypoint.
    set_(PointAt(f >= 1 ? 1.0f : EaseValue(ease(), static_cast<float>(f))));
}

}  // namespace platform
