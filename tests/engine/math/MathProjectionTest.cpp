/*
 * Checks that world points survive the trip to screen or viewport space and back, and that a ray
 * built from a screen point runs through the world point it came from. The fixture holds one
 * tilted perspective camera as a view and a projection matrix, and the tests pass both to free
 * functions, with a pixel rectangle where the result is in pixels. Several points are built in
 * camera space, turned by cameraRotation and shifted by cameraPosition, so their depth is known
 * beforehand.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Projection.h"

using namespace engine;
using mathtest::Near;

namespace {

// A camera at (2, 3, -10) turned 20 degrees right and 10 down, like the race camera.
class MathProjection : public ::testing::Test {
protected:
    Vector3 cameraPosition{2, 3, -10};
    Quaternion cameraRotation = Quaternion::Euler(10, 20, 0);
    // Members initialise in declaration order, so view must stay below the position and rotation
    // it is built from.
    Matrix4x4 view = Matrix4x4::WorldToCamera(cameraPosition, cameraRotation);
    Matrix4x4 projection = Matrix4x4::Perspective(60, 1280.0f / 720.0f, 0.3f, 1000);
    Rect pixelRect{0, 0, 1280, 720};
};

}  // namespace

TEST_F(MathProjection, PointAheadIsAtScreenCentreWithItsDistance) {
    const Vector3 ahead = cameraPosition + cameraRotation * Vector3(0, 0, 25);
    const Vector3 screen = WorldToScreenPoint(ahead, view, projection, pixelRect);
    EXPECT_TRUE(Near(screen, Vector3(640, 360, 25), 1e-2f));
    const Vector3 viewport = WorldToViewportPoint(ahead, view, projection);
    EXPECT_TRUE(Near(viewport, Vector3(0.5f, 0.5f, 25), 1e-4f));
}

TEST_F(MathProjection, ScreenOriginIsBottomLeft) {
    const Vector3 right = cameraPosition + cameraRotation * Vector3(3, 0, 20);
    const Vector3 up = cameraPosition + cameraRotation * Vector3(0, 3, 20);
    EXPECT_GT(WorldToScreenPoint(right, view, projection, pixelRect).x, 640.0f);
    EXPECT_GT(WorldToScreenPoint(up, view, projection, pixelRect).y, 360.0f);
    // Behind the camera: negative depth.
    const Vector3 behind = cameraPosition + cameraRotation * Vector3(0, 0, -5);
    EXPECT_NEAR(WorldToScreenPoint(behind, view, projection, pixelRect).z, -5.0f, 1e-3f);
}

TEST_F(MathProjection, WorldScreenWorldRoundTrip) {
    const Rect offsetRect{100, 50, 800, 600};
    // These lie at depths from about 8 to about 472. Float error grows with depth, so the
    // tolerance does too: about 0.02 for the origin at depth 9.1, about 0.95 for the point at z
    // 500.
    const Vector3 points[] = {{0, 0, 0}, {5, 1, 20}, {-8, 6, 3}, {2, 3, 500}};
    for (const Vector3& p : points) {
        for (const Rect& rect : {pixelRect, offsetRect}) {
            const Vector3 screen = WorldToScreenPoint(p, view, projection, rect);
            EXPECT_TRUE(
                Near(ScreenToWorldPoint(screen, view, projection, rect), p, 2e-3f * (1.0f + screen.z)))
                << p;
        }
        const Vector3 viewport = WorldToViewportPoint(p, view, projection);
        EXPECT_TRUE(Near(ViewportToWorldPoint(viewport, view, projection), p, 2e-3f * (1.0f + viewport.z)))
            << p;
    }
    // Orthographic cameras (the HUD's) round trip too.
    const Matrix4x4 ortho = Matrix4x4::Ortho(-8, 8, -4.5f, 4.5f, 0.3f, 100);
    const Vector3 p(1, 2, 3);
    const Vector3 screen = WorldToScreenPoint(p, view, ortho, pixelRect);
    EXPECT_TRUE(Near(ScreenToWorldPoint(screen, view, ortho, pixelRect), p, 1e-3f));
}

TEST_F(MathProjection, ScreenPointRayPassesThroughThePoint) {
    const Vector3 target(4, -1, 30);
    const Vector3 screen = WorldToScreenPoint(target, view, projection, pixelRect);
    const Ray ray = ScreenPointToRay(screen, view, projection, pixelRect);
    EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
    // The origin is on the near plane, 0.3 in front of the camera.
    EXPECT_NEAR(Vector3::Dot(ray.origin - cameraPosition, cameraRotation * Vector3::forward()), 0.3f, 1e-3f);
    // With a unit direction this dot product is the distance along the ray to the spot nearest
    // target, and GetPoint there equals target just when the ray passes through it.
    const float along = Vector3::Dot(target - ray.origin, ray.direction);
    EXPECT_TRUE(Near(ray.GetPoint(along), target, 1e-2f));

    const Ray centre = ViewportPointToRay(Vector3(0.5f, 0.5f, 0), view, projection);
    EXPECT_TRUE(Near(centre.direction, cameraRotation * Vector3::forward(), 1e-4f));
}
