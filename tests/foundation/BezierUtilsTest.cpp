/*
 * Checks the curve formulas at single points, the point lists built along a curve, and the points
 * placed along a straight segment. Vectors are compared through ExpectNear, with a small tolerance
 * on each axis because the results are floats.
 */
#include <gtest/gtest.h>

#include "foundation/BezierUtils.h"
#include "support/LogCapture.h"

using platform::Vec3;
using Tervalo::BezierUtils;

namespace {
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(BezierUtilsTest, CurvePoints) {
    const Vec3 p0{0, 0, 0}, p1{10, 20, 0}, p2{20, 0, 5}, p3{30, 10, 0};
    struct Case {
        Vec3 got;
        Vec3 expected;
    };
    // The cubic call takes three points, the three-power call four. At 0.5 the three weigh 1/4,
    // 1/2, 1/4, so y is 20 * 1/2 = 10. The four weigh 1/8, 3/8, 3/8, 1/8, so y is 20 * 3/8 + 10 *
    // 1/8 = 8.75.
    const Case cases[] = {
        {BezierUtils::CalculateLineBezierPoint(0.25f, p0, p1), {2.5f, 5, 0}},
        {BezierUtils::CalculateCubicBezierPoint(0, p0, p1, p2), p0},
        {BezierUtils::CalculateCubicBezierPoint(1, p0, p1, p2), p2},
        {BezierUtils::CalculateCubicBezierPoint(0.5f, p0, p1, p2), {10, 10, 1.25f}},
        {BezierUtils::CalculateThreePowerBezierPoint(0, p0, p1, p2, p3), p0},
        {BezierUtils::CalculateThreePowerBezierPoint(1, p0, p1, p2, p3), p3},
        {BezierUtils::CalculateThreePowerBezierPoint(0.5f, p0, p1, p2, p3), {15, 8.75f, 1.875f}},
    };
    for (const auto& c : cases) ExpectNear(c.got, c.expected);
}

TEST(BezierUtilsTest, PointListsLeaveOutTheStartAndEndAtTheEnd) {
    testsupport::LogCapture log;
    const Vec3 a{0, 0, 0}, c{5, 10, 0}, b{10, 0, 0};
    // Point i of n lies at (i + 1) / n, so a list of one holds just the end. With four points on
    // the line below, the first is at 1/4, which is x = 2.5.
    auto one = BezierUtils::GetCubicBeizerList(a, c, b, 1);
    ASSERT_EQ(one.size(), 1u);
    ExpectNear(one[0], b);

    auto line = BezierUtils::GetLineBeizerList(a, b, 4);
    ASSERT_EQ(line.size(), 4u);
    ExpectNear(line[0], {2.5f, 0, 0});
    ExpectNear(line[3], b);

    auto curve = BezierUtils::GetCubicBeizerList(a, c, b, 15);
    ASSERT_EQ(curve.size(), 15u);
    ExpectNear(curve[14], b);
    auto four = BezierUtils::GetThreePowerBeizerList(a, c, c, b, 3);
    ASSERT_EQ(four.size(), 3u);
    ExpectNear(four[2], b);

    EXPECT_EQ(log.lines.size(), 1u + 4u + 15u + 3u);  // every point is logged
    EXPECT_EQ(log.lines[0].text, "(10.00, 0.00, 0.00)");

    // Zero points is a valid request with an empty answer; a negative count is an error.
    EXPECT_TRUE(BezierUtils::GetLineBeizerList(a, b, 0).empty());
    EXPECT_THROW(BezierUtils::GetCubicBeizerList(a, c, b, -1), std::invalid_argument);
}

TEST(BezierUtilsTest, PointsAlongASegmentAreNotClamped) {
    const Vec3 s{0, 0, 0}, e{10, 0, 0}, d{3, 4, 0};
    struct Case {
        Vec3 got;
        Vec3 expected;
    };
    // GetBetweenPoint takes a fraction of the segment, GetBetweenPointForDistance a length from
    // its start. From s to d is 5 long, so distance 10 lands at twice d, (6, 8, 0). When both ends
    // are equal there is no direction to follow, and the point itself must come back.
    const Case cases[] = {
        {BezierUtils::GetBetweenPoint(s, e, 0.5f), {5, 0, 0}},
        {BezierUtils::GetBetweenPoint(s, e, 0), s},
        {BezierUtils::GetBetweenPoint(s, e, 1.5f), {15, 0, 0}},
        {BezierUtils::GetBetweenPoint(s, e, -0.5f), {-5, 0, 0}},
        {BezierUtils::GetBetweenPoint(d, d, 0.5f), d},
        {BezierUtils::GetBetweenPointForDistance(s, e, 2), {2, 0, 0}},
        {BezierUtils::GetBetweenPointForDistance(s, d, 10), {6, 8, 0}},
        {BezierUtils::GetBetweenPointForDistance(s, e, -1), {-1, 0, 0}},
        {BezierUtils::GetBetweenPointForDistance(d, d, 3), d},
    };
    for (const auto& c : cases) ExpectNear(c.got, c.expected);
}
