// The automatic player's eyes on small scenes of real colliders: which lane
// it picks when something stands ahead, where walls close the road, where
// gems and accelerators lie, where moving traffic and other riders will be
// when the rider gets there, and the choice rules on hand-made views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameLayers.h"
#include "devtools/AutoPlayerEyes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/WorldFixture.h"

namespace {

using engine::Vector3;

// One box in the scene. The position is the box's centre and the size its full edge lengths, so a
// barrel at z 20 with depth 1 has its near face at 19.5. Trigger and velocity may be left out for
// solid things that stand still.
struct Thing {
    int layer;
    Vector3 pos;
    Vector3 size;
    bool trigger = false;
    Vector3 velocity{};  // a body moving at this speed when not zero
};

// A rider, the things around it and the answer allowed. Both bounds are inclusive, so equal ones
// demand exactly that lane, while a wider range accepts any lane on the right side.
struct Scene {
    std::string name;
    float riderX;
    float riderSpeed;
    std::vector<Thing> things;
    float minX;  // the chosen lane lies in [minX, maxX]
    float maxX;
};

// Lets gtest print a failing scene by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const Scene& s) { return os << s.name; }

const Thing Barrel(float x, float z) { return {GameLayers::Obstacle, {x, 0.5f, z}, {1, 1, 1}}; }
const Thing Car(float x, float z) { return {GameLayers::Vehicle, {x, 0.8f, z}, {1.8f, 1.6f, 4}}; }
// Runs from z -20 to 100, so it closes the road beside and behind the rider as well as ahead. At x
// 5 its inner face is at 4.8.
const Thing Wall(float x) { return {GameLayers::Boundary, {x, 1, 40}, {0.4f, 2, 120}}; }
const Thing Gem(float x, float z) { return {GameLayers::Gem, {x, 0.8f, z}, {0.6f, 0.6f, 0.6f}, true}; }
const Thing Ramp(float x, float z) { return {GameLayers::AccelerationRibbon, {x, 0.1f, z}, {1.5f, 0.2f, 3}, true}; }
// The same box as Car; only the velocity differs, and with it Build adds a moving body.
const Thing Driving(float x, float z, Vector3 v) { return {GameLayers::Vehicle, {x, 0.8f, z}, {1.8f, 1.6f, 4}, false, v}; }
// A walker's body is a trigger; it strides the way it faces (+x here).
const Thing Walker(float x, float z) { return {GameLayers::Walker, {x, 0.9f, z}, {0.5f, 1.8f, 0.5f}, true}; }
const Thing Rider(float x, float z, float speed) {
    return {GameLayers::Motor, {x, 0.8f, z}, {0.6f, 1.4f, 2.2f}, false, {0, 0, speed}};
}

class AutoPlayerEyesTest : public WorldFixture, public ::testing::WithParamInterface<Scene> {
protected:
    // The base set-up must be called by hand because this override replaces it, and the layers are
    // installed before Build puts things on them.
    void SetUp() override {
        WorldFixture::SetUp();
        GameLayers::Install();
    }
    void Build(const std::vector<Thing>& things) {
        for (const Thing& t : things) {
            engine::GameObject* go = engine::GameObject::Create("thing");
            go->SetLayer(t.layer);
            go->transform()->SetPosition(t.pos);
            auto* box = go->AddComponent<engine::BoxCollider>();
            box->SetSize(t.size);
            box->SetIsTrigger(t.trigger);
            // The turn of 90 degrees about y makes the walker face +x. It has no velocity and so
            // gets no body: its heading is the only hint of where it will go.
            if (t.layer == GameLayers::Walker) go->transform()->SetEulerAngles({0, 90, 0});
            if (t.velocity.sqrMagnitude() > 0) {
                auto* body = go->AddComponent<engine::Rigidbody>();
                // Without this a mover would start to fall during the step below and leave its
                // height.
                body->useGravity = false;
                body->SetVelocity(t.velocity);
            }
        }
        engine_->Step();  // the colliders reach the physics world
    }
    // Look and Choose are given the same settings, so lanes are judged by the values they were
    // measured with.
    AutoPlayerEyes::Settings settings_;
};

TEST_P(AutoPlayerEyesTest, PicksTheLaneAPersonWould) {
    const Scene& s = GetParam();
    Build(s.things);
    AutoPlayerEyes::Self me;
    // The rider stands at z 0, so a thing's z is its distance ahead, and a negative one lies
    // behind. The rider has no collider of its own in the scene.
    me.position = Vector3(s.riderX, 0, 0);
    me.velocity = Vector3(0, 0, s.riderSpeed);
    const float x = AutoPlayerEyes::Choose(AutoPlayerEyes::Look(me, settings_), s.riderX, settings_);
    EXPECT_GE(x, s.minX);
    EXPECT_LE(x, s.maxX);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, AutoPlayerEyesTest,
    ::testing::Values(
        Scene{"EmptyRoadKeepsItsLane", 0.5f, 20, {Wall(-5), Wall(5)}, 0.5f, 0.5f},
        Scene{"BarrelAheadOnTheLeftGoesRight", -1.5f, 20, {Wall(-5), Wall(5), Barrel(-1.5f, 12)}, 0, 4.5f},
        Scene{"BarrelAheadOnTheRightGoesLeft", 1.5f, 20, {Wall(-5), Wall(5), Barrel(1.5f, 12)}, -4.5f, 0},
        Scene{"CarAcrossTheMiddleGoesToTheNearerFreeSide", -0.3f, 20, {Wall(-5), Wall(5), Car(0, 15)}, -4.5f, -1.5f},
        Scene{"WallOnTheRightLeavesOnlyTheLeft", 1, 20, {Wall(-5), Wall(2), Barrel(1, 10)}, -4.5f, 0},
        Scene{"AtTheEndOfAKerbWhereTheRoadNarrowsTheWayInStaysOpen", -3.4f, 20,
              {Wall(-5.5f), Wall(5.5f), {GameLayers::Boundary, {-3.25f, 0.75f, 21.5f}, {0.5f, 1.5f, 40}}}, -2.5f,
              0.5f},
        Scene{"FarObstacleIsNoReasonToSwerve", 0.5f, 20, {Wall(-5), Wall(5), Barrel(0.5f, 60)}, 0.5f, 0.5f},
        Scene{"GemsDrawTheRiderAcross", 0.5f, 20, {Wall(-5), Wall(5), Gem(-2.5f, 10), Gem(-2.5f, 14), Gem(-2.5f, 18)},
              -2.5f, -2.5f},
        Scene{"AnAcceleratorDrawsTheRider", -0.5f, 20, {Wall(-5), Wall(5), Ramp(2.5f, 15)}, 1.5f, 3.5f},
        Scene{"GemsBehindABarrelDoNotCount", 0.5f, 20,
              {Wall(-5), Wall(5), Barrel(-2.5f, 8), Gem(-2.5f, 14), Gem(-2.5f, 18)}, 0.5f, 0.5f},
        // Traffic: where the movers will be when the rider gets there.
        Scene{"ASlowCarAheadInMyLaneIsPassed", 0.5f, 25, {Wall(-5), Wall(5), Driving(1.0f, 14, {0, 0, 2})}, -4.5f, -1.5f},
        Scene{"ACarCrossingIntoMyLaneIsAvoided", -2.5f, 20,
              {Wall(-5), Wall(5), Driving(2.5f, 20, {-5, 0, 0})}, 0.5f, 4.5f},
        Scene{"ACarCrossingAwayFromMyLaneIsNoThreat", 0.5f, 20,
              {Wall(-5), Wall(5), Driving(-1.5f, 20, {-6, 0, 0})}, 0.5f, 0.5f},
        Scene{"ACarOvertakingFromBehindIsLetBy", 0.5f, 10,
              {Wall(-5), Wall(5), Driving(0.5f, -9, {0, 0, 22})}, -4.5f, -1.5f},
        Scene{"AnAIRiderBesideIsKeptAwayFrom", 1.0f, 20, {Wall(-5), Wall(5), Rider(2.0f, 0.5f, 20)}, -4.5f, -0.5f},
        Scene{"AnAIRiderFarAheadAndFasterIsNoThreat", 0.5f, 20, {Wall(-5), Wall(5), Rider(0.5f, 40, 30)}, 0.5f, 0.5f},
        Scene{"AWalkerInMyLaneIsAvoided", 0.5f, 20, {Wall(-5), Wall(5), Walker(0.5f, 15)}, -4.5f, -0.5f},
        Scene{"AWalkerStridingIntoMyLaneIsGivenItsWholeWay", -1.5f, 20, {Wall(-5), Wall(5), Walker(-3.0f, 30)}, 0.5f,
              4.5f},
        Scene{"GemsAreStillTakenBesideACarInAnotherLane", 0.5f, 20,
              {Wall(-5), Wall(5), Driving(2.5f, 16, {0, 0, 2}), Gem(-1.5f, 10), Gem(-1.5f, 14), Gem(-1.5f, 18)}, -1.5f,
              -1.5f}),
    [](const ::testing::TestParamInfo<Scene>& info) { return info.param.name; });

// Checks the measured lanes themselves, before any choice. It uses WorldFixture directly, so it
// installs the layers and builds its two boxes itself, and it calls the form of Look that takes a
// position without a speed.
TEST_F(WorldFixture, EyesMeasureTheFreeRoadAndTheWallsLaneByLane) {
    GameLayers::Install();
    for (const Thing& t : {Barrel(0.5f, 20), Wall(3)}) {
        engine::GameObject* go = engine::GameObject::Create("thing");
        go->SetLayer(t.layer);
        go->transform()->SetPosition(t.pos);
        go->AddComponent<engine::BoxCollider>()->SetSize(t.size);
    }
    engine_->Step();
    const AutoPlayerEyes::Settings settings;
    const auto lanes = AutoPlayerEyes::Look(Vector3(0.5f, 0, 0), settings);
    ASSERT_EQ(lanes.size(), static_cast<size_t>(settings.laneCount));
    for (const auto& lane : lanes) {
        SCOPED_TRACE(lane.x);
        // The wall at x 3 is 0.4 thick, so its inner face is at 2.8 and lanes from there on cannot
        // be reached.
        EXPECT_EQ(lane.reachable, lane.x < 2.8f);
        if (lane.x == 0.5f) {
            EXPECT_NEAR(lane.clear, 19.5f - 1.5f, 0.05f);  // the barrel's near face, past the front wheel
        }
        // The barrel covers x 0 to 1. Lanes this far left pass it with room to spare, so nothing
        // shortens their view.
        if (lane.x < -1.5f) {
            EXPECT_FLOAT_EQ(lane.clear, settings.lookAhead);
        }
    }
}

TEST(AutoPlayerEyesChoice, ThreatsOutweighEverythingAndTheCurrentLaneIsKeptOnATie) {
    const AutoPlayerEyes::Settings s;
    using Lane = AutoPlayerEyes::Lane;
    // The current lane is in the middle of three equal ones, so a choice that simply took the
    // first or the last would fail.
    const std::vector<Lane> tie = {{-1, 45, true, 0, false, 0}, {0, 45, true, 0, false, 0}, {1, 45, true, 0, false, 0}};
    EXPECT_FLOAT_EQ(AutoPlayerEyes::Choose(tie, 0, s), 0);
    // Gems in a lane under threat are not worth it.
    const std::vector<Lane> bait = {{0, 5, true, 5, true, 0}, {2, 45, true, 0, false, 0}};
    // Five gems cannot make up for only 5 of free road when the other lane has 45.
    EXPECT_FLOAT_EQ(AutoPlayerEyes::Choose(bait, 0, s), 2);
    // An unreachable lane is never chosen, however free.
    const std::vector<Lane> walled = {{0, 5, true, 0, false, 0}, {3, 45, false, 0, false, 0}};
    EXPECT_FLOAT_EQ(AutoPlayerEyes::Choose(walled, 0, s), 0);
    // With no lanes to choose from, the rider's own x comes back unchanged.
    EXPECT_FLOAT_EQ(AutoPlayerEyes::Choose({}, 1.25f, s), 1.25f);
}

}  // namespace
