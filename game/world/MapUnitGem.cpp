#include "world/MapUnitGem.h"

#include "base/GameLayers.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

bool MapUnitGem::Serialize(const engine::Json& jsonData) {
    if (!ReadPosition(jsonData, true)) return false;
    gameObject()->SetLayer(GameLayers::Gem);
    if (auto* c = gameObject()->GetComponent<engine::Collider>()) c->SetIsTrigger(true);
    return true;
}

engine::Json MapUnitGem::ToJson() const {
    const engine::Vector3 p = transform()->localPosition();
    engine::Json j = engine::Json::object();
    j["path"] = resPathPrefix() + gameObject()->name;
    j["px"] = Real(p.x);
    j["py"] = Real(p.y);
    j["pz"] = Real(p.z);
    return j;
}

void MapUnitGem::Declare(engine::ComponentDecl<MapUnitGem>& d) {
    d.Name("MapUnitGem").Base<MapUnit>();
}
