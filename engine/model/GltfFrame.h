#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// The one place where glTF's right-handed frame (+Y up, a model looking
// along +Z with its left at +X) becomes the engine's left-handed one
// (+Y up, +Z forward, +X right): x is mirrored, so the model still looks
// along +Z, its right side ends up at +X, and front faces keep their
// clockwise winding on screen.
class GltfFrame {
public:
    static Vector3 Point(double x, double y, double z) {
        return {static_cast<float>(-x), static_cast<float>(y), static_cast<float>(z)};
    }
    static Vector3 Scale(double x, double y, double z) {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Quaternion (x, y, z, w) as glTF stores it.
    static Quaternion Rotation(double x, double y, double z, double w) {
        return {static_cast<float>(x), static_cast<float>(-y), static_cast<float>(-z), static_cast<float>(w)};
    }
    // Column-major 4x4, as glTF stores it: M' = S M S with S = diag(-1, 1, 1, 1).
    static Matrix4x4 Matrix(const double* columnMajor16);
    // Animation values: the same mapping on raw components.
    static Vector4 PointValue(const Vector4& v) { return {-v.x, v.y, v.z, 0.0f}; }
    static Vector4 RotationValue(const Vector4& v) { return {v.x, -v.y, -v.z, v.w}; }
};

}  // namespace engine
