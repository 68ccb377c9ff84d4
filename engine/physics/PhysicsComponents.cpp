/*
 * Makes the physics types known to the engine: components go into the shared registry by type, and
 * materials get an asset loader.
 */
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

// A new component type needs its own Register line here; Joint itself is not registered, only its
// concrete kinds.
void RegisterPhysicsComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<Rigidbody>();
    r.Register<BoxCollider>();
    r.Register<SphereCollider>();
    r.Register<CapsuleCollider>();
    r.Register<MeshCollider>();
    r.Register<WheelCollider>();
    r.Register<FixedJoint>();
    r.Register<HingeJoint>();
    r.Register<CharacterJoint>();
    // PhysicMaterial is an Asset, so it gets a loader instead of a registry entry.
    PhysicMaterial::RegisterLoader();
}

}  // namespace engine
