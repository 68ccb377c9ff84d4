// Each boss kind's attack pattern in game time: when volleys start, how many
// shots they hold and how far apart, and how a near-host phase cuts them.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/world/BossKindsFixture.h"
#include "world/AccBullet.h"
#include "world/BossAttackCycle.h"
#include "world/Bullet.h"
#include "world/Fireball1.h"
#include "world/Fireball2.h"
#include "world/Grenade.h"

namespace boss_kinds {
namespace {

constexpr float kFrame = 0.02f;  // the rig's step: times match within one frame
// This comes to 0.041 s, so a gap of 0.12 s passes from 0.079 to 0.161.
constexpr float kTol = 2 * kFrame + 1e-3f;  // a delay chained on a delay may round up twice

// The expected counts are kept apart from the row because the kinds read the row's comb fields
// differently; see Range.
struct VolleyCase {
    const char* name;
    BossType type;
    Row row;
    float firstShotAfterPreAttack;  // the beast opens its jaws first
    int fewest, most;               // shots per volley
    float gap;                      // between shots, across waves too
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class BossKindVolleyTest : public BossKindsFixture, public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(BossKindVolleyTest, VolleysStartAttackCdAfterPlayAndAfterEachLastShot) {
    const VolleyCase& c = GetParam();
    Boss* boss = MakeKind(Template(c.type, c.row));
    ASSERT_NE(boss, nullptr);
    ShotLog log(ShotName(c.type));
    const float played = engine::Time::time();
    boss->Play();
    // Long enough for the three volleys asked for below even in the slowest case: a beast firing
    // four shots starts its volleys at 3.75, 9 and 14.25 s.
    RunLogging(16, {&log});
    // One shot may log several objects, as the drone's two beams do, so counts are divided by this
    // number and the loops step by it.
    const int marks = MarksPerShot(c.type);
    ASSERT_EQ(log.shots.size() % marks, 0u);
    const std::vector<std::vector<float>> volleys = Volleys(log);
    ASSERT_GE(volleys.size(), 3u) << "shots: " << log.shots.size();
    EXPECT_NEAR(volleys[0][0], played + c.row.attackCD + c.firstShotAfterPreAttack, kTol);
    // The last volley is left out because the run may end in the middle of it, which would make
    // its count too low. It still serves as the end point of the pause measured after the volley
    // before it.
    for (size_t v = 0; v + 1 < volleys.size(); ++v) {
        const std::vector<float>& shots = volleys[v];
        const int count = static_cast<int>(shots.size()) / marks;
        EXPECT_GE(count, c.fewest) << "volley " << v;
        EXPECT_LE(count, c.most) << "volley " << v;
        // Each entry is compared with the one a whole shot earlier: with two marks per shot, entry
        // 2 is held against entry 0, not against its own twin.
        for (size_t i = marks; i < shots.size(); i += marks)
            EXPECT_NEAR(shots[i] - shots[i - marks], c.gap, kTol) << "volley " << v << " shot " << i / marks;
        // The cooldown counts from the last shot, not from the start of the volley, so a longer
        // volley pushes the next one back. For the beast the wait is 3 + 0.75 = 3.75 s.
        EXPECT_NEAR(volleys[v + 1][0] - shots.back(), c.row.attackCD + c.firstShotAfterPreAttack, kTol)
            << "after volley " << v;
    }
}

// Both numbers go unchecked into the comb fields, and their meaning depends on the kind. Car,
// tank, beast and copter take them as the fewest and most shots; for the others the first is a
// shot count and the second is the dragon's fireball speed, the drone's number of waves or the
// fighter's percentage. So lo may be larger than hi, as in Range(8, 2).
Row Range(int lo, int hi, float interval = 0.5f) {
    Row r;
    r.attackCD = 3;
    r.attackMinComb = lo;
    r.attackMaxComb = hi;
    r.attackCombInterval = interval;
    return r;
}

// The drone spreads its shots over its waves: 8 over 2 gives 4 each, 8 in all. With 0 waves one
// shot is still expected, and 1 shot over 2 waves, less than one per wave, is expected to give one
// in each, so 2. The dragon's 20 and the fighter's 70 must leave their counts of 3 and 5 alone.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BossKindVolleyTest,
    ::testing::Values(VolleyCase{"CarTwoToFourGrenades", BossType::car, Range(2, 4), 0, 2, 4, 0.5f},
                      VolleyCase{"TankTwoToFourBombs", BossType::tank, Range(2, 4), 0, 2, 4, 0.5f},
                      VolleyCase{"BeastAfterItsJawsOpen", BossType::beast, Range(2, 4), 0.75f, 2, 4, 0.5f},
                      VolleyCase{"CopterStrafeTwoToFour", BossType::copter, Range(2, 4, 0.12f), 0, 2, 4, 0.12f},
                      VolleyCase{"DragonFixedThree", BossType::dragon, Range(3, 20), 0, 3, 3, 0.5f},
                      VolleyCase{"DroneTwoWavesOfFour", BossType::drone, Range(8, 2, 0.12f), 0, 8, 8, 0.12f},
                      VolleyCase{"DroneWithoutWavesFiresOneShot", BossType::drone, Range(8, 0, 0.12f), 0, 1, 1,
                                 0.12f},
                      VolleyCase{"DroneNoShotsPerWaveFiresOneEachWave", BossType::drone, Range(1, 2, 0.12f), 0, 2,
                                 2, 0.12f},
                      VolleyCase{"FighterFixedFive", BossType::fighter, Range(5, 70), 0, 5, 5, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// A near-host phase cancels what is scheduled, wherever the volley stands,
// and the cycle starts again attackCD after it ends.
class BossKindNearHostCutTest : public BossKindsFixture, public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(BossKindNearHostCutTest, NoShotDuringThePhaseAndTheNextVolleyAttackCdAfterIt) {
    const VolleyCase& c = GetParam();
    Boss* boss = MakeKind(Template(c.type, c.row));
    ShotLog log(ShotName(c.type));
    boss->Play();
    // The extra 0.05 s is more than kTol, so the first shot is surely out, yet far below the 0.5 s
    // gap these cases use, so the second is not.
    RunLogging(c.row.attackCD + c.firstShotAfterPreAttack + 0.05f, {&log});
    ASSERT_EQ(log.shots.size(), static_cast<size_t>(MarksPerShot(c.type))) << "one shot before the cut";
    boss->OnNearHostBegin();
    // Eight seconds would show both a leftover shot and a cycle that kept running: even the drone,
    // with seven shots left over 3.5 s, would start a new volley after 6.5 s.
    RunLogging(8, {&log});
    EXPECT_EQ(log.shots.size(), static_cast<size_t>(MarksPerShot(c.type))) << "the volley goes on";
    const float over = engine::Time::time();
    boss->OnNearHostOver();
    RunLogging(c.row.attackCD + c.firstShotAfterPreAttack + 0.1f, {&log});
    // Guards the index below, which picks the first object logged after those of the shot before
    // the cut.
    ASSERT_GT(log.shots.size(), static_cast<size_t>(MarksPerShot(c.type)));
    EXPECT_NEAR(log.shots[MarksPerShot(c.type)].time, over + c.row.attackCD + c.firstShotAfterPreAttack, kTol);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BossKindNearHostCutTest,
    ::testing::Values(VolleyCase{"Car", BossType::car, Range(4, 4), 0, 4, 4, 0.5f},
                      VolleyCase{"Tank", BossType::tank, Range(4, 4), 0, 4, 4, 0.5f},
                      VolleyCase{"Beast", BossType::beast, Range(4, 4), 0.75f, 4, 4, 0.5f},
                      VolleyCase{"Copter", BossType::copter, Range(4, 4), 0, 4, 4, 0.5f},
                      VolleyCase{"Dragon", BossType::dragon, Range(4, 20), 0, 4, 4, 0.5f},
                      VolleyCase{"Drone", BossType::drone, Range(8, 2), 0, 8, 8, 0.5f},
                      VolleyCase{"Fighter", BossType::fighter, Range(4, 50), 0, 4, 4, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

struct NearStartCase {
    const char* name;
    BossType type;
    float windUp;
    bool midVolley;  // may a phase begin between two shots of a volley
};

class BossKindNearHostStartTest : public BossKindsFixture, public ::testing::WithParamInterface<NearStartCase> {};

// The phase is asked for at three moments: before any volley, between two shots and in the pause
// after the volley. Only the middle answer differs by kind; the dragon and the drone allow it
// there.
TEST_P(BossKindNearHostStartTest, MostKindsComeNearOnlyBetweenVolleys) {
    const NearStartCase& c = GetParam();
    // The drone needs its own numbers because its second one counts waves: 8 shots in 2 waves,
    // where the other kinds get a count of 4. Either way shots remain when the middle question is
    // asked.
    Row r = Range(c.type == BossType::drone ? 8 : 4, c.type == BossType::drone ? 2 : 4);
    r.nearInterval = 1;
    Boss* boss = MakeKind(Template(c.type, r));
    // Set far beyond the interval of 1 so that the wait between phases does not decide the answer
    // and the volley state does.
    boss->nearHostTimer = 100;
    EXPECT_TRUE(boss->CanBeginNearHost()) << "before the first volley";
    boss->Play();
    Run(r.attackCD + c.windUp + 0.1f);  // one shot fired, more to come
    EXPECT_EQ(boss->CanBeginNearHost(), c.midVolley);
    // This stops 4.1 s after the first shot. A volley of four ends at 1.5 s and the next begins at
    // 4.5 s; the drone's eight end at 3.5 s and resume at 6.5 s, so both are in their pause.
    Run(4);  // the volley is over, the next one not yet begun
    EXPECT_TRUE(boss->CanBeginNearHost());
}

INSTANTIATE_TEST_SUITE_P(Kinds, BossKindNearHostStartTest,
                         ::testing::Values(NearStartCase{"Car", BossType::car, 0, false},
                                           NearStartCase{"Tank", BossType::tank, 0, false},
                                           NearStartCase{"Beast", BossType::beast, 0.75f, false},
                                           NearStartCase{"Copter", BossType::copter, 0, false},
                                           NearStartCase{"Fighter", BossType::fighter, 0, false},
                                           NearStartCase{"Dragon", BossType::dragon, 0, true},
                                           NearStartCase{"Drone", BossType::drone, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- where the shots go -------------------------------------------------------------

using BossKindAimTest = BossKindsFixture;

// The strafe runs towards the player in equal steps: (20 - 1.6) / 4 = 4.6 between neighbouring
// marks.
TEST_F(BossKindAimTest, CopterStrafeOfFiveLandsTwentyToOnePointSixAheadOfThePlayer) {
    Row r = Range(5, 5, 0.12f);
    auto* copter = MakeBoss<BossCopter>(Template(BossType::copter, r, 6));
    ShotLog marks("saoshedibiao");
    copter->Play();
    RunLogging(r.attackCD + 1.0f, {&marks});
    ASSERT_EQ(marks.shots.size(), 5u);
    const float expected[] = {20, 15.4f, 10.8f, 6.2f, 1.6f};
    for (size_t i = 0; i < 5; ++i) {
        // The player is read after the run while the marks were logged as they appeared, so the
        // comparison relies on the player staying in place within the tolerance.
        const Vector3 player = player_->transform()->position();
        EXPECT_NEAR(marks.shots[i].position.z - player.z, expected[i], 0.05f) << "shot " << i;
        EXPECT_NEAR(marks.shots[i].position.y, 0, 1e-4f);
        EXPECT_NEAR(marks.shots[i].position.x, player.x, 0.05f) << "shot " << i;
    }
}

// One wave sweeps 4.5 units in steps of 4.5 / 4 = 1.125, from 3 down to -0.375 beside the target.
// The second starts at -1.5 and comes back up to 1.875. The twin beam runs 4.5 to the left, so the
// first pair lands at x 4 and -0.5 for a target at 1.
TEST_F(BossKindAimTest, DroneSweepsTwoWavesOfFourBeamsAcrossAPlayerAtXOne) {
    player_->transform()->SetPosition({1, 0, 0});
    Row r = Range(8, 2, 0.12f);
    auto* drone = MakeBoss<BossDrone>(Template(BossType::drone, r, 5));
    ShotLog marks("saoshedibiao");
    drone->Play();
    RunLogging(r.attackCD + 1.5f, {&marks});
    ASSERT_EQ(marks.shots.size(), 16u);
    const float first[] = {3, 1.875f, 0.75f, -0.375f, -1.5f, -0.375f, 0.75f, 1.875f};
    // Offsets are taken from the drone's own target, which may differ from the player's x by up to
    // 0.05; measured from the player they could not be held to 1e-3.
    const float shootX = drone->mShootTargetX;
    EXPECT_NEAR(shootX, 1, 0.05f);
    for (size_t i = 0; i < 8; ++i) {
        std::vector<float> xs = {marks.shots[2 * i].position.x, marks.shots[2 * i + 1].position.x};
        // Sorted from high to low so that the check does not depend on which beam of the pair was
        // logged first.
        std::sort(xs.rbegin(), xs.rend());
        EXPECT_NEAR(xs[0] - shootX, first[i], 1e-3f) << "shot " << i;
        EXPECT_NEAR(xs[1] - xs[0], -4.5f, 1e-3f) << "shot " << i;
        EXPECT_NEAR(marks.shots[2 * i].position.z - player_->transform()->position().z, 0.5f, 0.05f);
    }
}

TEST_F(BossKindAimTest, DragonRollsThreeFireballsBackThenSendsThreeAcrossAtTheRowSpeed) {
    Row r = Range(3, 20);
    auto* dragon = MakeBoss<BossDragon>(Template(BossType::dragon, r));
    ShotLog balls("fireball");
    // The note carries the component and a suffix when gravity is on, so comparing it with the
    // plain name also checks that the ball does not fall.
    balls.describe = [](engine::GameObject* go) {
        const auto* rb = go->GetComponent<engine::Rigidbody>();
        const std::string gravity = rb && rb->useGravity ? " falling" : "";
        if (go->GetComponent<Fireball1>()) return "Fireball1" + gravity;
        if (go->GetComponent<Fireball2>()) return "Fireball2" + gravity;
        return std::string("none");
    };
    dragon->Play();
    for (int volley = 0; volley < 2; ++volley) {
        // Each pass ends shortly after one volley: shots at 3, 3.5 and 4 s with the stop at 4.1,
        // then 7, 7.5 and 8 s with the stop at 8.2.
        RunLogging(r.attackCD + 1.1f, {&balls});
        ASSERT_EQ(balls.shots.size(), 3u * (volley + 1));
        for (size_t i = 3 * volley; i < balls.shots.size(); ++i) {
            const ShotLog::Shot& s = balls.shots[i];
            if (volley == 0) {
                EXPECT_EQ(s.note, "Fireball1") << i;
                EXPECT_NEAR(s.velocity.z, -20, 0.5f) << i;
                EXPECT_NEAR(s.velocity.x, 0, 1e-3f) << i;
                EXPECT_NEAR(s.position.x, player_->transform()->position().x, 0.05f);
            } else {
                EXPECT_EQ(s.note, "Fireball2") << i;
                // The absolute value accepts a ball going either way across the road; only its
                // speed is fixed by the row.
                EXPECT_NEAR(std::abs(s.velocity.x), 20, 0.5f) << i;
                EXPECT_NEAR(s.velocity.z, 0, 1e-3f) << i;
                EXPECT_NEAR(s.position.x, 0, 1e-3f);
            }
        }
    }
    EXPECT_EQ(dragon->attackMode, 0) << "two volleys switch the mode there and back";
}

// Only 0 and 100 percent are used, since they give the same bullets on every run; a value between
// them would mix the two kinds.
struct FighterCase {
    const char* name;
    int percentage;
    bool accelerating;
};

class BossKindFighterBulletsTest : public BossKindsFixture, public ::testing::WithParamInterface<FighterCase> {};

TEST_P(BossKindFighterBulletsTest, TheRowPercentageDecidesWhichBulletsBrake) {
    const FighterCase& c = GetParam();
    Row r = Range(8, c.percentage, 0.1f);
    auto* fighter = MakeBoss<BossFighter>(Template(BossType::fighter, r, 7));
    ShotLog red("HuanPi/bulletBlue/PlasmaRed_Big_Projectile");
    ShotLog blue("HuanPi/bulletBlue/PlasmaOceanBlue_Big_Projectile");
    fighter->Play();
    RunLogging(r.attackCD + 1.0f, {&red, &blue});
    // The colour tells the kinds apart: all eight shots must be in one log and none in the other.
    const ShotLog& fired = c.accelerating ? red : blue;
    EXPECT_EQ(fired.shots.size(), 8u);
    EXPECT_EQ((c.accelerating ? blue : red).shots.size(), 0u);
    for (const ShotLog::Shot& s : fired.shots) {
        ASSERT_TRUE(s.object);
        Bullet* bullet = s.object->GetComponent<Bullet>();
        ASSERT_NE(bullet, nullptr);
        // GetComponent<Bullet> finds the derived AccBullet as well, so the cast is what separates
        // the two.
        EXPECT_EQ(dynamic_cast<AccBullet*>(bullet) != nullptr, c.accelerating);
        EXPECT_EQ(bullet->ATK, r.ATK);
        EXPECT_LE(std::abs(s.position.x), 6.0f + 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Percentages, BossKindFighterBulletsTest,
                         ::testing::Values(FighterCase{"NoneAtZero", 0, false}, FighterCase{"AllAtHundred", 100, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace boss_kinds
