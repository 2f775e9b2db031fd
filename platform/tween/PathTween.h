#pragma once
#include <functional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/tween/Tween.h"

namespace platform {

enum class PathType { Linear, CatmullRom };

// A point moved from where it is through waypoints, at an even speed along the path (the easing shapes
// the progress along it). The last waypoint is written exactly at the end.
class PathTween : public Tween {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(const Vec3&)>;
    PathTween(Getter get, Setter set, std::vector<Vec3> waypoints, double duration, PathType type);

    // The point at a fraction of the path's length, once the tween has begun.
    Vec3 PointAt(float fraction) const;

protected:
    void Begin() override;
    void Render(double loopTime, bool reversed) override;

private:
    Vec3 SegmentPoint(size_t segment, float u) const;
    Getter get_;
    Setter set_;
    std::vector<Vec3> points_;  // the start, then the waypoints
    PathType type_;
    std::vector<float> lengths_;  // running length at the end of each segment
};

}  // namespace platform
