/*
 * Makes the race world's component types, boss kinds and scene hook known to the engine. One
 * function does it all in a single pass guarded by a static flag, so it may be called from several
 * places. It has to run before anything looks these types up in the registry.
 */
#include "world/WorldComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "hud/AIHPBar.h"
#include "world/AccBullet.h"
#include "world/BossBeast.h"
#include "world/BossCar.h"
#include "world/BossCopter.h"
#include "world/BossDragon.h"
#include "world/BossDrone.h"
#include "world/BossFighter.h"
#include "world/BossTank.h"
#include "world/BounceBomb.h"
#include "world/Bullet.h"
#include "world/CurvedMapController.h"
#include "world/Fireball1.h"
#include "world/Fireball2.h"
#include "world/Grenade.h"
#include "world/Driver.h"
#include "world/FollowCamera.h"
#include "world/GameScene.h"
#include "world/GameWorldMap.h"
#include "world/GameWorldTool.h"
#include "world/HealProp.h"
#include "world/MapBlockBox.h"
#include "world/MapUnitAccelerator.h"
#include "world/MapUnitAccelerator_TexAnim.h"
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
#include "world/MeleeWeaponTrail.h"
#include "world/MotorcycleHost.h"
#include "world/PlayerPositionOffset.h"
#include "world/Rocket.h"
#include "world/StampMapRenderer.h"
#include "world/TreasureBox.h"

void RegisterWorldComponents() {
    // The flag is set before the work starts, so a call that comes in during registration also
    // returns at once.
    static bool done = false;
    if (done) return;
    done = true;
    engine::ComponentRegistry& r = engine::ComponentRegistry::Instance();
    // Each type is a template argument, so a new component needs its include above as well as a
    // line here. The type describes itself: TreasureBox, for one, has a static Declare that gives
    // its name, base and fields.
    r.Register<GameScene>();
    r.Register<GameWorldMap>();
    r.Register<MapBlockBox>();
    r.Register<MapUnitAccelerator>();
    r.Register<MapUnitJumpPlatform>();
    r.Register<MapUnitTerminal>();
    r.Register<MapUnitVehicle>();
    r.Register<MapUnitWalker>();
    r.Register<MapUnitAirBlock>();
    r.Register<MapUnitGem>();
    r.Register<MapUnitObstacle>();
    r.Register<MapUnitSlowZone>();
    r.Register<MapUnitAnimated>();
    r.Register<MapUnitCliff>();
    r.Register<MapUnitDeathZone>();
    r.Register<FollowCamera>();
    r.Register<CurvedMapController>();
    r.Register<StampMapRenderer>();
    r.Register<AIHPBar>();  // the AI riders' bar template carries it
    r.Register<MapUnitAccelerator_TexAnim>();
    r.Register<Driver>();
    r.Register<MeleeWeaponTrail>();
    r.Register<HealProp>();
    r.Register<PlayerPositionOffset>();
    r.Register<Rocket>();
    r.Register<TreasureBox>();
    r.Register<MotorcycleHost>();
    r.Register<Bullet>();
    r.Register<AccBullet>();
    r.Register<Grenade>();
    r.Register<BounceBomb>();
    r.Register<Fireball1>();
    r.Register<Fireball2>();
    // Bosses go through Boss instead of the registry reference, each class tied to one BossType
    // value. A new boss therefore needs an enum value as well as its class.
    Boss::RegisterKind<BossBeast>(BossType::beast);
    Boss::RegisterKind<BossCar>(BossType::car);
    Boss::RegisterKind<BossCopter>(BossType::copter);
    Boss::RegisterKind<BossDragon>(BossType::dragon);
    Boss::RegisterKind<BossDrone>(BossType::drone);
    Boss::RegisterKind<BossFighter>(BossType::fighter);
    Boss::RegisterKind<BossTank>(BossType::tank);
    // Covered by the same flag, so the hook is installed once however often this function is
    // called.
    GameWorldTool::InstallSceneHook();
}
