#include "world/MapUnitWalker.h"

#include "engine/scene/Transform.h"

bool MapUnitWalker::Serialize(const engine::Json& jsonData) {
    return MapUnit::Serialize(jsonData) && ReadEuler(jsonData, false);
}

engine::Json MapUnitWalker::ToJson() const {
    engine::Json j = BaseJson();
    j["ry"] = RoundDegrees(transform()->localEulerAngles().y);
    return j;
}

void MapUnitWalker::Declare(engine::ComponentDecl<MapUnitWalker>& d) {
    d.Name("MapUnitWalker").Base<MapUnit>();
}
