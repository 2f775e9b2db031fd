/*
 * Evaluates straight, three-point and four-point Bezier curves at a parameter t, samples them into
 * point lists, and finds points along a straight segment. The list functions share PointList,
 * which also logs each point it produces. Nothing is kept between calls.
 */
#include "foundation/BezierUtils.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/log/HostLog.h"

namespace Tervalo {
namespace {
using Vec3 = platform::Vec3;

void LogPoint(Vec3 p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    platform::HostLog::Log(text);
}

template <class F>
std::vector<Vec3> PointList(int segmentNum, F&& at) {
    if (segmentNum < 0)
        throw std::invalid_argument("Bezier point list: negative segment count " +
                                    std::to_string(segmentNum));
    std::vector<Vec3> points;
    points.reserve(static_cast<size_t>(segmentNum));
    // Counting from 1 leaves the start point out and includes the end: four segments give t =
    // 0.25, 0.5, 0.75 and 1. Zero segments give an empty list.
    for (int i = 1; i <= segmentNum; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segmentNum);
        points.push_back(at(t));
        LogPoint(points.back());
    }
    return points;
}

Vec3 Along(Vec3 start, Vec3 end, float distance) {
    const Vec3 d = end - start;
    const float length = d.Length();
    // Points this close have no usable direction, and dividing by their length could divide by
    // zero.
    if (length <= 0.00001f) return start;
    return start + Vec3(d.x / length, d.y / length, d.z / length) * distance;
}
}  // namespace

Vec3 BezierUtils::CalculateLineBezierPoint(float t, Vec3 p0, Vec3 p1) {
    return p0 * (1 - t) + p1 * t;
}

// Despite the name this is the quadratic curve with one control point; at t = 0.5 the weights are
// 0.25, 0.5 and 0.25.
Vec3 BezierUtils::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

// This one is the cubic curve; at t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125.
Vec3 BezierUtils::CalculateThreePowerBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

std::vector<Vec3> BezierUtils::GetLineBeizerList(Vec3 startPoint, Vec3 endPoint, int segmentNum) {
    return PointList(segmentNum, [&](float t) { return startPoint * (1 - t) + endPoint * t; });
}

std::vector<Vec3> BezierUtils::GetCubicBeizerList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint,
                                                  int segmentNum) {
    return PointList(segmentNum, [&](float t) {
        return CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint);
    });
}

std::vector<Vec3> BezierUtils::GetThreePowerBeizerList(Vec3 startPoint, Vec3 controlPoint1,
                                                       Vec3 controlPoint2, Vec3 endPoint, int segmentNum) {
    return PointList(segmentNum, [&](float t) {
        return CalculateThreePowerBezierPoint(t, startPoint, controlPoint1, controlPoint2, endPoint);
    });
}

// percent is a fraction of the length, not a number up to 100: 0.5 on a segment of length 10 moves
// 5 from start.
Vec3 BezierUtils::GetBetweenPoint(Vec3 start, Vec3 end, float percent) {
    return Along(start, end, (end - start).Length() * percent);
}

// The distance is not clamped: a value above the length lands beyond end, a negative one behind
// start.
Vec3 BezierUtils::GetBetweenPointForDistance(Vec3 start, Vec3 end, float distance) {
    return Along(start, end, distance);
}

}  // namespace Tervalo
