/*
 * Registers the component and exposes its seat offset as a named field.
 */
#include "world/PlayerPositionOffset.h"

void PlayerPositionOffset::Declare(engine::ComponentDecl<PlayerPositionOffset>& d) {
    d.Name("PlayerPositionOffset").Base<engine::MonoBehaviour>().Field("offset", &PlayerPositionOffset::offset);
}
