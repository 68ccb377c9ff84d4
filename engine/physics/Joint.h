#pragma once
#include <limits>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/WorldLink.h"

namespace engine {

class Rigidbody;

// Ties the rigid body on this object to connectedBody (or to the world when
// none). The joint is made when both bodies are in the world; the pose at that
// moment is its rest pose. anchor and axis are in this object's local space.
class Joint : public Component {
public:
    Joint() = default;
    Joint(const Joint&) = default;
    ~Joint() override;

    Ref<Rigidbody> connectedBody;
    Vector3 anchor;
    Vector3 axis = Vector3::right();
    float breakForce = std::numeric_limits<float>::infinity();
    bool enableCollision = false;

    static void Declare(ComponentDecl<Joint>& d);
    void Awake() override;
    void OnDestroy() override;

    enum class Kind { Fixed, Hinge, Character };
    virtual Kind kind() const = 0;

private:
    friend class detail::PhysicsWorldImpl;
    detail::WorldLink<detail::JointState> state_;
};

}  // namespace engine
