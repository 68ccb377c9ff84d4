#include "world/MapBlockBox.h"

#include "engine/scene/PrefabReader.h"

void MapBlockBox::Deserialize(const engine::Json& fields, engine::PrefabReader& reader) {
    engine::MonoBehaviour::Deserialize(fields, reader);
    width = fields.value("width", width);
    height = fields.value("height", height);
    length = fields.value("length", length);
}
