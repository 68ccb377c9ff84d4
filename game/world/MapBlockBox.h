#pragma once
#include "engine/scene/MonoBehaviour.h"

// Marks the true size of a road segment (its length along z) for the track
// writer, where the renderers' bounds would be wrong.
class MapBlockBox : public engine::MonoBehaviour {
public:
    float width = 10;
    float height = 3;
    float length = 0;

    void Deserialize(const engine::Json& fields, engine::PrefabReader& reader) override;
};
