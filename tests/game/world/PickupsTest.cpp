/*
 * Checks what happens when the player's motorcycle touches pickups, air blocks and AI riders, how
 * a rocket attaches to a rider, and how a treasure box enters, is shot at and leaves. The
 * motorcycle tests call OnTriggerEnter and OnCollisionEnter by hand, so no physics step decides
 * the contact, and then read listeners, hit points and velocities. The rocket and box tests mostly
 * run the scene through Frames, at 60 frames a second, because their results come from motion over
 * time. Objects expected to be destroyed are held in an engine::Ref, which tests false once they
 * are gone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/GameLayers.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "game/world/RiderFixture.h"
#include "world/HealProp.h"
#include "world/MotorcycleHost.h"
#include "world/Rocket.h"
#include "world/TreasureBox.h"

using engine::Vector3;

namespace {

// ---- bumping AI riders -------------------------------------------------------

struct BumpCase {
    const char* name;
    Vector3 relativeVelocity;
    // The limit is on the length of the velocity and is exclusive: {4, 0, 0} is exactly 4 and does
    // nothing, while {3, 0, 3} has no part above 3 but a length of about 4.24, so it bumps.
    bool bumps;
    // In these cases it is half the relative velocity, with x held within 12 either way: 40 halves
    // to 20 and is cut to 12, while 10 simply gives 5.
    Vector3 push;
    // Works out as 0.3 times push.x, held within 1.5: a push of 1.5 gives 0.45, and 12 would give
    // 3.6 but stops at 1.5. A bump straight along z leaves the goal alone.
    float targetXShift;
    // The squared length of the push after clamping, so {5, 3, -4} gives 25 + 9 + 16 = 50.
    float strength;
};

class HostBumpTest : public ::testing::TestWithParam<BumpCase> {};

TEST_P(HostBumpTest, PushGoalShiftAndStrength) {
    const BumpCase& c = GetParam();
    const std::optional<MotorcycleHost::Bump> b = MotorcycleHost::ResolveBump(c.relativeVelocity);
    ASSERT_EQ(b.has_value(), c.bumps);
    // A soft touch yields an empty optional, which must not be dereferenced, so the remaining
    // columns of such a row are unused.
    if (!b) return;
    EXPECT_FLOAT_EQ(b->push.x, c.push.x);
    EXPECT_FLOAT_EQ(b->push.y, c.push.y);
    EXPECT_FLOAT_EQ(b->push.z, c.push.z);
    EXPECT_FLOAT_EQ(b->targetXShift, c.targetXShift);
    EXPECT_FLOAT_EQ(b->strength, c.strength);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostBumpTest,
    ::testing::Values(BumpCase{"fourUnitsIsTooSoft", {4, 0, 0}, false, {}, 0, 0},
                      BumpCase{"justAboveFour", {3, 0, 3}, true, {1.5f, 0, 1.5f}, 0.45f, 4.5f},
                      BumpCase{"sidewaysClamped", {40, 0, 0}, true, {12, 0, 0}, 1.5f, 144},
                      BumpCase{"otherSideClamped", {-40, 0, 0}, true, {-12, 0, 0}, -1.5f, 144},
                      BumpCase{"fromBehind", {0, 0, -20}, true, {0, 0, -10}, 0, 100},
                      BumpCase{"mixed", {10, 6, -8}, true, {5, 3, -4}, 1.5f, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the player's pickups ----------------------------------------------------

class HostPickupTest : public RiderFixture {
protected:
    MotorcycleHost* MakeHost() {
        engine::GameObject* go = engine::GameObject::Create("host");
        return go->AddComponent<MotorcycleHost>();
    }
    // The layer is the only thing that differs between these triggers. A test that needs more,
    // such as a HealProp, adds it to the returned collider's object.
    engine::BoxCollider* MakeTrigger(int layer) {
        engine::GameObject* go = engine::GameObject::Create("pickup");
        go->SetLayer(layer);
        auto* c = go->AddComponent<engine::BoxCollider>();
        c->SetIsTrigger(true);
        return c;
    }
};

TEST_F(HostPickupTest, RocketPickupIsTakenOnce) {
    MotorcycleHost* host = MakeHost();
    ASSERT_NE(host, nullptr);
    std::vector<engine::Collider*> got;
    int obstacles = 0;
    host->onGetRocket.Add([&](engine::Collider* c) { got.push_back(c); });
    // Listens for obstacles as well, to prove that a rocket pickup is not also counted as a crash.
    host->onHitObstacle.Add([&] { ++obstacles; });
    engine::BoxCollider* rocket = MakeTrigger(GameLayers::Rocket);
    host->OnTriggerEnter(rocket);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], rocket);
    // The collider is switched off inside the handler, before any frame runs, so the same rocket
    // cannot be reported again by a later contact.
    EXPECT_FALSE(rocket->enabled());
    EXPECT_EQ(obstacles, 0);
}

TEST_F(HostPickupTest, AirBlocksHitThroughTheTriggerPath) {
    MotorcycleHost* host = MakeHost();
    int obstacles = 0;
    host->onHitObstacle.Add([&] { ++obstacles; });
    host->OnTriggerEnter(MakeTrigger(GameLayers::AirBlock));
    EXPECT_EQ(obstacles, 1);
    engine::Collision solid;
    // The collider is still a trigger here, which does not matter: the collision handler is called
    // directly and is handed just the object, whose layer marks it as an air block.
    engine::GameObject* block = MakeTrigger(GameLayers::AirBlock)->gameObject();
    solid.gameObject = block;
    host->OnCollisionEnter(solid);
    EXPECT_EQ(obstacles, 2) << "a solid air block counts the same";
}

struct HealCase {
    const char* name;
    int hp;
    int expected;
};

// HostPickupTest is already a gtest fixture, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second ::testing::Test base.
class HostHealTest : public HostPickupTest, public ::testing::WithParamInterface<HealCase> {};

TEST_P(HostHealTest, HealPackRestoresAShareOfTheMaximumUpToIt) {
    MotorcycleHost* host = MakeHost();
    // initialHP is the maximum that the share is taken from. With 0.3 the pack is worth 30 points
    // whatever the current HP: 50 becomes 80, and 90 would become 120 but stops at 100.
    host->initialHP = 100;
    host->HP = GetParam().hp;
    // The pack sits on the Default layer, so it is the HealProp component that sets it apart from
    // other triggers.
    engine::BoxCollider* pack = MakeTrigger(GameLayers::Default);
    pack->gameObject()->AddComponent<HealProp>()->healPercentage = 0.3f;
    host->OnTriggerEnter(pack);
    EXPECT_EQ(host->HP, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostHealTest,
                         ::testing::Values(HealCase{"capped", 90, 100}, HealCase{"full", 100, 100},
                                           HealCase{"wounded", 50, 80}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostPickupTest, HealPackIsUsedUpOnPickup) {
    MotorcycleHost* host = MakeHost();
    engine::BoxCollider* pack = MakeTrigger(GameLayers::Default);
    pack->gameObject()->AddComponent<HealProp>()->healPercentage = 0.3f;
    // Taken before the pickup, since the raw pointers cannot tell whether the object still exists
    // afterwards.
    engine::Ref<engine::GameObject> packObject = pack->gameObject();
    host->OnTriggerEnter(pack);
    // Read before the frame runs: the collider goes off at once, the object itself disappears with
    // the next frame, and pack must not be used after that.
    EXPECT_FALSE(pack->enabled());
    Frames(1);
    EXPECT_FALSE(packObject);
}

TEST_F(HostPickupTest, HardBumpPushesTheAIRiderAsideAndMovesThePlayersGoal) {
    MotorcycleHost* host = MakeHost();
    host->rb = host->gameObject()->AddComponent<engine::Rigidbody>();
    host->rb->SetVelocity({0, 0, 20});
    engine::GameObject* aiObject = engine::GameObject::Create("ai");
    auto* aiBody = aiObject->AddComponent<engine::Rigidbody>();
    aiBody->SetVelocity({0, 0, 18});
    Motorcycle* ai = aiObject->AddComponent<Motorcycle>();
    ai->groupID = 1;
    ai->rb = aiBody;
    std::vector<float> strengths;
    host->onHitAI.Add([&](float s) { strengths.push_back(s); });
    engine::Collision soft;
    soft.gameObject = aiObject;
    soft.relativeVelocity = {4, 0, 0};
    host->OnCollisionEnter(soft);
    EXPECT_TRUE(strengths.empty()) << "4 units per second or less does nothing";
    // Copying the soft collision keeps the same AI object; the velocity and the contact are what
    // change.
    engine::Collision hard = soft;
    hard.relativeVelocity = {40, 0, 4};
    hard.contacts.push_back({{1, 0.5f, 0}, {-1, 0, 0}});
    host->OnCollisionEnter(hard);
    ASSERT_EQ(strengths.size(), 1u);
    // Half of {40, 0, 4} is {20, 0, 2}, and x is cut to 12, so the strength is 144 + 4 = 148.
    // Clamping the whole vector's length instead of x alone would give 144.
    EXPECT_FLOAT_EQ(strengths[0], 148.0f);
    EXPECT_FLOAT_EQ(aiBody->velocity().x, -12.0f);
    // The push is subtracted from the AI rider and its z part added to the player: 18 - 2 = 16
    // here and 20 + 2 = 22 below.
    EXPECT_FLOAT_EQ(aiBody->velocity().z, 16.0f);
    EXPECT_FLOAT_EQ(host->rb->velocity().z, 22.0f);
    EXPECT_FLOAT_EQ(host->targetX, 1.5f);
    // No frame has run since the bump, so the state change is still pending and is read through
    // NextState.
    EXPECT_EQ(ai->liteFSM.NextState(), "outControl");
}

TEST_F(HostPickupTest, EffectSwitchesFollowTheRowAndTheTheme) {
    MotorcycleHost* host = MakeHost();
    auto tpl = std::make_shared<MotorcycleTemplate>();
    struct Case {
        VehicleType type;
        const char* tireTrace;
        bool stamp;
        bool zone;
        bool trace;
    };
    // One host and one template serve every row, so ConfigureEffects has to clear switches as well
    // as set them: the third row must turn off the zone that the second left on. In these rows the
    // trace needs a tireTrace and no stamp, while the zone needs a tireTrace or a horse.
    for (const Case& c : {Case{VehicleType::motor, "TireTrace/asphalt", false, true, true},
                          Case{VehicleType::motor, "TireTrace/asphalt", true, true, false},
                          Case{VehicleType::motor, "", false, false, false},
                          Case{VehicleType::horse, "", false, true, false},
                          Case{VehicleType::kart, "TireTrace/asphalt", false, true, true}}) {
        tpl->type = c.type;
        tpl->tireTrace = c.tireTrace;
        host->set_template(tpl);
        host->ConfigureEffects("dust", c.stamp);
        EXPECT_EQ(host->isEnableEffectZone, c.zone) << static_cast<int>(c.type) << c.tireTrace << c.stamp;
        EXPECT_EQ(host->isEnableTireTrace, c.trace) << static_cast<int>(c.type) << c.tireTrace << c.stamp;
        EXPECT_EQ(host->defaultTireEffectName, "dust");
    }
}

// ---- rocket ------------------------------------------------------------------

TEST_F(RiderFixture, RocketSettlesOnTheRidersMount) {
    Driver* d = MakeRider();
    engine::GameObject* go = engine::GameObject::Create("rocket");
    go->transform()->SetPosition({5, 5, 5});
    // The child is made before the component, so that a lookup done while the Rocket is being
    // added can already find it.
    engine::GameObject::Create("warhead", go->transform());
    Rocket* rocket = go->AddComponent<Rocket>();
    ASSERT_NE(rocket->warHead(), nullptr);
    EXPECT_EQ(rocket->warHead()->name, "warhead");
    // Lets the rocket bob and spin for a third of a second first, so that the later check shows
    // the motion being stopped and not merely never begun.
    Frames(20);
    EXPECT_EQ(rocket->AddToPlayer(d), rocket);
    EXPECT_EQ(go->transform()->parent(), d->rockectMountPoint());
    Frames(20);
    // The position is local to the mount by now, so near zero means the rocket has moved from {5,
    // 5, 5} onto it.
    EXPECT_LT(go->transform()->localPosition().magnitude(), 1e-4f) << "the bob and spin stopped";
    EXPECT_NEAR(engine::Quaternion::Angle(go->transform()->localRotation(), engine::Quaternion::identity()), 0.0f,
                0.01f);
}

// ---- treasure box ------------------------------------------------------------

class TreasureBoxTest : public RiderFixture {
protected:
    void SetUp() override {
        RiderFixture::SetUp();
        // The prefab has to be written before TreasureBox::Create runs. Its box node carries a
        // renderer, and the other nodes are plain transforms.
        Write("Entities/MapElement/Treasure/Treasure.prefab",
              Node("Treasure", engine::Json::array(),
                   engine::Json::array({Node("warheadRoot", engine::Json::array(),
                                             engine::Json::array({Node("warheadRotate")})),
                                        Node("box", engine::Json::array({{{"type", "MeshRenderer"}}})),
                                        Node("gunsight")})));
        rider_ = MakeRider();
        // Off the middle on purpose: the box is expected at x = 0 and 15 ahead in z, so an x
        // copied from the rider would show up.
        rider_->transform()->SetPosition({2, 0, 100});
        box_ = TreasureBox::Create(rider_);
        ASSERT_NE(box_, nullptr);
    }

    engine::GameObject* Warhead() {
        engine::GameObject* w = engine::GameObject::Create("warhead");
        w->transform()->SetPosition(rider_->transform()->position());
        w->AddComponent<engine::MeshRenderer>();
        return w;
    }

    Driver* rider_ = nullptr;
    TreasureBox* box_ = nullptr;
};

struct SightCase {
    const char* name;
    float x;
    bool hit;
};

class GunsightTest : public TreasureBoxTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(GunsightTest, HitsOnlyWithinOneOfTheCentre) {
    // No frame runs between placing the sight and asking, or its swing would move it off the
    // tested value. The limit is exclusive on both sides: 0.9 hits, 1.0 misses.
    box_->gunSight()->SetLocalPosition({GetParam().x, 0, 0});
    EXPECT_EQ(box_->hasHitTheTarget(), GetParam().hit);
}

INSTANTIATE_TEST_SUITE_P(Cases, GunsightTest,
                         ::testing::Values(SightCase{"centre", 0.0f, true}, SightCase{"nearRight", 0.9f, true},
                                           SightCase{"edgeRight", 1.0f, false}, SightCase{"nearLeft", -0.9f, true},
                                           SightCase{"edgeLeft", -1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TreasureBoxTest, DropsInAtFullSpeedDuringBulletTimeAndHoversAhead) {
    int entered = 0;
    box_->onEnterCompleted.Add([&] { ++entered; });
    EXPECT_FLOAT_EQ(box_->box()->localPosition().y, 12.0f);
    EXPECT_FLOAT_EQ(box_->gunSight()->localPosition().x, -3.5f);
    // With scaled time at a standstill, the drop, the hover and the sight can only advance on
    // unscaled time.
    engine::Time::SetTimeScale(0.0f);
    Frames(42);  // 0.7 s of real time
    EXPECT_NEAR(box_->box()->localPosition().y, 0.0f, 1e-3f);
    EXPECT_EQ(entered, 1);
    EXPECT_GT(box_->gunSight()->localPosition().x, -3.5f) << "the sight swings on unscaled time";
    const Vector3 p = box_->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    EXPECT_FLOAT_EQ(p.y, 1.0f);
    EXPECT_FLOAT_EQ(p.z, 115.0f);
    // The time scale is static state, so it is put back. An ASSERT added above could return early
    // and leave it at zero.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TreasureBoxTest, MissExplodesTheWarheadOneSecondAfterTheTapAndTheBoxFliesUp) {
    // One second is enough for the entry, which is over within 0.7 s.
    Frames(60);
    box_->gunSight()->SetLocalPosition({1.0f, 0, 0});
    std::vector<bool> results;
    engine::GameObject* warhead = Warhead();
    // Called straight after the sight is placed, with no frame between, because the sight still
    // swings until the tap. At 1.0 the shot just misses.
    box_->BeAttacked(warhead, [&](bool hit) { results.push_back(hit); });
    Frames(54);  // 0.9 s
    EXPECT_TRUE(results.empty());
    EXPECT_FLOAT_EQ(box_->gunSight()->localPosition().x, 1.0f) << "the sight stopped at the tap";
    Frames(8);  // past 1 s
    ASSERT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(box_->warheadObject);
    // After a miss the warhead object still exists with its renderer off; the box merely lets go
    // of it.
    EXPECT_FALSE(warhead->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(box_->followTarget);
    Frames(45);
    EXPECT_GT(box_->box()->localPosition().y, 7.0f) << "the box rose by 8";
}

TEST_F(TreasureBoxTest, HitFliesTheWarheadIntoTheBox) {
    Frames(60);
    box_->gunSight()->SetLocalPosition({0.9f, 0, 0});
    std::vector<bool> results;
    engine::GameObject* warhead = Warhead();
    // Held as a Ref because a hit destroys the box object, unlike a miss, where the box flies up.
    engine::Ref<engine::GameObject> boxObject = box_->box()->gameObject();
    box_->BeAttacked(warhead, [&](bool hit) { results.push_back(hit); });
    EXPECT_EQ(warhead->transform()->parent(), box_->warheadRotate.get());
    // Stops at the first frame that reports a result, and gives up after 240 frames (4 s) so that
    // a missing callback fails the test instead of hanging it.
    for (int i = 0; i < 240 && results.empty(); ++i) Frames(1);
    ASSERT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(box_->followTarget);
    EXPECT_FALSE(box_->warheadObject);
    EXPECT_FALSE(warhead->GetComponent<engine::MeshRenderer>()->enabled());
    Frames(1);
    EXPECT_FALSE(boxObject);
}

TEST_F(TreasureBoxTest, LeaveWithoutAShotStopsFollowing) {
    Frames(60);
    box_->Leave();
    EXPECT_FALSE(box_->followTarget);
    // A box that still followed would go to z = 215; staying at 115 shows that the link to the
    // rider is cut.
    rider_->transform()->SetPosition({0, 0, 200});
    Frames(40);
    EXPECT_FLOAT_EQ(box_->transform()->position().z, 115.0f);
    EXPECT_GT(box_->box()->localPosition().y, 7.0f);
}

}  // namespace
