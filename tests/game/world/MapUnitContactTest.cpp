// What the riders meet: gems paid once to the player, rockets on jump
// platforms, air blocks reported as obstacle hits, cliffs dropping a
// motorcycle through the road, death zones reporting a motorcycle.
#include "base/EventController.h"
#include "engine/physics/Collision.h"
#include "game/world/UnitFixture.h"
#include "world/MapUnitAirBlock.h"
#include "world/MapUnitCliff.h"
#include "world/MapUnitDeathZone.h"
#include "world/MapUnitGem.h"
#include "world/MapUnitJumpPlatform.h"
#include "world/Motorcycle.h"
#include "world/MotorcycleHost.h"
#include "world/Rocket.h"

namespace {

using engine::Vector3;

// ---- gems -------------------------------------------------------------------------

class GemTest : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        token_ = MapUnitGem::hostGetted().Add([this] { ++paid_; });
    }
    void TearDown() override {
        // The event is reached through the class, not through a gem, and its handler captures
        // this. It has to come off before the fixture goes, or a later test's gem would count into
        // a dead object.
        MapUnitGem::hostGetted().Remove(token_);
        UnitFixture::TearDown();
    }
    MapUnitGem* Gem(float z) {
        return Spawn<MapUnitGem>("Treasure/gem", {{"px", 0.0}, {"py", 1.0}, {"pz", static_cast<double>(z)}});
    }
    engine::EventToken token_;
    int paid_ = 0;
};

TEST_F(GemTest, ThePlayerCollectsItOnceThoughSeveralOfItsCollidersTouch) {
    auto* gem = Gem(30);
    gem->Enter();
    EXPECT_EQ(gem->gameObject()->layer(), GameLayers::Gem);
    // At 8 a second the rider leaves z 26 and meets the gem at z 30 after about half a second, so
    // the one-second run covers the whole pass. A payment for the second collider would make the
    // count 2.
    Rider<MotorcycleHost>("player", {0, 0, 26}, {0, 0, 8}, false);  // frame and seat both pass through it
    Run(1.0f);
    EXPECT_EQ(paid_, 1);
    EXPECT_FALSE(gem->isRunning);
    EXPECT_FALSE(gem->GetComponent<engine::Collider>()->enabled());
    EXPECT_NE(elements_->Find("Explode"), nullptr);  // the burst stays where the gem was
    EXPECT_NE(gem, nullptr);                          // the gem itself stays until the map frees it
}

TEST_F(GemTest, AnAIRiderOrALooseBodyPassesThroughAndItStays) {
    auto* gem = Gem(30);
    gem->Enter();
    Rider<Motorcycle>("ai", {0, 0, 26}, {0, 0, 8}, false);
    // Without gravity the crate keeps the gem's height of 1 and passes z 30 after half a second,
    // so a miss can't explain the zero count.
    Body("crate", {0, 1, 27}, {0.5f, 0.5f, 0.5f}, 5, {0, 0, 6})->useGravity = false;
    Run(1.0f);
    EXPECT_EQ(paid_, 0);
    EXPECT_TRUE(gem->isRunning);
}

TEST_F(GemTest, NotYetEnteredItIsNotCollectedAndOnceEnteredItSpinsAndBobs) {
    auto* gem = Gem(30);
    Rider<MotorcycleHost>("player", {0, 0, 27}, {0, 0, 8}, false);
    Run(1.0f);
    EXPECT_EQ(paid_, 0);
    // The motion is watched on a second gem at z 60: by the last check the rider is only near z
    // 39, so it can't collect this one midway.
    auto* other = Gem(60);
    other->Enter();
    const Vector3 p0 = other->transform()->localPosition();
    Run(0.25f);
    EXPECT_NEAR(other->transform()->localEulerAngles().y, 90.0f, 2.0f);  // a turn a second
    EXPECT_GT(other->transform()->localPosition().y, p0.y + 0.1f);
    Run(0.25f);
    EXPECT_NEAR(other->transform()->localPosition().y, p0.y + 0.3f, 0.02f);
    (void)gem;
}

// ---- jump platforms ------------------------------------------------------------------

TEST_F(UnitFixture, AJumpPlatformCarriesARocketOnlyWhereItHasOne) {
    auto* bare = SpawnAt<MapUnitJumpPlatform>("Accelerator/jump01", 0, 50);
    auto* armed = SpawnAt<MapUnitJumpPlatform>("Accelerator/jump02", 0, 80);
    bare->Enter();
    armed->Enter();
    // Both prefabs carry the same class, so a null rocket() is a normal state and has to be
    // checked before use.
    EXPECT_EQ(bare->rocket(), nullptr);
    ASSERT_NE(armed->rocket(), nullptr);
    EXPECT_EQ(armed->rocket()->gameObject()->name, "weaponRocket");
    EXPECT_NE(armed->rocket()->warHead(), nullptr);
    EXPECT_TRUE(armed->rocket()->lastRayLightEffect);
    EXPECT_EQ(armed->gameObject()->layer(), GameLayers::AccelerationRibbon);
}

// ---- air blocks -------------------------------------------------------------------------

TEST_F(UnitFixture, FlyingIntoAnAirBlockIsThePlayersObstacleHit) {
    auto* block = Spawn<MapUnitAirBlock>("AirBlock/airblock", {{"px", 0.0}, {"pz", 40.0}, {"py", 1.2},
                                                               {"sx", 3.0}, {"sy", 1.0}, {"sz", 0.5}});
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->gameObject()->layer(), GameLayers::AirBlock);
    EXPECT_TRUE(block->GetComponent<engine::Collider>()->isTrigger());
    auto* player = Rider<MotorcycleHost>("player", {0, 0.2f, 36}, {0, 0, 10});
    int hits = 0;
    player->onHitObstacle.Add([&] { ++hits; });
    // From z 36 at 10 a second the rider is near z 38 after 0.2 s, still short of the block at z
    // 40. The next 0.8 s take it through, since a trigger does not stop it.
    Run(0.2f);
    EXPECT_EQ(hits, 0);
    Run(0.8f);
    EXPECT_GE(hits, 1);  // once per collider of the motorcycle that meets it
}

// ---- cliffs ------------------------------------------------------------------------------

class CliffTest : public UnitFixture {
protected:
    MapUnitCliff* Cliff(float z) { return SpawnAt<MapUnitCliff>("Cliff/cliff", 0, z); }
};

TEST_F(CliffTest, ARiderReachingItFallsThroughTheRoadAndTheCameraLetsThePlayerGo) {
    // The road is laid in segments, each with its own "road": the rider
    // rides on the second one.
    road_->transform()->SetPosition({0, -0.1f, -300});
    // Centre 200 and length 500 make this segment span z -50 to 450, under the riders at z 55,
    // with its top at y 0. The cliff has to let the riders through this road too, not just through
    // the first object of that name.
    Box("road", {0, -0.1f, 200}, {40, 0.2f, 500}, GameLayers::Road);
    Cliff(60);
    bool stopped = false;
    const auto token = EventController::stopFollowCameraEvent().Add([&](bool stop) { stopped = stop; });
    auto* player = Rider<MotorcycleHost>("player", {0, 0, 55}, {0, 0, 10});
    auto* ai = Rider<Motorcycle>("ai", {4, 0, 55}, {0, 0, 10});
    ai->transform()->SetPosition({1.0f, 0, 55});
    // The cliff at z 60 is reached after about half a second, which leaves more than two seconds
    // to fall below y -5.
    Run(3.0f);
    EventController::stopFollowCameraEvent().Remove(token);
    EXPECT_GT(player->transform()->position().z, 57.0f);
    EXPECT_LT(player->transform()->position().y, -5.0f);
    EXPECT_LT(ai->transform()->position().y, -5.0f);
    EXPECT_TRUE(stopped);
}

TEST_F(CliffTest, AnAIRiderFallsWithoutStoppingTheCamera) {
    Cliff(60);
    bool stopped = false;
    const auto token = EventController::stopFollowCameraEvent().Add([&](bool stop) { stopped = stop; });
    auto* ai = Rider<Motorcycle>("ai", {0, 0, 55}, {0, 0, 10});
    Run(3.0f);
    EventController::stopFollowCameraEvent().Remove(token);
    EXPECT_LT(ai->transform()->position().y, -5.0f);
    EXPECT_FALSE(stopped);
}

TEST_F(CliffTest, LooseThingsAndShallowCollidersStayOnTheRoad) {
    Cliff(60);
    // A box whose collider has no grandparent, and one two levels down
    // without a motorcycle: both roll on over the road.
    engine::Rigidbody* loose = Body("crate", {0, 0.3f, 55}, {0.5f, 0.5f, 0.5f}, 5, {0, 0, 10});
    // The wheel's collider does have a grandparent, the cart, which carries the body. What it
    // lacks is a Motorcycle, so depth in the hierarchy alone must not be enough to make a thing
    // fall.
    engine::GameObject* cart = engine::GameObject::Create("cart");
    cart->transform()->SetPosition({1, 0.3f, 55});
    cart->AddComponent<engine::Rigidbody>()->SetVelocity({0, 0, 10});
    engine::GameObject* mid = engine::GameObject::Create("frame", cart->transform());
    Box("wheel", {1, 0.3f, 55}, {0.5f, 0.5f, 0.5f})->transform()->SetParent(mid->transform(), true);
    Run(2.0f);
    EXPECT_GT(loose->transform()->position().y, -0.5f);
    EXPECT_GT(cart->transform()->position().y, -0.5f);
}

// ---- death zones --------------------------------------------------------------------------

TEST_F(UnitFixture, AMotorcycleRidingIntoADeathZoneIsReported) {
    auto* pit = SpawnAt<MapUnitDeathZone>("DeathZone/deathzone", 0, 60);
    pit->Enter();
    // The two boxes leave a hole around the pit at z 60: this one spans z -55 to 55 and the one
    // named after spans 65 to 535. The fixture's road is switched off because it could bridge the
    // hole.
    Box("road", {0, -0.1f, 0}, {40, 0.2f, 110}, GameLayers::Road)->SetActive(true);
    road_->SetActive(false);
    Box("after", {0, -0.1f, 300}, {40, 0.2f, 470}, GameLayers::Road);
    std::vector<Motorcycle*> struck;
    const auto token = MapUnitDeathZone::beStriked().Add([&](MapUnitDeathZone*, const engine::Collision& c) {
        // The reported object may be a part below the motorcycle, so the component is looked for
        // up the hierarchy.
        if (c.gameObject) struck.push_back(c.gameObject->GetComponentInParent<Motorcycle>());
    });
    auto* player = Rider<MotorcycleHost>("player", {0, 0, 52}, {0, 0, 8});
    Run(2.0f);
    // Taken off before the assertions: ASSERT_FALSE returns from the test at once on failure, and
    // the event would keep a handler that refers to a destroyed vector.
    MapUnitDeathZone::beStriked().Remove(token);
    ASSERT_FALSE(struck.empty());
    EXPECT_EQ(struck.front(), player);
}

}  // namespace
