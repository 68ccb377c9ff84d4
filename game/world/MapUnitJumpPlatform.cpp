/*
 * Looks for the object named by kRocketChild on entering and gives it a Rocket component; a
 * platform without one has a null rocket.
 */
#include "world/MapUnitJumpPlatform.h"

#include "engine/scene/GameObject.h"
#include "framework/OrukUtils.h"
#include "world/Rocket.h"

void MapUnitJumpPlatform::Enter() {
    MapUnit::Enter();
    engine::GameObject* holder = OrukUtils::FindGameObjectByName(gameObject(), kRocketChild);
    mRocket = holder ? holder->AddComponent<Rocket>() : nullptr;
}

void MapUnitJumpPlatform::Declare(engine::ComponentDecl<MapUnitJumpPlatform>& d) {
    d.Name("MapUnitJumpPlatform").Base<MapUnit>();
}
