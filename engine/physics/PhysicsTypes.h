#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// How AddForce and friends treat their argument.
enum class ForceMode {
    Force,          // newtons, integrated over the step, divided by mass
    Acceleration,   // metres per second squared, integrated over the step
    Impulse,        // newton seconds, applied at once, divided by mass
    VelocityChange  // metres per second, applied at once
};

enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

// Interpolation only changes what is drawn between physics steps.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

// Freezing of motion per world axis; combine with |.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool HasAll(RigidbodyConstraints value, RigidbodyConstraints flags) { return (value & flags) == flags; }

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Closest hit of a ray or shape cast.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;   // the collider's attached body, if any
    Transform* transform = nullptr;   // the body's transform, else the collider's
};

// Spring of a wheel suspension (and of joints).
struct JointSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;
};

// Angle limits of a hinge, degrees.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
    float bounciness = 0.0f;
};

// One limit of a character joint, degrees.
struct SoftJointLimit {
    float limit = 0.0f;
    float bounciness = 0.0f;
};

// Tire friction as a function of slip: rises linearly from (0, 0) to the
// extremum, falls linearly to the asymptote and stays there; scaled by stiffness.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;
    float Evaluate(float slip) const;
};

// Contact of a wheel with the ground.
struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Collider* collider = nullptr;
    float force = 0.0f;  // suspension force, newtons
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
};

}  // namespace engine
