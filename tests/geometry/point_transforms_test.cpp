/*
 * Checks the point-array helpers against values worked by hand. Transform_Points subtracts the
 * origin, turns by minus the angle and multiplies by the scale, so (1, 0) under a quarter turn
 * lands on (0, -1). Untransform_Points undoes that, and Transform_Points_To_Pixels does the same
 * transform and also rounds into int arrays. The angle cases pin down each function's range and
 * its snapping of nearly vertical or horizontal segments, and the polygon cases show that
 * orientation is set by reversing the whole point order.
 */
#include "geometry/point_transforms.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace {

TEST(TransformPoints, RotationAboutTheOrigin) {
    double x[] = {1, 0};
    double y[] = {0, 1};
    Transform_Points(x, y, 2, 0, 0, Geometry_Pi / 2, 1);
    EXPECT_NEAR(x[0], 0, 1e-15);
    EXPECT_NEAR(y[0], -1, 1e-15);
    EXPECT_NEAR(x[1], 1, 1e-15);
    EXPECT_NEAR(y[1], 0, 1e-15);
}

// (11, 6) less the origin (10, 5) is (1, 1), doubled to (2, 2), and the origin itself goes to (0,
// 0).
TEST(TransformPoints, ShiftAndScaleUndoneByUntransform) {
    double x[] = {11, 10};
    double y[] = {6, 5};
    Transform_Points(x, y, 2, 10, 5, 0, 2);
    EXPECT_EQ(x[0], 2.0);
    EXPECT_EQ(y[0], 2.0);
    EXPECT_EQ(x[1], 0.0);
    EXPECT_EQ(y[1], 0.0);
    Untransform_Points(x, y, 2, 10, 5, 0, 2);
    EXPECT_EQ(x[0], 11.0);
    EXPECT_EQ(y[0], 6.0);
    // Rotated frame at (3, 4) under 30 degrees, scale 0.5: there and back again.
    double u[] = {7.5, -2};
    double v[] = {1.25, 9};
    Transform_Points(u, v, 2, 3, 4, Geometry_Pi / 6, 0.5);
    // (4.5, -2.75) rotated by -30 degrees and halved: (0.5 (4.5 cos + -2.75 sin), ...)
    EXPECT_NEAR(u[0], 0.5 * (4.5 * std::sqrt(3.0) / 2 - 2.75 * 0.5), 1e-12);
    EXPECT_NEAR(v[0], 0.5 * (-2.75 * std::sqrt(3.0) / 2 - 4.5 * 0.5), 1e-12);
    Untransform_Points(u, v, 2, 3, 4, Geometry_Pi / 6, 0.5);
    EXPECT_NEAR(u[0], 7.5, 1e-12);
    EXPECT_NEAR(v[0], 1.25, 1e-12);
    EXPECT_NEAR(u[1], -2, 1e-12);
    EXPECT_NEAR(v[1], 9, 1e-12);
}

// Repeated angles and returns to earlier ones, including -0.0 after 0.0, would expose a result
// carried over from a previous call; the expected values are x cos + y sin and y cos - x sin.
TEST(TransformPoints, EachCallTurnsByItsOwnAngle) {
    // Angles one after another and back, as sketches call it: every call is the plain rotation,
    // down to the sign of a zero (sin(-0) is -0, and -0 * -0 + -0 * 0 is +0, not -0).
    for (double angle : {0.3, 0.3, -1.2, 0.3, 0.0, -0.0, 0.0, -0.0, Geometry_Pi}) {
        double x[] = {2, -0.0};
        double y[] = {-1, 0.0};
        Transform_Points(x, y, 2, 0, 0, angle, 1);
        const double s = std::sin(angle), c = std::cos(angle);
        EXPECT_EQ(x[0], 2 * c + -1 * s) << angle;
        EXPECT_EQ(y[0], -1 * c - 2 * s) << angle;
        EXPECT_EQ(std::signbit(x[1]), std::signbit(-0.0 * c + 0.0 * s)) << angle;
        EXPECT_EQ(std::signbit(y[1]), std::signbit(0.0 * c - -0.0 * s)) << angle;
    }
}

// Counts of zero, negative and INT_MIN must leave the double and int arrays alone, including the
// in-place Flip_Polygon_Y call, so no function may touch index 0 when n is below one.
TEST(PointArrays, CountBelowOneTouchesNothing) {
    double x[] = {1.5};
    double y[] = {2.5};
    int ix[] = {-7};
    int iy[] = {-8};
    for (int n : {0, -1, INT_MIN}) {
        Transform_Points(x, y, n, 1, 1, 1, 2);
        Untransform_Points(x, y, n, 1, 1, 1, 2);
        Transform_Points_To_Pixels(x, y, n, 1, 1, 1, 2, ix, iy);
        Orient_Polygon_Counterclockwise(n, x, y);
        Orient_Polygon_Clockwise(n, x, y);
        Flip_Polygon_Y(n, x, y, 10, x, y);
    }
    EXPECT_EQ(x[0], 1.5);
    EXPECT_EQ(y[0], 2.5);
    EXPECT_EQ(ix[0], -7);
    EXPECT_EQ(iy[0], -8);
}

TEST(TransformPointsToPixels, HalvesGoAwayFromZero) {
    double x[] = {2.5, -2.5, 2.49, -0.5, 1e12, NAN};
    double y[] = {-1e12, 0.49, -0.49, 7, 0, 0};
    int ix[6], iy[6];
    Transform_Points_To_Pixels(x, y, 6, 0, 0, 0, 1, ix, iy);
    // With no shift or turn and unit scale only the rounding acts: halves go away from zero (-2.5
    // to -3, -0.5 to -1), 2.49 and ±0.49 round to nearest, values past the int range clamp to
    // INT_MAX or INT_MIN, and NaN becomes 0.
    EXPECT_EQ(std::vector<int>(ix, ix + 6), (std::vector<int>{3, -3, 2, -1, INT_MAX, 0}));
    EXPECT_EQ(std::vector<int>(iy, iy + 6), (std::vector<int>{INT_MIN, 0, 0, 7, 0, 0}));
    // The double arrays keep the transformed values: shifted by (1, 1) and doubled.
    double u[] = {2.25};
    double v[] = {0.75};
    int pu[1], pv[1];
    // (2.25 - 1) × 2 = 2.5 and (0.75 - 1) × 2 = -0.5 are exact halves, so the pixels 3 and -1 show
    // the rounding works on the transformed values.
    Transform_Points_To_Pixels(u, v, 1, 1, 1, 0, 2, pu, pv);
    EXPECT_EQ(u[0], 2.5);
    EXPECT_EQ(v[0], -0.5);
    EXPECT_EQ(pu[0], 3);
    EXPECT_EQ(pv[0], -1);
}

struct Angle_Case {
    double x2, y2;
    double expected;
};

TEST(SegmentAngle, FromTheOrigin) {
    // Get_Segment_Angle runs past pi: (1, -1) gives -pi/4 but (-1, -1) gives 5pi/4. An x offset of
    // 9e-6 either way counts as vertical while 1e-5 does not, and a segment without length reads
    // as pointing down, 3pi/2.
    const Angle_Case cases[] = {
        {0, 0, 3 * Geometry_Pi / 2},      {0, 1, Geometry_Pi / 2},     {9e-6, -5, 3 * Geometry_Pi / 2},
        {-1, 0, Geometry_Pi},             {1, -1, -Geometry_Pi / 4},   {-1, -1, 5 * Geometry_Pi / 4},
        {0.00001, 1, std::atan(100000.0)},           {-9e-6, 3, Geometry_Pi / 2},
        {2, 2, Geometry_Pi / 4},          {-1, 1, 3 * Geometry_Pi / 4},
    };
    for (const Angle_Case& c : cases)
        EXPECT_DOUBLE_EQ(Get_Segment_Angle(0, 0, c.x2, c.y2), c.expected) << c.x2 << ", " << c.y2;
    EXPECT_DOUBLE_EQ(Get_Segment_Angle(3, 4, 3, 9), Geometry_Pi / 2);
}

TEST(SegmentAnglePositive, FromTheOrigin) {
    // Here angles stay within 0 to 2pi, so (1, -1) is 7pi/4, and a rise of 1e-6 must give 0 and
    // pi, not atan(1e-6).
    const Angle_Case cases[] = {
        {1, -1, 7 * Geometry_Pi / 4}, {-1, 1e-6, Geometry_Pi}, {1, 1e-6, 0},       {0, 0, 3 * Geometry_Pi / 2},
        {0, 2, Geometry_Pi / 2},      {-1, -1, 5 * Geometry_Pi / 4}, {1, 1, Geometry_Pi / 4}, {0, -2, 3 * Geometry_Pi / 2},
    };
    for (const Angle_Case& c : cases)
        EXPECT_DOUBLE_EQ(Get_Segment_Angle_Positive(0, 0, c.x2, c.y2), c.expected)
            << c.x2 << ", " << c.y2;
}

TEST(AngleBetweenSegments, Cases) {
    // Directions are compared, not lines: (1, 1) against (-1, -1) gives pi, so results run from 0
    // to pi.
    EXPECT_DOUBLE_EQ(Get_Angle_Between_Segments(0, 0, 2, 0, 5, 5, 5, 9), Geometry_Pi / 2);
    EXPECT_DOUBLE_EQ(Get_Angle_Between_Segments(0, 0, 1, 1, 1, 1, 0, 0), Geometry_Pi);
    EXPECT_DOUBLE_EQ(Get_Angle_Between_Segments(0, 0, 1, 0, 0, 0, 1, 1), Geometry_Pi / 4);
    // Parallel segments whose cosine rounds to 1.0000000000000002: held at 1, angle 0.
    EXPECT_EQ(Get_Angle_Between_Segments(0, 0, 0.1, 0.7, 0, 0, 0.1 * 3, 0.7 * 3), 0.0);
    // A segment without length has no direction: 0.
    EXPECT_EQ(Get_Angle_Between_Segments(1, 1, 1, 1, 0, 0, 1, 0), 0.0);
}

std::vector<double> Values(const double* v, int n) { return std::vector<double>(v, v + n); }

TEST(OrientPolygon, ReversesOnlyTheWrongOrder) {
    // Clockwise unit square (area -1).
    double x[] = {0, 0, 1, 1};
    double y[] = {0, 1, 1, 0};
    // The whole list is reversed, not rotated: x {0, 0, 1, 1} becomes {1, 1, 0, 0}, and y reads
    // the same both ways.
    Orient_Polygon_Counterclockwise(4, x, y);
    EXPECT_EQ(Values(x, 4), (std::vector<double>{1, 1, 0, 0}));
    EXPECT_EQ(Values(y, 4), (std::vector<double>{0, 1, 1, 0}));
    Orient_Polygon_Counterclockwise(4, x, y);   // already counter-clockwise
    EXPECT_EQ(Values(x, 4), (std::vector<double>{1, 1, 0, 0}));
    Orient_Polygon_Clockwise(4, x, y);
    EXPECT_EQ(Values(x, 4), (std::vector<double>{0, 0, 1, 1}));
    EXPECT_EQ(Values(y, 4), (std::vector<double>{0, 1, 1, 0}));
    Orient_Polygon_Clockwise(4, x, y);          // already clockwise
    EXPECT_EQ(Values(x, 4), (std::vector<double>{0, 0, 1, 1}));

    double cx[] = {0, 1, 2};
    double cy[] = {0, 1, 2};
    Orient_Polygon_Counterclockwise(3, cx, cy);   // collinear: zero area, unchanged
    Orient_Polygon_Clockwise(3, cx, cy);
    EXPECT_EQ(Values(cx, 3), (std::vector<double>{0, 1, 2}));
}

TEST(FlipPolygonY, FlipsAndOrdersCounterclockwise) {
    const double x[] = {0, 1, 1};
    const double y[] = {0, 0, 1};
    double fx[3], fy[3];
    // Each y becomes 10 - y, giving {10, 10, 9}, and the points are then reversed to y {9, 10, 10}
    // and x {1, 1, 0}, because mirroring turns the counter-clockwise triangle clockwise.
    Flip_Polygon_Y(3, x, y, 10, fx, fy);
    EXPECT_EQ(Values(fx, 3), (std::vector<double>{1, 1, 0}));
    EXPECT_EQ(Values(fy, 3), (std::vector<double>{9, 10, 10}));
    EXPECT_EQ(Values(y, 3), (std::vector<double>{0, 0, 1}));   // input unchanged

    double sx[] = {0, 1, 1};
    double sy[] = {0, 0, 1};
    Flip_Polygon_Y(3, sx, sy, 10, sx, sy);   // in place
    EXPECT_EQ(Values(sx, 3), (std::vector<double>{1, 1, 0}));
    EXPECT_EQ(Values(sy, 3), (std::vector<double>{9, 10, 10}));
}

}  // namespace
