/*
 * Pins Interpolate's Catmull-Rom curve to hand-computed values, then exercises MeleeWeaponTrail on
 * a small rider and weapon hierarchy. The curve tests fix the layout of a chained curve: the first
 * node, then slices plus one points for each pair of nodes. The trail tests lean on that same
 * layout to relate raw points to smoothed points, and those to mesh vertices. Time never comes
 * from a real clock: tests call Step with their own time and frame length, so ages and emission
 * ends can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/run/EngineAreas.h"
#include "world/Interpolate.h"
#include "world/MeleeWeaponTrail.h"
#include "world/WorldComponents.h"

using engine::Vector3;

namespace {

// Compares per component with non-fatal checks, so one failure still reports the other two axes.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// ---- Catmull-Rom -------------------------------------------------------------

struct CurveCase {
    const char* name;
    float t;
    float expected;  // x of the curve through x = 0, 1, 2, 4
};

// The parameterised cases run as suite Cases/CatmullRomTest. The plain TEST entries below share
// the name but derive from ::testing::Test, so GetParam is not available in them.
class CatmullRomTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CatmullRomTest, UniformCurveValues) {
    // With a duration of 1, the elapsed argument is the curve parameter itself. The curve runs
    // between the two middle control points, hence 1 at the start and 2 at the end.
    const Vector3 v = Interpolate::CatmullRom({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {4, 0, 0}, GetParam().t, 1.0f);
    EXPECT_NEAR(v.x, GetParam().expected, 1e-5f);
    EXPECT_FLOAT_EQ(v.y, 0.0f);
}

// The half case sums to 0.5625 + 1.125 - 0.25 = 1.4375. The last node is 4 rather than 3 so that
// this differs from the 1.5 a plain linear blend would give.
INSTANTIATE_TEST_SUITE_P(Cases, CatmullRomTest,
                         ::testing::Values(CurveCase{"start", 0.0f, 1.0f}, CurveCase{"end", 1.0f, 2.0f},
                                           // -0.0625 * 0 + 0.5625 * 1 + 0.5625 * 2 - 0.0625 * 4
                                           CurveCase{"half", 0.5f, 1.4375f},
                                           // 0.25: -0.0703125 * 0 + 0.8671875 + 0.2265625 * 2 - 0.0234375 * 4
                                           CurveCase{"quarter", 0.25f, 1.2265625f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CatmullRomTest, ElapsedOverDurationIsTheCurveParameter) {
    // 1.0 elapsed of 2.0 is parameter 0.5, so the result must equal the "half" case above.
    ExpectNear(Interpolate::CatmullRom({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {4, 0, 0}, 1.0f, 2.0f), {1.4375f, 0, 0});
}

TEST(CatmullRomTest, ChainYieldsFirstNodeThenSlicesPlusOnePerPair) {
    const std::vector<Vector3> nodes = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}};
    const std::vector<Vector3> out = Interpolate::NewCatmullRom(nodes, 4, false);
    // Three pairs of 4 + 1 points plus the first node make 16, which puts node k at index 5k.
    ASSERT_EQ(out.size(), 1u + 3u * 5u);
    ExpectNear(out.front(), nodes[0]);
    // Each pair ends exactly on its end node.
    ExpectNear(out[5], nodes[1]);
    ExpectNear(out[10], nodes[2]);
    ExpectNear(out[15], nodes[3]);
    // The first pair uses the first node as its own outer control point.
    ExpectNear(out[1], Interpolate::CatmullRom(nodes[0], nodes[0], nodes[1], nodes[2], 1.0f, 5.0f));
    // Index 14 is step 4 of 5 in the last pair, where the last node doubles as its own outer
    // control point.
    ExpectNear(out[14], Interpolate::CatmullRom(nodes[1], nodes[2], nodes[3], nodes[3], 4.0f, 5.0f));
}

TEST(CatmullRomTest, StraightEvenNodesGiveEvenPoints) {
    const std::vector<Vector3> out = Interpolate::NewCatmullRom({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 1, false);
    ASSERT_EQ(out.size(), 7u);
    // One slice gives two points per pair, so point i should lie at 0.5 * i. Only the middle pair
    // is checked because it has real neighbours on both sides: in the first pair the repeated node
    // shifts the halfway point to 0.5625 - 0.125 = 0.4375.
    for (size_t i = 2; i < 5; ++i) EXPECT_NEAR(out[i].x, 0.5f * static_cast<float>(i), 1e-5f) << i;
}

TEST(CatmullRomTest, ShortChains) {
    EXPECT_TRUE(Interpolate::NewCatmullRom({}, 4, false).empty());
    EXPECT_EQ(Interpolate::NewCatmullRom({{1, 2, 3}}, 4, false).size(), 1u);
    // Zero slices still yields one point per pair, its end node: 1 + 1 * 1 = 2.
    EXPECT_EQ(Interpolate::NewCatmullRom({{0, 0, 0}, {1, 0, 0}}, 0, false).size(), 2u);
}

// ---- the trail ---------------------------------------------------------------

class WeaponTrailTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineAreas();
        RegisterWorldComponents();
        engine_ = std::make_unique<engine::Engine>();
        rider_ = engine::GameObject::Create("rider");
        weapon_ = engine::GameObject::Create("trail", rider_->transform());
        engine::GameObject* base = engine::GameObject::Create("base", weapon_->transform());
        engine::GameObject* tip = engine::GameObject::Create("tip", weapon_->transform());
        // The blade is one unit long along y, with base left where it was created.
        tip->transform()->SetLocalPosition({0, 1, 0});
        trail_ = weapon_->AddComponent<MeleeWeaponTrail>();
        trail_->_base = base->transform();
        trail_->_tip = tip->transform();
        trail_->root = rider_->transform();
    }

    // Swings the blade about the rider one frame at a time.
    void Swing(int frames, float now0, float dt) {
        for (int i = 0; i < frames; ++i) {
            // Each frame turns 0.3 radians on a unit circle, moving the weapon about 0.3 units.
            // Eight frames of 0.02 starting at 0 take their last step at time 0.14.
            const float a = static_cast<float>(i) * 0.3f;
            weapon_->transform()->SetLocalPosition({std::cos(a), 0.0f, std::sin(a)});
            trail_->Step(now0 + dt * static_cast<float>(i), dt);
        }
    }

    std::unique_ptr<engine::Engine> engine_;
    // These pointers only observe scene objects; nothing in the fixture deletes them.
    engine::GameObject* rider_ = nullptr;
    engine::GameObject* weapon_ = nullptr;
    MeleeWeaponTrail* trail_ = nullptr;
};

struct EmitCase {
    const char* name;
    float emitTime;
    int frames;
    float dt;
    bool emitting;
};

class TrailEmitTest : public WeaponTrailTest, public ::testing::WithParamInterface<EmitCase> {};

TEST_P(TrailEmitTest, EmitTimeEndsEmission) {
    trail_->SetEmitTime(GetParam().emitTime);
    // The time argument stays at 0, so only the summed frame lengths can end emission. 19 steps of
    // 0.1 stay below 2 seconds and 21 pass it; 20 is avoided because 0.1 is inexact in binary,
    // while 4 * 0.5 hits zero exactly.
    for (int i = 0; i < GetParam().frames; ++i) trail_->Step(0.0f, GetParam().dt);
    EXPECT_EQ(trail_->_emit, GetParam().emitting);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrailEmitTest,
                         ::testing::Values(EmitCase{"endless", 0.0f, 100, 0.1f, true},
                                           EmitCase{"stillEmitting", 2.0f, 19, 0.1f, true},
                                           EmitCase{"endsAfterTwoSeconds", 2.0f, 21, 0.1f, false},
                                           // Exactly reaching zero counts as over (not as endless).
                                           EmitCase{"exactlyZero", 2.0f, 4, 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponTrailTest, LaterSwingsSetTheEmitTimeAgain) {
    trail_->SetEmitTime(0.5f);
    // Six steps of 0.1 overrun the 0.5 seconds. Emission is then switched on again before the new
    // time is set, and one more step leaves about 0.4.
    for (int i = 0; i < 6; ++i) trail_->Step(0.0f, 0.1f);
    EXPECT_FALSE(trail_->_emit);
    trail_->SetEmit(true);
    trail_->SetEmitTime(0.5f);
    trail_->Step(0.0f, 0.1f);
    EXPECT_TRUE(trail_->_emit);
}

TEST_F(WeaponTrailTest, SwingBuildsASmoothedRibbonInTheRidersSpace) {
    // Moves the rider about 51 units from the origin. The blade's base circles at radius 1, so the
    // 1.5 limit below tells rider-relative points from world ones.
    rider_->transform()->SetPosition({10, 0, 50});
    Swing(8, 0.0f, 0.02f);
    ASSERT_GE(trail_->_points.size(), 4u);
    // One smoothed point for the first raw point, 1 + subdivisions for each later one.
    EXPECT_EQ(trail_->_smoothedPoints.size(), 1u + (trail_->_points.size() - 1) * 5u);
    // Stored relative to the rider, not in world space.
    EXPECT_LT(trail_->_points.back().basePosition.magnitude(), 1.5f);
    ASSERT_TRUE(trail_->_trailObject);
    EXPECT_EQ(trail_->_trailObject->name, "Trail");
    EXPECT_EQ(trail_->_trailObject->transform()->parent(), rider_->transform());
    ASSERT_TRUE(trail_->_trailMesh);
    EXPECT_EQ(trail_->_trailMesh->name, "trailTrailMesh");
    // Each smoothed point gives two vertices and each gap between neighbours two triangles. Four
    // raw points would give 16 smoothed points, 32 vertices and 90 indices.
    const size_t n = trail_->_smoothedPoints.size();
    EXPECT_EQ(trail_->_trailMesh->vertices.size(), 2 * n);
    EXPECT_EQ(trail_->_trailMesh->triangles.size(), 6 * (n - 1));
    // Without sizes the ribbon spans exactly base to tip.
    const MeleeWeaponTrail::Point& last = trail_->_smoothedPoints.back();
    // Base vertices sit at even indices and tip vertices at odd ones.
    ExpectNear(trail_->_trailMesh->vertices[2 * n - 2], last.basePosition);
    ExpectNear(trail_->_trailMesh->vertices[2 * n - 1], last.tipPosition);
}

TEST_F(WeaponTrailTest, SmoothingPassesThroughTheRawPoints) {
    Swing(6, 0.0f, 0.02f);
    const auto& raw = trail_->_points;
    const auto& smooth = trail_->_smoothedPoints;
    // With five raw points the smoothed list has 21 entries; 21 - 6 = 15 is 5 * 3, the place of
    // raw point 3.
    ASSERT_GE(raw.size(), 5u);
    // The 2nd-last raw point sits 1 + subdivisions before the end of the smoothed list.
    ExpectNear(smooth[smooth.size() - 6].tipPosition, raw[raw.size() - 2].tipPosition, 1e-4f);
}

TEST_F(WeaponTrailTest, OldPointsFadeAndGo) {
    trail_->_lifeTime = 0.5f;
    Swing(8, 0.0f, 0.02f);
    ASSERT_FALSE(trail_->_points.empty());
    trail_->SetEmit(false);
    // Points were taken no later than 0.14, so at 0.3 even the oldest is within the 0.5 lifetime
    // and only fades. At 1.0 the newest is at least 0.86 old and all must be gone. Emission is off
    // so that no new point replaces them.
    trail_->Step(0.3f, 0.02f);
    const std::vector<engine::Color>& colors = trail_->_trailMesh->colors;
    ASSERT_FALSE(colors.empty());
    EXPECT_LT(colors.front().a, colors.back().a) << "older points are more transparent";
    trail_->Step(1.0f, 0.02f);
    EXPECT_TRUE(trail_->_points.empty());
    EXPECT_TRUE(trail_->_smoothedPoints.empty());
    EXPECT_TRUE(trail_->_trailMesh->vertices.empty());
}

TEST_F(WeaponTrailTest, UnusedTrailTakesNoPoints) {
    // The same swing leaves at least four points in the ribbon test, so an empty list here comes
    // from the use flag.
    trail_->SetUse(false);
    Swing(8, 0.0f, 0.02f);
    EXPECT_TRUE(trail_->_points.empty());
}

TEST_F(WeaponTrailTest, DestroyingTheTrailRemovesItsRibbon) {
    Swing(3, 0.0f, 0.02f);
    // The ribbon hangs under the rider, not the weapon, so destroying the weapon does not remove
    // it through the hierarchy; the trail has to do so. The reference is copied first because
    // trail_ must not be read once its object is destroyed.
    engine::Ref<engine::GameObject> ribbon = trail_->_trailObject;
    ASSERT_TRUE(ribbon);
    engine::Object::Destroy(weapon_);
    engine_->Step();
    EXPECT_FALSE(ribbon);
}

}  // namespace
