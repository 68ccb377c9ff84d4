/*
 * Registers the ribbon as a MapUnit, whose reading and writing it inherits.
 */
#include "world/MapUnitAccelerator.h"

void MapUnitAccelerator::Declare(engine::ComponentDecl<MapUnitAccelerator>& d) {
    d.Name("MapUnitAccelerator").Base<MapUnit>();
}
