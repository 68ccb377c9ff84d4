#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, seen from the receiving side: the normal points
// from the other collider towards this one; separation is negative while the
// shapes overlap.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a collision callback receives about the other side.
struct Collision {
    // The other rigid body's object when it has one, else the other collider's object.
    GameObject* gameObject = nullptr;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // may be none (a static collider)
    Transform* transform = nullptr;
    // Velocity of the other side minus the velocity of the receiving side,
    // before the step resolved the contact: a ball falling at 5 onto the road
    // reads (0, 5, 0).
    Vector3 relativeVelocity;
    // Total impulse the contact applied to the receiving side in the step.
    Vector3 impulse;
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint GetContact(int index) const {
        return index >= 0 && index < contactCount() ? contacts[static_cast<size_t>(index)] : ContactPoint{};
    }
};

}  // namespace engine
