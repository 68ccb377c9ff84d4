/*
 * Checks the 4x4 matrix against the vector and quaternion operations it should agree with. A
 * shared table of position, rotation and scale runs through building, inverting and taking apart a
 * transform. The remaining tests fix the conventions a renderer depends on: column-major storage,
 * a view space that looks down negative z, and OpenGL clip space with depth from -1 to 1.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Matrix4x4.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;
using mathtest::SameRotation;

namespace {

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Covers the identity, a plain turn, uneven scale, a 90 degree pitch where Euler angles become
// ambiguous, and a mirror on x.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {10, 20, 30}, {1, 1, 1}},
    {{-5, 0.5f, 100}, {-80, 190, 45}, {2, 0.5f, 3}},
    {{0, -3, 7}, {90, 0, 0}, {0.1f, 0.1f, 0.1f}},
    {{4, 4, 4}, {0, 270, 15}, {-1, 1, 1}},
};

}  // namespace

TEST(MathMatrix, TrsMatchesScaleThenRotateThenTranslate) {
    for (const auto& c : kTrsCases) {
        const Quaternion rot = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, rot, c.scale);
        const Vector3 p(0.3f, -1.7f, 2.2f);
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), c.position + rot * Vector3::Scale(c.scale, p), 1e-3f));
        EXPECT_TRUE(Near(m.MultiplyPoint(p), m.MultiplyPoint3x4(p), 1e-3f));
        // A direction takes scale and rotation but not the position.
        EXPECT_TRUE(Near(m.MultiplyVector(p), rot * Vector3::Scale(c.scale, p), 1e-3f));
        const Matrix4x4 composed =
            Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(c.scale);
        EXPECT_EQ(m, composed);
        // Rotation and translation leave the determinant alone, so it is the product of the
        // scales: 2 * 0.5 * 3 = 3 for the third case, and -1 for the mirrored one.
        EXPECT_NEAR(m.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-3f);
    }
}

TEST(MathMatrix, InverseRoundTrip) {
    for (const auto& c : kTrsCases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        const Matrix4x4 inv = m.inverse();
        EXPECT_TRUE((m * inv).isIdentity()) << c.position;
        EXPECT_TRUE((inv * m).isIdentity()) << c.position;
        const Vector3 p(7, -3, 0.25f);
        EXPECT_TRUE(Near(inv.MultiplyPoint(m.MultiplyPoint(p)), p, 1e-3f));
    }
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    EXPECT_TRUE((projection * projection.inverse()).isIdentity());
    // A scale of 0 on y flattens space and cannot be undone; the answer is then the zero matrix.
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero());
}

TEST(MathMatrix, RotationAndScaleExtraction) {
    for (const auto& c : kTrsCases) {
        const Quaternion rot = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, rot, c.scale);
        // The mirrored case expects the minus sign back on x, the axis it was given on, and the
        // rotation check below depends on that choice.
        EXPECT_TRUE(Near(m.lossyScale(), c.scale, 1e-4f)) << c.euler;
        // Compared as rotations, since different Euler angles can describe the same turn.
        EXPECT_TRUE(SameRotation(m.rotation(), rot, 0.01f)) << c.euler;
        EXPECT_TRUE(Near(m.GetPosition(), c.position));
    }
}

TEST(MathMatrix, RowsColumnsAndTranspose) {
    Matrix4x4 m = Matrix4x4::identity();
    // Column 3 holds the translation, so m(1, 3), row first and then column, is its y.
    m.SetColumn(3, Vector4(1, 2, 3, 1));
    EXPECT_EQ(m(1, 3), 2.0f);
    EXPECT_EQ(m.GetRow(2), Vector4(0, 0, 1, 3));
    m.SetRow(0, Vector4(5, 6, 7, 8));
    // Setting row 0 changed the top of column 1 from 0 to 6; the rest is still the identity's.
    EXPECT_EQ(m.GetColumn(1), Vector4(6, 1, 0, 0));
    EXPECT_EQ(m.transpose().GetRow(1), m.GetColumn(1));
    // Column-major storage for the renderer.
    EXPECT_EQ(m.data()[12], 8.0f);
    // Multiplying by (0, 0, 0, 1) picks out column 3, whose top is now 8 from the row set above;
    // that is also element 12 of the storage, after three columns of four.
    EXPECT_EQ(m * Vector4(0, 0, 0, 1), Vector4(8, 2, 3, 1));
}

TEST(MathMatrix, ViewMatrixLooksDownNegativeZ) {
    const Vector3 eye(0, 2, -10);
    // The eye is at z = -10 looking towards +z, so the point at z = 5 lies 15 ahead and comes out
    // at -15.
    const Matrix4x4 view = Matrix4x4::LookAt(eye, Vector3(0, 2, 0), Vector3::up());
    // A point in front of the camera lands on the negative z axis of view space.
    EXPECT_TRUE(Near(view.MultiplyPoint3x4(Vector3(0, 2, 5)), Vector3(0, 0, -15)));
    // Right stays right and up stays up.
    EXPECT_TRUE(Near(view.MultiplyPoint3x4(Vector3(1, 3, -10)), Vector3(1, 1, 0)));
    EXPECT_EQ(view, Matrix4x4::WorldToCamera(eye, Quaternion::identity()));

    // A yaw of 90 degrees turns forward from +z to +x, which puts the point at x = 4 straight
    // ahead.
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    const Matrix4x4 turned = Matrix4x4::WorldToCamera(Vector3::zero(), yaw);
    EXPECT_TRUE(Near(turned.MultiplyPoint3x4(Vector3(4, 0, 0)), Vector3(0, 0, -4)));
}

TEST(MathMatrix, PerspectiveAndOrthoUseOpenGlClipSpace) {
    const float nearPlane = 0.5f, farPlane = 100.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, nearPlane, farPlane);
    // MultiplyPoint divides by w, so the near plane lands on -1 and the far plane on 1.
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -nearPlane)).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -farPlane)).z, 1.0f, 1e-4f);
    // 90 degrees vertical: y = depth maps to the top edge; aspect 2 widens x.
    EXPECT_TRUE(
        Near(p.MultiplyPoint(Vector3(0, 10, -10)), Vector3(0, 1, p.MultiplyPoint(Vector3(0, 0, -10)).z)));
    // At depth 10 the half height is 10 * tan(45°) = 10, and an aspect of 2 makes the half width
    // 20, so x = 20 is the right edge.
    EXPECT_NEAR(p.MultiplyPoint(Vector3(20, 0, -10)).x, 1.0f, 1e-5f);

    // Near and far are distances along negative z, so 1 and 11 match z = -1 and z = -11 in the
    // corner checks.
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 1, 11);
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(4, 3, -1)), Vector3(1, 1, -1)));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-4, -3, -11)), Vector3(-1, -1, 1)));
}
