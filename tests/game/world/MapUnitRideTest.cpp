// A real player's motorcycle riding into each kind of map unit: a sprint from
// a ribbon, a take-off (with the rocket's bullet time where the platform has
// one), a gem paid once, an obstacle knocked loose, an air block's hit, the
// fall at a cliff, a death zone, a slow zone's drag, the finish, a traffic
// car rammed or shot to pieces, a walker run over.
#include "base/EventController.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/physics/WheelCollider.h"
#include "game/world/RideFixture.h"
#include "data/config/WeaponAttributeTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "world/Driver.h"
#include "world/MapUnitAirBlock.h"
#include "world/MapUnitCliff.h"
#include "world/MapUnitDeathZone.h"
#include "world/MapUnitGem.h"
#include "world/MapUnitJumpPlatform.h"
#include "world/MapUnitObstacle.h"
#include "world/MapUnitSlowZone.h"
#include "world/MapUnitVehicle.h"
#include "world/MapUnitWalker.h"

namespace {

using engine::Json;
using engine::Vector3;

class RideTest : public RideFixture {
protected:
    // The unit `path` at z 30 in the player's lane, entered as the map would.
    template <class T>
    T* Ahead(const std::string& path, float z = 30.0f, float x = 0.0f) {
        T* unit = SpawnAt<T>(path, x, z);
        if (unit) unit->Enter();
        return unit;
    }
    float Z() const { return host_->transform()->position().z; }
    void SetUp() override {
        RideFixture::SetUp();
        host_ = Host(0, 10);
        ASSERT_NE(host_, nullptr);
    }
    MotorcycleHost* host_ = nullptr;
};

TEST_F(RideTest, ARibbonStartsASprint) {
    Ahead<MapUnit>("Accelerator/accelerator02", 25);
    std::vector<bool> sprints;
    host_->onAccelerate.Add([&](bool on) { sprints.push_back(on); });
    Run(2.5f);
    ASSERT_FALSE(sprints.empty());
    EXPECT_TRUE(sprints.front());
    EXPECT_TRUE(host_->isAccelerating);
}

TEST_F(RideTest, AJumpPlatformTakesOffWithoutBulletTime) {
    Ahead<MapUnitJumpPlatform>("Accelerator/jump01", 25);
    int jumps = 0, hangTimes = 0;
    host_->onStartJump.Add([&] { ++jumps; });
    host_->onHangTimeEnter.Add([&](MapUnitJumpPlatform*) { ++hangTimes; });
    float highest = 0;
    for (int i = 0; i < 240; ++i) {
        engine_->Step();
        highest = std::max(highest, host_->transform()->position().y);
    }
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(hangTimes, 0);
    EXPECT_GT(highest, 1.5f);
}

TEST_F(RideTest, ARocketPlatformHandsItsRocketForBulletTime) {
    auto* platform = Ahead<MapUnitJumpPlatform>("Accelerator/jump02", 25);
    ASSERT_NE(platform->rocket(), nullptr);
    MapUnitJumpPlatform* from = nullptr;
    host_->onHangTimeEnter.Add([&](MapUnitJumpPlatform* p) { from = p; });
    Run(4.0f);
    ASSERT_EQ(from, platform);
    EXPECT_NE(from->rocket(), nullptr);
    EXPECT_NE(from->rocket()->warHead(), nullptr);
}

TEST_F(RideTest, AGemIsPaidOnce) {
    auto* gem = Spawn<MapUnitGem>("Treasure/gem", {{"px", 0.0}, {"py", 0.8}, {"pz", 25.0}});
    gem->Enter();
    int paid = 0;
    const auto token = MapUnitGem::hostGetted().Add([&] { ++paid; });
    Run(3.0f);
    MapUnitGem::hostGetted().Remove(token);
    EXPECT_GT(Z(), 27.0f);
    EXPECT_EQ(paid, 1);
}

TEST_F(RideTest, AnEnteredConeIsKnockedAhead) {
    auto* cone = Ahead<MapUnitObstacle>("Obstacle/cone", 22);
    Run(3.0f);
    EXPECT_FALSE(cone->GetComponent<engine::Rigidbody>()->isKinematic());
    const Vector3 p = cone->transform()->position();
    EXPECT_GT(Vector3::Distance(p, Vector3(0, 0, 22)), 1.0f) << p.x << " " << p.y << " " << p.z;
}

TEST_F(RideTest, AnAirBlockIsAnObstacleHit) {
    Spawn<MapUnitAirBlock>("AirBlock/airblock", {{"px", 0.0}, {"pz", 25.0}, {"py", 1.0},
                                                 {"sx", 4.0}, {"sy", 1.2}, {"sz", 0.5}})->Enter();
    int hits = 0;
    host_->onHitObstacle.Add([&] { ++hits; });
    Run(3.0f);
    EXPECT_GE(hits, 1);
}

// The levels hang their air blocks 2 m up (py 2.5, a metre high): a rider on
// the road passes beneath and only a jump meets one. A body box reaching
// into it held the motorcycle there for good, throttle open.
TEST_F(RideTest, ARiderOnTheRoadPassesBeneathAnAirBlockHungAsTheLevelsHangThem) {
    Spawn<MapUnitAirBlock>("AirBlock/airblock", {{"px", 0.0}, {"pz", 25.0}, {"py", 2.5},
                                                 {"sx", 2.0}, {"sy", 1.0}, {"sz", 1.0}})->Enter();
    int hits = 0;
    host_->onHitObstacle.Add([&] { ++hits; });
    Run(3.0f);
    EXPECT_GT(Z(), 32.0f) << "held at the air block";
    EXPECT_EQ(hits, 0);
}

// A wide piece running into a narrow one: a rider pressing to the wide road's
// edge is turned in by the narrow piece's kerb guides instead of being held
// against the end of its kerb.
TEST_F(RideTest, ARiderAtTheEdgeOfAWideRoadIsTurnedIntoTheNarrowOneAfterIt) {
    const std::vector<std::pair<const char*, float>> pieces = {{"MapSegments/city/road_wide", 0.0f},
                                                              {"MapSegments/city/road_narrow", 40.0f},
                                                              {"MapSegments/city/road_narrow", 80.0f}};
    for (const auto& [path, z] : pieces) {
        const engine::Ref<engine::GameObject> piece = engine::Resources::LoadPrefab(path);
        ASSERT_TRUE(piece) << path;
        engine::Instantiate(piece, nullptr)->transform()->SetPosition({0, 0, z});
    }
    host_->transform()->SetPosition({-5.0f, 0.05f, 10.0f});
    float leastX = 0;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        host_->targetX = -5.0f;  // the finger keeps pulling to the left edge
        engine_->Step();
        if (Z() > 44.0f) leastX = std::min(leastX, host_->transform()->position().x);
    }
    EXPECT_GT(Z(), 70.0f) << "held at the narrow road's kerb";
    EXPECT_GT(leastX, -3.0f) << "inside the narrow road's kerbs";
}

TEST_F(RideTest, ACliffDropsTheMotorcycleThroughTheRoad) {
    Ahead<MapUnitCliff>("Cliff/cliff", 25);
    bool stopped = false;
    const auto token = EventController::stopFollowCameraEvent().Add([&](bool s) { stopped = s; });
    Run(4.0f);
    EventController::stopFollowCameraEvent().Remove(token);
    EXPECT_TRUE(stopped);
    EXPECT_LT(host_->transform()->position().y, -3.0f);
}

TEST_F(RideTest, ADeathZoneReportsTheMotorcycle) {
    Ahead<MapUnitDeathZone>("DeathZone/deathzone", 26);
    Motorcycle* struck = nullptr;
    const auto token = MapUnitDeathZone::beStriked().Add([&](MapUnitDeathZone*, const engine::Collision& c) {
        if (c.gameObject && !struck) struck = c.gameObject->GetComponentInParent<Motorcycle>();
    });
    Run(3.0f);
    MapUnitDeathZone::beStriked().Remove(token);
    EXPECT_EQ(struck, host_);
}

TEST_F(RideTest, MudDragsTheMotorcycle) {
    Ahead<MapUnitSlowZone>("SlowZone/mud", 24);
    float mostDrag = 0;
    for (int i = 0; i < 180; ++i) {
        engine_->Step();
        mostDrag = std::max(mostDrag, host_->mainRigidbody()->drag);
    }
    EXPECT_NEAR(mostDrag, 0.5f + 0.1f, 1e-4f);
    Run(3.0f);  // off the mud again
    EXPECT_NEAR(host_->mainRigidbody()->drag, 0.1f, 1e-4f);
}

TEST_F(RideTest, PassingTheFinishCompletesTheRun) {
    const Json doc = {{"MapSegments", Json::array({{{"path", "MapSegments/city/road_wide"}, {"posZ", 400.0},
                                                    {"posX", 0.0}, {"posY", 0.0}, {"length", 40.0}}})},
                      {"MapElements", Json::array({{{"path", "Entities/MapElement/Terminal/terminal"},
                                                    {"px", 0.0}, {"pz", 30.0}, {"py", 0.0}}})}};
    ASSERT_TRUE(map_->Serialize(doc, false));
    int finished = 0;
    map_->onGameCompleted.Add([&] {
        ++finished;
        map_->Stop();
    });
    map_->Play();
    host_->isDrive = true;
    Run(1.0f);
    EXPECT_EQ(finished, 0);
    Run(3.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(map_->gameProgress, 1.0f);
}

TEST_F(RideTest, RammingACarWrecksItAndReportsTheMotorcycle) {
    auto* car = Ahead<MapUnitVehicle>("Vehicle/car", 30);
    car->MaxVelocity = 0.5f;
    Motorcycle* rammer = nullptr;
    const auto token = MapUnitVehicle::obeStriked().Add([&](MapUnitVehicle*, const engine::Collision& c) {
        if (c.rigidbody) rammer = c.rigidbody->GetComponentInParent<Motorcycle>();
    });
    engine::Ref<MapUnitVehicle> ref(car);
    Run(4.0f);
    MapUnitVehicle::obeStriked().Remove(token);
    EXPECT_EQ(rammer, host_);
    EXPECT_FALSE(ref);
}

TEST_F(RideTest, ACarShotByTheRiderIsWreckedAndTheKillCounted) {
    auto* car = Ahead<MapUnitVehicle>("Vehicle/car", 60);
    ASSERT_NE(host_->driver(), nullptr);
    ASSERT_FALSE(WeaponTemplate::Lis().empty());
    host_->driver()->SetWeapon(WeaponTemplate::Lis().front(), 1);
    ASSERT_TRUE(car->CanBeAttacked(host_));
    const int atk = host_->driver()->weaponAttribute() ? host_->driver()->weaponAttribute()->ATK : 0;
    ASSERT_GT(atk, 0);
    car->HP = atk * 5 / 2;  // three hits: 2.5, 1.5, 0.5 of an attack left, then none
    int hitsSeen = 0, kills = 0;
    std::vector<int> hpAfter;
    const auto token = MapUnitVehicle::beAttacked().Add([&](MapUnitVehicle* v, Motorcycle* aggressor, int) {
        ++hitsSeen;
        EXPECT_EQ(aggressor, host_);
        hpAfter.push_back(v->HP);
        if (!v->alive()) ++kills;  // how the game scene counts a vehicle kill
    });
    engine::Ref<MapUnitVehicle> ref(car);
    for (int i = 0; i < 4 && ref && ref->alive(); ++i) car->BeAttacked(host_, car->GetGunAttackPosition(), i);
    ASSERT_TRUE(ref);  // destroyed at the end of the frame
    car->BeAttacked(host_, car->GetGunAttackPosition(), 4);  // a late hit on the wreck does nothing
    MapUnitVehicle::beAttacked().Remove(token);
    EXPECT_EQ(hpAfter, (std::vector<int>{atk * 3 / 2, atk / 2, 0}));
    EXPECT_EQ(hitsSeen, 3);
    EXPECT_EQ(kills, 1);
    engine_->Step();
    EXPECT_FALSE(ref);
}

TEST_F(RideTest, ARiderGoesThroughTheHeapAWreckedCarLeavesOnTheRoad) {
    auto* car = Ahead<MapUnitVehicle>("Vehicle/car", 30);
    car->MaxVelocity = 0.0f;
    ASSERT_NE(host_->driver(), nullptr);
    car->HP = 1;
    car->BeAttacked(host_, car->GetGunAttackPosition(), 0);  // shot to pieces ahead of the rider
    Run(4.5f);
    EXPECT_GT(Z(), 45.0f) << "held behind the wreck's pieces";
}

TEST_F(RideTest, RidingIntoAWalkerThrowsItAsARagdoll) {
    auto* walker = SpawnAt<MapUnitWalker>("Walker/walker", 0, 30, 180);  // coming this way
    walker->Enter();
    MapUnitWalker* struck = nullptr;
    Motorcycle* by = nullptr;
    const auto token = MapUnitWalker::beStriked().Add([&](MapUnitWalker* w, engine::Collider* other) {
        struck = w;
        by = other->GetComponentInParent<Motorcycle>();
    });
    Run(3.0f);
    MapUnitWalker::beStriked().Remove(token);
    ASSERT_EQ(struck, walker);
    EXPECT_EQ(by, host_);
    EXPECT_FALSE(walker->isRunning);
    EXPECT_GT(walker->ragdollTrans->position().z, 31.0f);  // thrown ahead
}

}  // namespace
