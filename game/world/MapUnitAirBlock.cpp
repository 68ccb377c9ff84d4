/*
 * Extends the common element entry with a scale and prepares the object for overlap detection.
 * Serialize and ToJson use the same three keys, written as reals because the reader refuses
 * integers.
 */
#include "world/MapUnitAirBlock.h"

#include "base/GameLayers.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

bool MapUnitAirBlock::Serialize(const engine::Json& jsonData) {
    if (!MapUnit::Serialize(jsonData)) return false;
    float sx = 1, sy = 1, sz = 1;
    // The three scale keys are required. If one fails, the base call has already moved the block,
    // but scale, layer and trigger stay as they were.
    if (!ReadReal(jsonData, "sx", sx) || !ReadReal(jsonData, "sy", sy) || !ReadReal(jsonData, "sz", sz)) return false;
    transform()->SetLocalScale({sx, sy, sz});
    gameObject()->SetLayer(GameLayers::AirBlock);
    // A trigger reports overlaps without pushing bodies back; a block without a collider on its
    // own object skips this.
    if (auto* c = gameObject()->GetComponent<engine::Collider>()) c->SetIsTrigger(true);
    return true;
}

engine::Json MapUnitAirBlock::ToJson() const {
    engine::Json j = BaseJson();
    const engine::Vector3 s = transform()->localScale();
    j["sx"] = Real(s.x);
    j["sy"] = Real(s.y);
    j["sz"] = Real(s.z);
    return j;
}

void MapUnitAirBlock::Declare(engine::ComponentDecl<MapUnitAirBlock>& d) {
    d.Name("MapUnitAirBlock").Base<MapUnit>();
}
