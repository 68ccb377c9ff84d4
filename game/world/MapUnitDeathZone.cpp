#include "world/MapUnitDeathZone.h"

void MapUnitDeathZone::Declare(engine::ComponentDecl<MapUnitDeathZone>& d) {
    d.Name("MapUnitDeathZone").Base<MapUnit>();
}
