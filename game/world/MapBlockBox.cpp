/*
 * Registers the three size fields; ToJson reads length for a last segment whose name has no
 * recorded length.
 */
#include "world/MapBlockBox.h"


void MapBlockBox::Declare(engine::ComponentDecl<MapBlockBox>& d) {
    d.Name("MapBlockBox")
        .Base<engine::MonoBehaviour>()
        .Field("width", &MapBlockBox::width)
        .Field("height", &MapBlockBox::height)
        .Field("length", &MapBlockBox::length);
}
