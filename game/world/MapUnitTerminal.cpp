#include "world/MapUnitTerminal.h"

void MapUnitTerminal::Declare(engine::ComponentDecl<MapUnitTerminal>& d) {
    d.Name("MapUnitTerminal").Base<MapUnit>().Field("needLocalize", &MapUnitTerminal::needLocalize);
}
