// Traffic vehicles: driving ahead, braking for what is in front, and wrecking
// when a motorcycle body rams them.
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Time.h"
#include "framework/OrukUtils.h"
#include "game/world/UnitFixture.h"
#include "world/MapUnitVehicle.h"

namespace {

using engine::Vector3;

// Runs traffic vehicles through stepped physics to check when they move, how they slow, and what
// wrecks them. A test spawns a vehicle through Car, calls Enter to set it going, advances time
// with Run, then reads its speed, place or hit points. Rams are seen through obeStriked, an event
// reached through the class and not one vehicle, so a test that listens keeps the token and
// removes it before its captured locals go out of scope.
class VehicleTest : public UnitFixture {
protected:
    MapUnitVehicle* Car(float z, const std::string& kind = "car") {
        return SpawnAt<MapUnitVehicle>("Vehicle/" + kind, 1.5f, z);
    }
    // Only the z part counts: the vehicles head along +z, so sideways drift doesn't show here.
    static float Speed(MapUnitVehicle* v) { return v->rb->velocity().z; }
};

TEST_F(VehicleTest, WaitsUntilEnteredThenDrivesAheadAtItsPace) {
    auto* car = Car(50);
    EXPECT_EQ(car->HPMax, car->HP);
    EXPECT_EQ(car->mask, ~(1 << 8));
    EXPECT_FALSE(car->renderers.empty());
    EXPECT_EQ(car->originRendererColors.size(), car->renderers.size());
    // A second passes before Enter, to prove that a vehicle merely placed stays put.
    Run(1.0f);
    EXPECT_NEAR(car->transform()->position().z, 50.0f, 0.01f);
    car->Enter();
    EXPECT_FALSE(car->rb->isKinematic());
    EXPECT_TRUE(car->rb->freezeRotation());
    EXPECT_GT(car->boxCastSize.z, 1.0f);
    Run(4.0f);
    EXPECT_NEAR(Speed(car), car->MaxVelocity, 0.1f);
    // 4.5 m in 4 s is a loose floor that leaves time for picking up speed.
    EXPECT_GT(car->transform()->position().z, 54.5f);
    EXPECT_NEAR(car->transform()->position().x, 1.5f, 0.05f);
    EXPECT_NEAR(car->transform()->eulerAngles().y, 0.0f, 0.5f);
}

TEST_F(VehicleTest, BrakesForWhatIsAheadAboutTwiceAsFastAsItPicksUp) {
    auto* car = Car(50);
    car->Enter();
    Run(6.0f);
    const float cruise = Speed(car);
    // Braking can't take off more than the cruising speed, so a slow car would spoil the
    // comparison of rates below.
    ASSERT_GT(cruise, 1.9f);
    const float z = car->transform()->position().z;
    engine::GameObject* crate = Box("crate", {1.5f, 1, z + 7}, {3, 2, 1});  // within 8 of its nose
    // The same 0.25 s is used for braking and for picking up, so the two speed changes compare
    // directly as rates.
    Run(0.25f);
    const float braked = cruise - Speed(car);
    Run(3.0f);
    EXPECT_NEAR(Speed(car), 0.0f, 0.05f);
    EXPECT_LT(car->transform()->position().z, z + 4.5f);  // stopped short of the crate
    engine::Object::Destroy(crate);
    Run(0.25f);
    // The car was at rest, so its speed now is the whole gain.
    const float regained = Speed(car);
    EXPECT_GT(braked, 1.6f * regained);
    EXPECT_GT(regained, 0.2f);
}

TEST_F(VehicleTest, EveryKindDrives) {
    for (const char* kind : {"car", "van", "truck", "bus"}) {
        auto* v = Car(100, kind);
        ASSERT_NE(v, nullptr) << kind;
        // Car puts each one at x 1.5, so they are spread out before Enter lest they brake for one
        // another: van -12, bus -6, truck 6, car 12.
        v->transform()->SetPosition({kind[0] == 'b' ? -6.0f : kind[0] == 't' ? 6.0f : kind[0] == 'v' ? -12.0f : 12.0f,
                                     0, 100});
        v->Enter();
    }
    Run(3.0f);
    for (MapUnitVehicle* v : elements_->gameObject()->GetComponentsInChildren<MapUnitVehicle>())
        EXPECT_GT(v->transform()->position().z, 101.5f) << v->gameObject()->name;
}

TEST_F(VehicleTest, RammedByAMotorcycleItWrecksIntoPiecesAndIsReported) {
    auto* car = Car(50);
    car->Enter();
    Run(0.5f);
    int reports = 0;
    std::string rammer;
    const auto token = MapUnitVehicle::obeStriked().Add([&](MapUnitVehicle* v, const engine::Collision& c) {
        ++reports;
        EXPECT_EQ(v, car);
        // Hit points are already 0 when the event is raised, so listeners see the wreck and not
        // the car before it.
        EXPECT_EQ(v->HP, 0);
        rammer = c.gameObject ? c.gameObject->name : "";
    });
    engine::GameObject* lights = OrukUtils::FindGameObjectByNameInAllChildren(car->gameObject(), "frontlights");
    ASSERT_NE(lights, nullptr);
    // The car is destroyed during the run; a Ref then tests false, where the raw pointer would
    // dangle.
    engine::Ref<engine::GameObject> lightsRef(lights);
    engine::Ref<MapUnitVehicle> carRef(car);
    // Starts 6 m behind at 20 a second, so it arrives in about 0.3 s, well within the 0.6 s run.
    Body("bike", {1.5f, 0.6f, 44}, {0.6f, 1.0f, 1.6f}, 150, {0, 0, 20}, GameLayers::Motor);
    Run(0.6f);
    MapUnitVehicle::obeStriked().Remove(token);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(rammer, "bike");
    EXPECT_FALSE(carRef);  // gone
    // Its parts lie about under the map, charred, each a body of its own.
    int pieces = 0;
    // Only direct children of the map are looked at, so a piece counts once it no longer hangs
    // under the car.
    for (engine::Transform* t : elements_->children()) {
        auto* r = t->gameObject()->GetComponent<engine::MeshRenderer>();
        auto* rb = t->gameObject()->GetComponent<engine::Rigidbody>();
        if (!r || !rb) continue;
        ++pieces;
        EXPECT_FLOAT_EQ(rb->mass(), 16.0f);
        EXPECT_FLOAT_EQ(rb->drag, 0.3f);
        EXPECT_EQ(rb->interpolation, engine::RigidbodyInterpolation::Interpolate);
        EXPECT_NEAR(r->material()->color.r, 0.2f, 1e-4f);
        EXPECT_TRUE(t->gameObject()->GetComponent<engine::Collider>()->enabled());
    }
    EXPECT_GE(pieces, 6);
    EXPECT_NE(elements_->Find("baozha"), nullptr);  // the explosion stays where it was
    // The lights may be destroyed or merely switched off; either passes.
    if (lightsRef) {
        EXPECT_FALSE(lightsRef->activeSelf());
    }
}

TEST_F(VehicleTest, OtherBodiesBumpItWithoutWreckingIt) {
    auto* car = Car(50);
    car->Enter();
    int reports = 0;
    const auto token = MapUnitVehicle::obeStriked().Add([&](MapUnitVehicle*, const engine::Collision&) { ++reports; });
    // No layer is passed, unlike the bike's Motor. At 15 a second the 4 m gap closes in under 0.3
    // s.
    Body("crate", {1.5f, 0.6f, 46}, {0.6f, 1.0f, 1.0f}, 20, {0, 0, 15});
    Run(0.6f);
    MapUnitVehicle::obeStriked().Remove(token);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(car->HP, 100);
    EXPECT_TRUE(car->alive());
}

}  // namespace
