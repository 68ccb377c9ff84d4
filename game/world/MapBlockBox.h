#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

// Marks the true size of a road segment (its length along z) for the track
// writer, where the renderers' bounds would be wrong.
class MapBlockBox : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<MapBlockBox>& d);
    float width = 10;
    float height = 3;
    float length = 0;

};
