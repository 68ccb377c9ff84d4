#include "world/MapUnitObstacle.h"

#include "engine/scene/Transform.h"

bool MapUnitObstacle::Serialize(const engine::Json& jsonData) {
    if (!MapUnit::Serialize(jsonData)) return false;
    mRefz = transform()->localPosition().z + kFreeDelay;
    return true;
}

void MapUnitObstacle::Declare(engine::ComponentDecl<MapUnitObstacle>& d) {
    d.Name("MapUnitObstacle").Base<MapUnit>();
}
