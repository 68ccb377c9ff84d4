#include "world/MapUnitCliff.h"

#include "base/EventController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "world/Motorcycle.h"
#include "world/MotorcycleHost.h"

void MapUnitCliff::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    // A motorcycle's root lies two levels above its colliders; a collider
    // without a grandparent belongs to no motorcycle.
    engine::Transform* parent = other->transform()->parent();
    engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    if (!grandparent) return;
    auto* rider = grandparent->gameObject()->GetComponent<Motorcycle>();
    if (!rider) return;
    // The road is laid in segments, each with its own "road" collider: the
    // rider falls through all of them, whichever it is over.
    const std::vector<engine::Collider*> riderColliders = rider->GetComponentsInChildren<engine::Collider>();
    for (engine::GameObject* go : engine::Engine::Current()->AllGameObjects()) {
        if (go->name != kRoadName || !go->activeInHierarchy()) continue;
        auto* road = go->GetComponent<engine::Collider>();
        if (!road) continue;
        for (engine::Collider* c : riderColliders)
            if (c->enabled()) engine::Physics::IgnoreCollision(road, c, true);
    }
    if (dynamic_cast<MotorcycleHost*>(rider)) EventController::stopFollowCameraEvent().Invoke(true);
}

void MapUnitCliff::Declare(engine::ComponentDecl<MapUnitCliff>& d) {
    d.Name("MapUnitCliff").Base<MapUnit>();
}
