/*
 * Holds back an animated child until its launch condition is met. Serialize must come first, as it
 * finds the child that Launch later switches on. Enter then launches at once, starts a repeated
 * camera check, or does nothing, depending on launchMode. The check ends itself when it launches.
 */
#include "world/MapUnitAnimated.h"

#include "engine/animation/PathFollower.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void MapUnitAnimated::Enter() {
    MapUnit::Enter();
    switch (launchMode) {
        case LaunchMode::immediate:
            Launch();
            break;
        case LaunchMode::offscreen:
            if (engine::Camera* cam = engine::Camera::main()) cameraTrans = cam->transform();
            // The name ties the callback to InvokeRepeating here and to CancelInvoke in the check.
            // The first check comes one interval after entry.
            RegisterMethod("CheckCameraPassed", [this] { CheckCameraPassed(); });
            InvokeRepeating("CheckCameraPassed", kCheckInterval, kCheckInterval);
            break;
        case LaunchMode::none:
            break;
    }
}

void MapUnitAnimated::CheckCameraPassed() {
    if (!cameraTrans) {
        // The scene's camera may come later than the unit's entry.
        if (engine::Camera* cam = engine::Camera::main()) cameraTrans = cam->transform();
        if (!cameraTrans) return;
    }
    // Launches when the camera's z is strictly greater: for a unit at z 100, a camera at 100 waits
    // and one at 100.5 launches.
    if (cameraTrans->position().z <= transform()->position().z) return;
    // Without the cancel, later checks would launch again and set the path back to its start.
    CancelInvoke("CheckCameraPassed");
    Launch();
}

void MapUnitAnimated::Launch() {
    // A unit that had no child when it was read has nothing to launch.
    if (!rootNode) return;
    if (!rootNode->activeSelf()) rootNode->SetActive(true);
    if (auto* path = rootNode->GetComponentInChildren<engine::PathFollower>(true)) {
        // The distance is reset before enabling, so the follower begins at the start of its path.
        path->SetDistance(0.0f);
        path->SetEnabled(true);
    }
}

bool MapUnitAnimated::Serialize(const engine::Json& jsonData) {
    // Unlike the base reader, this one requires py and the three angles.
    if (!ReadPosition(jsonData, true) || !ReadEuler(jsonData, true)) return false;
    if (transform()->childCount() > 0) {
        // The first child is taken as the animated root and given its initial visibility; the
        // unit's own object is left alone, so it can run the camera check while the child is
        // hidden.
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
    // Angles are written as whole degrees, 89.6 as 90, because ReadEuler accepts integers only.
    j["rx"] = RoundDegrees(e.x);
    j["ry"] = RoundDegrees(e.y);
    j["rz"] = RoundDegrees(e.z);
    return j;
}

namespace {
const engine::EnumNames<MapUnitAnimated::LaunchMode> kLaunchModes = {
    {"immediate", MapUnitAnimated::LaunchMode::immediate},
    {"offscreen", MapUnitAnimated::LaunchMode::offscreen},
    {"none", MapUnitAnimated::LaunchMode::none}};
}  // namespace

void MapUnitAnimated::Declare(engine::ComponentDecl<MapUnitAnimated>& d) {
    d.Name("MapUnitAnimated").Base<MapUnit>()
        .Enum("launchMode", &MapUnitAnimated::launchMode, kLaunchModes)
        .Field("initialVisible", &MapUnitAnimated::initialVisible);
}
