/*
 * Fixes the edge rules and distances of the rectangle, box, plane and ray types with small
 * hand-checked numbers. The rules differ between types: a Rect leaves out its max edges and does
 * not overlap a neighbour it touches, while Bounds includes its max corner and intersects a box it
 * touches. Ray normalises its direction, so the distances that boxes and planes report are in
 * world units.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

using namespace engine;
using mathtest::Near;

TEST(MathRect, EdgesAndContainment) {
    Rect r(10, 20, 100, 50);
    EXPECT_EQ(r.xMax(), 110.0f);
    EXPECT_EQ(r.yMax(), 70.0f);
    EXPECT_EQ(r.center(), Vector2(60, 45));
    EXPECT_TRUE(r.Contains(Vector2(10, 20)));
    EXPECT_FALSE(r.Contains(Vector2(110, 30)));  // max edges are outside
    EXPECT_FALSE(r.Contains(Vector2(9.9f, 30)));
    EXPECT_TRUE(r.Contains(Vector3(50, 30, -99)));

    // Moving one edge resizes the rectangle: the right edge stays at 110, so the width grows from
    // 100 to 110. Setting the centre moves it and keeps the size.
    r.SetXMin(0);
    EXPECT_EQ(r, Rect(0, 20, 110, 50));  // the right edge stayed
    r.SetCenter(Vector2(0, 0));
    EXPECT_EQ(r, Rect(-55, -25, 110, 50));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));

    // Negative sizes make this cover 5 to 10 on both axes. Such a rectangle contains nothing
    // unless the extra argument allows inverted sizes.
    const Rect flipped(10, 10, -5, -5);
    EXPECT_FALSE(flipped.Contains(Vector3(7, 7, 0)));
    EXPECT_TRUE(flipped.Contains(Vector3(7, 7, 0), true));
}

TEST(MathRect, Overlaps) {
    const Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_FALSE(a.Overlaps(Rect(10, 0, 5, 5)));  // touching edges do not overlap
    EXPECT_FALSE(a.Overlaps(Rect(-20, -20, 5, 5)));
    EXPECT_TRUE(a.Overlaps(Rect(15, 15, -10, -10), true));
    EXPECT_EQ(Rect::PointToNormalized(a, Vector2(2.5f, 10)), Vector2(0.25f, 1));
}

TEST(MathBounds, EncapsulateContainsClosestPoint) {
    Bounds b(Vector3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    // Growth is one-sided: the max x goes from 1 to 3 while the min stays at -1, so the centre
    // moves to 1.
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    b.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(1, 1, 1)));
    EXPECT_EQ(b.max(), Vector3(3, 5.5f, 1));
    EXPECT_TRUE(b.Contains(Vector3(3, 5.5f, 1)));
    EXPECT_FALSE(b.Contains(Vector3(3.01f, 0, 0)));
    // The amount is added to the full size, so each face moves out by half: 3 becomes 4 and 5.5
    // becomes 6.5.
    b.Expand(2);
    EXPECT_EQ(b.max(), Vector3(4, 6.5f, 2));

    const Bounds unit(Vector3::zero(), Vector3::one());
    EXPECT_EQ(unit.ClosestPoint(Vector3(0.1f, 0.2f, 0.3f)), Vector3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(unit.ClosestPoint(Vector3(5, 0, -5)), Vector3(0.5f, 0, -0.5f));
    // The box reaches 0.5, so the gap is 1 in x and 1 in y, and the squares add up to 2.
    EXPECT_NEAR(unit.SqrDistance(Vector3(1.5f, 1.5f, 0)), 2.0f, 1e-6f);
    EXPECT_EQ(unit.SqrDistance(Vector3::zero()), 0.0f);
    EXPECT_TRUE(unit.Intersects(Bounds(Vector3(1, 0, 0), Vector3::one())));
    EXPECT_FALSE(unit.Intersects(Bounds(Vector3(1.1f, 0, 0), Vector3::one())));

    Bounds set;
    set.SetMinMax(Vector3(1, 2, 3), Vector3(3, 6, 9));
    EXPECT_EQ(set.size(), Vector3(2, 4, 6));
}

TEST(MathBounds, IntersectRay) {
    const Bounds b(Vector3(0, 0, 10), Vector3(2, 2, 2));
    float distance = 0;
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3::zero(), Vector3::forward()), distance));
    EXPECT_NEAR(distance, 9.0f, 1e-5f);
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3::zero(), Vector3::back())));
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3(5, 0, 0), Vector3::forward())));
    // From the centre the near face lies one unit behind the start, so a hit with a negative
    // distance marks a ray that began inside.
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3(0, 0, 10), Vector3::up()), distance));
    EXPECT_LT(distance, 0.0f);  // started inside
}

TEST(MathPlane, DistanceSideAndRaycast) {
    const Plane ground(Vector3::up(), Vector3(0, 2, 0));
    // Points on the plane satisfy dot(normal, p) + distance = 0, so a height of 2 is stored as -2.
    EXPECT_EQ(ground.distance, -2.0f);
    EXPECT_EQ(ground.GetDistanceToPoint(Vector3(5, 5, 5)), 3.0f);
    EXPECT_TRUE(ground.GetSide(Vector3(0, 3, 0)));
    EXPECT_FALSE(ground.GetSide(Vector3(0, 1, 0)));
    EXPECT_TRUE(Near(ground.ClosestPointOnPlane(Vector3(1, 7, 1)), Vector3(1, 2, 1)));

    float enter = 0;
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3(0, -1, 1)), enter));
    // The ray falls 8 units at 45 degrees, so it travels 8 times the square root of 2, about 11.3.
    EXPECT_NEAR(enter, 8.0f * std::sqrt(2.0f), 1e-4f);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::up()), enter));
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::right()), enter));
    // After the parallel miss enter reads 0, not the 11.3 of the earlier hit.
    EXPECT_EQ(enter, 0.0f);

    // Points (0,0,0), (0,0,1), (1,0,0) wind to an upward normal in this frame.
    const Plane fromPoints(Vector3::zero(), Vector3::forward(), Vector3::right());
    EXPECT_TRUE(Near(fromPoints.normal, Vector3::up()));
    EXPECT_TRUE(Near(Ray(Vector3::zero(), Vector3(0, 0, 5)).GetPoint(2), Vector3(0, 0, 2)));
}
