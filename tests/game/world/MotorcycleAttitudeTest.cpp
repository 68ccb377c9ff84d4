// The motorcycle's looks on the test road: the kart's rear wheels in a turn,
// footprints and hoof prints, tire effects and drag by surface, skid marks.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "MotorcycleRig.h"
#include "engine/graphics/LineRenderer.h"
#include "world/MapUnitSlowZone.h"

using namespace moto_rig;
using engine::Vector3;

namespace {

// Opens the attitude update to the tests.
class LookingMotorcycle : public Motorcycle {
public:
    using Motorcycle::AligningUpdate;
};

// One onStepGround call with the time it arrived. A print that stands alone has from equal to to;
// a joined track has from at the end of the stamp before.
struct Stamp {
    Vector3 from, to;
    int size;
    std::string brush;
    float time;
};

// onStepGround is static and outlives a single test, and the handler captures this. The destructor
// must remove it, or a later stamp would write into a dead recorder.
class StampRecorder {
public:
    StampRecorder() {
        token_ = Motorcycle::onStepGround.Add([this](Vector3 from, Vector3 to, int size, std::string brush) {
            stamps.push_back({from, to, size, std::move(brush), engine::Time::time()});
        });
    }
    ~StampRecorder() { Motorcycle::onStepGround.Remove(token_); }
    std::vector<Stamp> stamps;

private:
    engine::EventToken token_;
};

// The brush and size are values the tyre test looks for again in the stamps, which shows they come
// from the template.
std::shared_ptr<MotorcycleTemplate> Stamping(VehicleType kind) {
    auto tpl = Template(kind);
    tpl->stampBrush = "tyre";
    tpl->stampSize = 3;
    return tpl;
}

TEST_F(MotorcycleRig, AKartPushesTheOuterRearWheelOutInAFullTurn) {
    Road();
    auto* m = Bike<LookingMotorcycle>(VehicleType::kart, 0.2f, {0, 0.05f, 0});
    // The rest positions are read before the first update, as all later offsets are measured from
    // them.
    const Vector3 restL = m->initRealwheelLPos;
    const Vector3 restR = m->initRealwheelRPos;
    ASSERT_TRUE(m->rearwheel && m->rearwheel_R);
    struct Case {
        float vx;
        float turn, dxR, dxL;
    };
    // Both cases run on the same kart. The second one must therefore also bring the right wheel
    // back to rest while it pushes the left one out by 0.15, and swing the turn value from 1 to -1
    // in one step.
    for (const Case c : {Case{10, 1, 0.15f, 0}, Case{-10, -1, 0, -0.15f}}) {
        SCOPED_TRACE(c.vx);
        m->mainRigidbody()->SetVelocity({c.vx, 0, 0});
        m->AligningUpdate(1.0f);  // one full step of the lean easing
        EXPECT_NEAR(m->Aligning_aniTurnValue, c.turn, 1e-4f);
        EXPECT_NEAR(m->rearwheel_R->localPosition().x - restR.x, c.dxR, 1e-4f);
        EXPECT_NEAR(m->rearwheel->localPosition().x - restL.x, c.dxL, 1e-4f);
    }
}

TEST_F(MotorcycleRig, TyreTracksStartWithASingleStampAndThenJoinUp) {
    Road();
    Motorcycle* m = Bike(VehicleType::motor, 0.26f, {0, 0.05f, 0}, 0, Stamping(VehicleType::motor));
    StampRecorder rec;
    m->Play();
    m->isDrive = true;
    Run(1);
    // Fatal, because the lines below index into the list and call back().
    ASSERT_GE(rec.stamps.size(), 10u);
    EXPECT_EQ(rec.stamps[0].from, rec.stamps[0].to);
    EXPECT_EQ(rec.stamps[0].size, 3);
    EXPECT_EQ(rec.stamps[0].brush, "tyre");
    for (size_t i = 1; i < rec.stamps.size(); ++i) EXPECT_EQ(rec.stamps[i].from, rec.stamps[i - 1].to) << i;
    // Just above the road surface.
    EXPECT_NEAR(rec.stamps.back().to.y, 0.025f, 5e-3f);
    EXPECT_GT(rec.stamps.back().to.z, rec.stamps.front().to.z);
}

TEST_F(MotorcycleRig, AHorseStampsEachFootAtMostEveryThreeTenthsOfASecond) {
    Road();
    Motorcycle* m = Bike(VehicleType::horse, 0.35f, {0, 0.05f, 0}, 0, Stamping(VehicleType::horse));
    StampRecorder rec;
    m->Play();
    m->isDrive = true;
    Run(2);
    ASSERT_FALSE(rec.stamps.empty());
    // Feet are told apart by their x, rounded to a tenth so that small sideways drift stays in one
    // group: 0.17 and 0.21 both land on 0.2.
    std::map<float, std::vector<float>> byFootX;
    for (const Stamp& s : rec.stamps) {
        EXPECT_EQ(s.from, s.to);
        EXPECT_LT(s.to.y, 0.03f);
        byFootX[std::round(s.to.x * 10) / 10].push_back(s.time);
    }
    for (const auto& [x, times] : byFootX)
        for (size_t i = 1; i < times.size(); ++i) EXPECT_GT(times[i] - times[i - 1], 0.3f - 1e-4f) << x;
    // Stamps at 0, 0.3 and so on up to 1.8 make 7 for a foot in two seconds, so 28 in all is the
    // limit.
    EXPECT_LE(rec.stamps.size(), 4u * 7u);  // four feet, 2 s at one stamp per 0.3 s
}

TEST_F(MotorcycleRig, SlowZonesSwitchTheTireEffectOnceAndAddTheirDrag) {
    Road();
    // The mud covers z 20 to 30 and its top is at y 0.05. The run below stops past 25, with the
    // motorcycle still on it.
    engine::GameObject* mud = Box("Mud", GameLayers::SlowZone, {0, -0.45f, 25}, {20, 1, 10});
    auto* zone = mud->AddComponent<MapUnitSlowZone>();
    zone->drag = 0.5f;
    zone->ITOEffectName = "tire_mud";
    Motorcycle* m = Bike(VehicleType::motor, 0.26f, {0, 0.05f, 0});
    m->isEnableEffectZone = true;
    m->defaultTireEffectName = "tire_asphalt";
    m->Play();
    m->isDrive = true;
    std::vector<std::string> effects;
    RunUntil(6, [&] {
        // A name is stored just when it differs from the last one, so an effect that was started
        // over and over with the same name would not show here; the count of tireEffects below
        // covers that.
        if (effects.empty() || effects.back() != m->lastPlayingTireEffectName)
            effects.push_back(m->lastPlayingTireEffectName);
        return m->transform()->position().z > 25;
    });
    const std::vector<std::string> expected{"", "tire_asphalt", "tire_mud"};
    // Taking end() - 3 needs at least three entries. Anything recorded before the last three is
    // ignored.
    ASSERT_GE(effects.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(effects.end() - 3, effects.end()), expected);
    // The zone adds its 0.5 to the 0.1 that the motorcycle has without it.
    EXPECT_FLOAT_EQ(m->mainRigidbody()->drag, 0.6f);
    EXPECT_EQ(m->tireEffects.size(), 2u);
}

TEST_F(MotorcycleRig, ASlideLeavesASkidMarkThatOutlivesItBriefly) {
    Road();
    Walls(5);
    auto tpl = Template(VehicleType::motor);
    tpl->tireTrace = "TireTrace/default";
    Motorcycle* m = Bike(VehicleType::motor, 0.26f, {-3, 0.05f, 0}, 0, tpl);
    m->isEnableTireTrace = true;
    m->Play();
    m->isDrive = true;
    m->targetX = -3;
    Run(3);
    m->targetX = 3;  // a hard swerve makes the rear wheel slide
    // tireTraces[0] is cleared when the slide ends, so this second reference is what lets the test
    // follow the old line until it is destroyed.
    engine::Ref<engine::LineRenderer> mark;
    RunUntil(3, [&] {
        if (m->tireTraces[0]) mark = m->tireTraces[0];
        return mark && mark->positionCount() > 3;
    });
    ASSERT_TRUE(mark) << "no skid mark while swerving";
    RunUntil(4, [&] { return !m->tireTraces[0]; });
    EXPECT_FALSE(m->tireTraces[0]);  // the slide ended: the next one starts a new line
    EXPECT_TRUE(mark);                // ...and the old line is still there
    // The line is checked right after the slide and again 5.5 seconds later, so it must go within
    // that time.
    Run(5.5f);
    EXPECT_FALSE(mark);
}

}  // namespace
