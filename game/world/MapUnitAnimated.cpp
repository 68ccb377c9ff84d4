#include "world/MapUnitAnimated.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

bool MapUnitAnimated::Serialize(const engine::Json& jsonData) {
    if (!ReadPosition(jsonData, true) || !ReadEuler(jsonData, true)) return false;
    if (transform()->childCount() > 0) {
        rootNode = transform()->GetChild(0)->gameObject();
        if (rootNode->activeSelf() != initialVisible) rootNode->SetActive(initialVisible);
    }
    return true;
}

engine::Json MapUnitAnimated::ToJson() const {
    const engine::Vector3 p = transform()->localPosition();
    const engine::Vector3 e = transform()->localEulerAngles();
    engine::Json j = engine::Json::object();
    j["path"] = resPathPrefix() + gameObject()->name;
    j["px"] = Real(p.x);
    j["py"] = Real(p.y);
    j["pz"] = Real(p.z);
    j["rx"] = RoundDegrees(e.x);
    j["ry"] = RoundDegrees(e.y);
    j["rz"] = RoundDegrees(e.z);
    return j;
}
