#include "world/MapUnitCliff.h"

void MapUnitCliff::Declare(engine::ComponentDecl<MapUnitCliff>& d) {
    d.Name("MapUnitCliff").Base<MapUnit>();
}
