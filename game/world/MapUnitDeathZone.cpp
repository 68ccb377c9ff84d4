/*
 * Passes on collisions met by a running death zone through one event that every zone shares; with
 * no subscriber, or before the zone runs, the contact is dropped.
 */
#include "world/MapUnitDeathZone.h"

#include "engine/physics/Collision.h"

engine::Event<MapUnitDeathZone*, const engine::Collision&>& MapUnitDeathZone::beStriked() {
    static engine::Event<MapUnitDeathZone*, const engine::Collision&> event;
    return event;
}

void MapUnitDeathZone::OnCollisionEnter(const engine::Collision& collision) {
    if (!isRunning || beStriked().empty()) return;
    beStriked().Invoke(this, collision);
}

void MapUnitDeathZone::Declare(engine::ComponentDecl<MapUnitDeathZone>& d) {
    d.Name("MapUnitDeathZone").Base<MapUnit>();
}
