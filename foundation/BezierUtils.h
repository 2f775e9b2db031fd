#pragma once
#include <vector>

#include "platform/math/Math.h"

namespace Tervalo {

// Points on straight lines and Bezier curves in 3D, and points part of the way along a segment.
class BezierUtils {
public:
    using Vec3 = platform::Vec3;

    static Vec3 CalculateLineBezierPoint(float t, Vec3 p0, Vec3 p1);
    static Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
    static Vec3 CalculateThreePowerBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

    // segmentNum points at t = 1/n .. n/n: the start point is left out, the last point is the end point.
    // Each point is written to the debug log. A negative count throws std::invalid_argument.
    static std::vector<Vec3> GetLineBeizerList(Vec3 startPoint, Vec3 endPoint, int segmentNum);
    static std::vector<Vec3> GetCubicBeizerList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint,
                                                int segmentNum);
    static std::vector<Vec3> GetThreePowerBeizerList(Vec3 startPoint, Vec3 controlPoint1, Vec3 controlPoint2,
                                                     Vec3 endPoint, int segmentNum);

    // Not clamped: beyond 1 (or the segment's length) lies past end, below 0 behind start. A segment shorter
    // than 0.00001 gives start.
    static Vec3 GetBetweenPoint(Vec3 start, Vec3 end, float percent);
    static Vec3 GetBetweenPointForDistance(Vec3 start, Vec3 end, float distance);
};

}  // namespace Tervalo
