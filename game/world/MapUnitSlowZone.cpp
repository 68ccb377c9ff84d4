/*
 * Declares the slow zone's effect name, sound key and drag as named fields beside MapUnit's own.
 */
#include "world/MapUnitSlowZone.h"

void MapUnitSlowZone::Declare(engine::ComponentDecl<MapUnitSlowZone>& d) {
    d.Name("MapUnitSlowZone").Base<MapUnit>()
        .Field("ITOEffectName", &MapUnitSlowZone::ITOEffectName)
        .Field("TriggerSoundKey", &MapUnitSlowZone::TriggerSoundKey)
        .Field("drag", &MapUnitSlowZone::drag);
}
