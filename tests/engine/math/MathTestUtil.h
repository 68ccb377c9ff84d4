/*
 * Tolerant comparisons for the math tests, returning an AssertionResult so that EXPECT_TRUE prints
 * both values on failure. They are inline because several test sources include this header.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace mathtest {

inline ::testing::AssertionResult Near(const engine::Vector3& a, const engine::Vector3& b,
                                       float tol = 1e-4f) {
    // The tolerance bounds the straight-line distance, not each component. A NaN distance fails
    // the comparison and so reports a failure.
    if (engine::Vector3::Distance(a, b) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b << " (tolerance " << tol << ")";
}

inline ::testing::AssertionResult Near(const engine::Vector2& a, const engine::Vector2& b,
                                       float tol = 1e-4f) {
    if (engine::Vector2::Distance(a, b) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b << " (tolerance " << tol << ")";
}

// Same rotation (q and -q count as equal).
inline ::testing::AssertionResult SameRotation(const engine::Quaternion& a, const engine::Quaternion& b,
                                               float toleranceDeg = 0.01f) {
    const float angle = engine::Quaternion::Angle(a, b);
    if (angle <= toleranceDeg) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b << " differ by " << angle << " degrees";
}

// Angles equal modulo 360.
inline ::testing::AssertionResult SameAngle(float a, float b, float tol = 1e-3f) {
    // The remainder drops whole turns, and the next line takes the shorter way round: 359.9995
    // against 0 gives 359.9995, then 0.0005, which passes the default tolerance.
    float d = std::fmod(std::fabs(a - b), 360.0f);
    if (d > 180.0f) d = 360.0f - d;
    if (d <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b;
}

}  // namespace mathtest
