#include "engine/physics/PhysicsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

void RegisterPhysicsComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<Rigidbody>("Rigidbody");
    r.Register<BoxCollider>("BoxCollider");
    r.Register<SphereCollider>("SphereCollider");
    r.Register<CapsuleCollider>("CapsuleCollider");
    r.Register<MeshCollider>("MeshCollider");
    r.Register<WheelCollider>("WheelCollider");
    r.Register<FixedJoint>("FixedJoint");
    r.Register<HingeJoint>("HingeJoint");
    r.Register<CharacterJoint>("CharacterJoint");
    PhysicMaterial::RegisterLoader();
}

}  // namespace engine
