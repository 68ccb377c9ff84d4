/*
 * Readies an obstacle's bodies and colliders, inactive parts included, for being knocked about.
 * Awake turns on interpolation, Serialize fixes the reference z, and Enter makes the bodies
 * dynamic and the colliders solid.
 */
#include "world/MapUnitObstacle.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void MapUnitObstacle::Awake() {
    for (engine::Rigidbody* rb : GetComponentsInChildren<engine::Rigidbody>(true))
        rb->interpolation = engine::RigidbodyInterpolation::Interpolate;
}

bool MapUnitObstacle::Serialize(const engine::Json& jsonData) {
    if (!MapUnit::Serialize(jsonData)) return false;
    // An obstacle placed at local z 200 gets 350, and keeps it however far it is knocked.
    mRefz = transform()->localPosition().z + kFreeDelay;
    return true;
}

void MapUnitObstacle::Enter() {
    MapUnit::Enter();
    for (engine::Rigidbody* rb : GetComponentsInChildren<engine::Rigidbody>(true)) rb->SetIsKinematic(false);
    for (engine::Collider* c : GetComponentsInChildren<engine::Collider>(true)) c->SetIsTrigger(false);
}

void MapUnitObstacle::Declare(engine::ComponentDecl<MapUnitObstacle>& d) {
    d.Name("MapUnitObstacle").Base<MapUnit>();
}
