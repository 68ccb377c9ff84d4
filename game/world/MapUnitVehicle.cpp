#include "world/MapUnitVehicle.h"

#include "engine/scene/Transform.h"

bool MapUnitVehicle::Serialize(const engine::Json& jsonData) {
    return MapUnit::Serialize(jsonData) && ReadEuler(jsonData, false);
}

engine::Json MapUnitVehicle::ToJson() const {
    engine::Json j = BaseJson();
    j["ry"] = RoundDegrees(transform()->localEulerAngles().y);
    return j;
}

void MapUnitVehicle::Declare(engine::ComponentDecl<MapUnitVehicle>& d) {
    d.Name("MapUnitVehicle").Base<MapUnit>();
}
