#include "world/MapUnitJumpPlatform.h"

void MapUnitJumpPlatform::Declare(engine::ComponentDecl<MapUnitJumpPlatform>& d) {
    d.Name("MapUnitJumpPlatform").Base<MapUnit>();
}
