#include "world/WorldComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "world/GameWorldMap.h"
#include "world/GameWorldTool.h"
#include "world/MapBlockBox.h"
#include "world/MapUnitAccelerator.h"
#include "world/MapUnitAirBlock.h"
#include "world/MapUnitAnimated.h"
#include "world/MapUnitCliff.h"
#include "world/MapUnitDeathZone.h"
#include "world/MapUnitGem.h"
#include "world/MapUnitJumpPlatform.h"
#include "world/MapUnitObstacle.h"
#include "world/MapUnitSlowZone.h"
#include "world/MapUnitTerminal.h"
#include "world/MapUnitVehicle.h"
#include "world/MapUnitWalker.h"

void RegisterWorldComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::ComponentRegistry& r = engine::ComponentRegistry::Instance();
    r.Register<GameWorldMap>("GameWorldMap");
    r.Register<MapBlockBox>("MapBlockBox");
    r.Register<MapUnitAccelerator>("MapUnitAccelerator");
    r.Register<MapUnitJumpPlatform>("MapUnitJumpPlatform");
    r.Register<MapUnitTerminal>("MapUnitTerminal");
    r.Register<MapUnitVehicle>("MapUnitVehicle");
    r.Register<MapUnitWalker>("MapUnitWalker");
    r.Register<MapUnitAirBlock>("MapUnitAirBlock");
    r.Register<MapUnitGem>("MapUnitGem");
    r.Register<MapUnitObstacle>("MapUnitObstacle");
    r.Register<MapUnitSlowZone>("MapUnitSlowZone");
    r.Register<MapUnitAnimated>("MapUnitAnimated");
    r.Register<MapUnitCliff>("MapUnitCliff");
    r.Register<MapUnitDeathZone>("MapUnitDeathZone");
    GameWorldTool::InstallSceneHook();
}
