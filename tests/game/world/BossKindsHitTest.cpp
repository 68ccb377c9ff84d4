// What the bosses' shots do to the player: the strafes' hit test and its
// pace, the damage each kind's shots carry after the rebirth buff that
// weakens the boss, shots reaching a motorcycle in physics, and the kinds'
// deaths.
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Json.h"
#include "game/world/BossKindsFixture.h"
#include "world/BossAttackCycle.h"
#include "world/BossShots.h"
#include "world/BounceBomb.h"
#include "world/Bullet.h"
#include "world/Fireball1.h"
#include "world/Fireball2.h"
#include "world/Grenade.h"

namespace boss_kinds {
namespace {

// Shortens the cooldown to 1 so that a first volley fits into a short run. The two comb values are
// passed on as they are, with no check that lo is below hi, because some kinds are given rows
// where it is not.
Row Volley(int lo, int hi, float interval = 0.12f) {
    Row r;
    r.attackCD = 1;
    r.attackMinComb = lo;
    r.attackMaxComb = hi;
    r.attackCombInterval = interval;
    return r;
}

// ---- the strafe's hit test ----------------------------------------------------------

struct PaceCase {
    const char* name;
    float gap;
    int hitsInASecond;  // at 50 frames a second, one hit every gap + one frame
};

// The parameter comes in through WithParamInterface because the fixture already derives from the
// gtest base class; TestWithParam would bring in a second one.
class BossKindStrafePaceTest : public BossKindsFixture, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(BossKindStrafePaceTest, AStrafeHitsThePlayerAtMostOncePerGap) {
    const PaceCase& c = GetParam();
    // Play is not called on this boss, so the HP lost below comes from the direct StrafeHit calls
    // and not from a volley of its own.
    Boss* boss = MakeKind(Template(BossType::copter, Volley(5, 5), 6));
    Run(0.5f);  // past the first gap of the run
    const int hp = player_->HP;
    // StrafeHit keeps the time of the last hit in this variable, so it has to live outside the
    // loop. Starting at 0 it stands for a hit at time zero, which is why the run first moves past
    // one gap.
    float lastHit = 0;
    int hits = 0;
    for (int frame = 0; frame < 50; ++frame) {
        // The aim point 1 ahead of the motorcycle's middle: the test point lands on it.
        const Vector3 at = player_->transform()->position() + Vector3(0, 0, 1);
        if (BossShots::StrafeHit(*boss, at, lastHit, c.gap)) ++hits;
        engine_->Step();
    }
    EXPECT_EQ(hits, c.hitsInASecond);
    // Ties the return value to the damage: each call that reports a hit must have cost the player
    // exactly one GetATK.
    EXPECT_EQ(hp - player_->HP, hits * boss->GetATK());
}

// The gaps are the kinds' own constants, so changing one may need a new count here. With the first
// hit on frame 0 of 50, four hits mean a spacing of 13 to 16 frames and two hits one of 25 to 49.
INSTANTIATE_TEST_SUITE_P(Kinds, BossKindStrafePaceTest,
                         ::testing::Values(PaceCase{"Copter", BossCopter::kHitGap, 4},
                                           PaceCase{"Drone", BossDrone::kHitGap, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AimCase {
    const char* name;
    Vector3 offset;  // of the aim point from the motorcycle
    bool hits;
};

class BossKindStrafeAimTest : public BossKindsFixture, public ::testing::WithParamInterface<AimCase> {};

// No boss is needed, as the victim is found from the point alone. The comparison is with this very
// motorcycle, so a miss row passes for any other result, null included.
TEST_P(BossKindStrafeAimTest, OnlyAMotorcycleNearTheAimPointIsHit) {
    const AimCase& c = GetParam();
    Run(0.5f);
    const Vector3 at = player_->transform()->position() + c.offset;
    EXPECT_EQ(BossShots::StrafeVictim(at) == player_, c.hits);
}

// The first two rows differ by 1 along the road and both hit, so the test has some reach; 3 ahead,
// 3 behind or 2 to the side is outside it.
INSTANTIATE_TEST_SUITE_P(Points, BossKindStrafeAimTest,
                         ::testing::Values(AimCase{"OneAhead", {0, 0, 1}, true},
                                           AimCase{"OverTheMiddle", {0, 0, 0}, true},
                                           AimCase{"TwoToTheSide", {2, 0, 1}, false},
                                           AimCase{"ThreeAhead", {0, 0, 3}, false},
                                           AimCase{"FarBehind", {0, 0, -3}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossKindsFixture, ACopterStrafeEndsOnThePlayerAndHurtsOnce) {
    Boss* copter = MakeKind(Template(BossType::copter, Volley(5, 5), 6));
    const int hp = player_->HP;
    copter->Play();
    // Cooldown 1 plus four intervals of 0.12 puts the last of five shots at about 1.5 s, inside
    // the run. The aim points are 20, 15.4, 10.8, 6.2 and 1.6 ahead, and only the last is close
    // enough.
    Run(2.0f);
    EXPECT_EQ(hp - player_->HP, copter->GetATK()) << "only the last shot, 1.6 ahead, lands on the motorcycle";
}

TEST_F(BossKindsFixture, ACopterRowOfNoShotsFiresNothingAndKeepsItsCycle) {
    Boss* copter = MakeKind(Template(BossType::copter, Volley(0, 0), 6));
    ShotLog marks("saoshedibiao");
    copter->Play();
    // Five seconds against a cooldown of 1 leaves room for several empty volleys, so a cycle that
    // stalled after the first would show in the Pending check.
    RunLogging(5, {&marks});
    EXPECT_TRUE(marks.shots.empty());
    EXPECT_TRUE(BossAttackCycle::Pending(*copter)) << "the next volley is still to come";
    // An empty volley must not lead to a division by zero in the strafe line, as a NaN from it
    // would spread into the position and stay there.
    const Vector3 p = copter->transform()->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

// ---- the damage each shot carries ------------------------------------------------------

struct DamageCase {
    const char* name;
    BossType type;
    Row row;
    const char* shot;
    bool weakened;  // the rebirth buff lowers it
};

class BossKindShotDamageTest : public BossKindsFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(BossKindShotDamageTest, TheBuffThatWeakensTheBossReachesGrenadesAndBombsButNotFireOrPlasma) {
    const DamageCase& c = GetParam();
    Boss* boss = MakeKind(Template(c.type, c.row, 3));
    // The buff goes on before Play, so all logged shots are fired under it.
    boss->AddHostRebirthBuff(ChallengeBoss_HostRebirthBuff::Boss_ATK_Down);
    // The test means something only if the buff really lowers the attack: otherwise both expected
    // values would be equal and either rule would pass.
    ASSERT_LT(boss->GetATK(), c.row.ATK);
    ShotLog log(c.shot);
    // The damage is read when the object first appears, since it may be gone by the end of the
    // run. An object without a projectile notes "none", which matches no number and so fails the
    // comparison.
    log.describe = [](engine::GameObject* go) {
        const BossProjectile* p = go->GetComponent<BossProjectile>();
        return p ? std::to_string(p->ATK) : std::string("none");
    };
    boss->Play();
    RunLogging(c.row.attackCD + 1.0f, {&log});
    ASSERT_FALSE(log.shots.empty());
    const int expected = c.weakened ? boss->GetATK() : c.row.ATK;
    for (const ShotLog::Shot& s : log.shots) EXPECT_EQ(s.note, std::to_string(expected));
}

// `shot` has to name the object that carries the projectile. For the fighter this is the plasma,
// not the weapon15 that ShotName gives for counting its shots.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BossKindShotDamageTest,
    ::testing::Values(DamageCase{"CarGrenades", BossType::car, Volley(2, 2), "grenade01", true},
                      DamageCase{"BeastGrenades", BossType::beast, Volley(2, 2), "grenade01", true},
                      DamageCase{"TankBombs", BossType::tank, Volley(2, 2), "grenade", true},
                      DamageCase{"DragonFireballs", BossType::dragon, Volley(2, 20), "fireball", false},
                      DamageCase{"FighterPlasma", BossType::fighter, Volley(3, 0),
                                 "HuanPi/bulletBlue/PlasmaOceanBlue_Big_Projectile", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossKindsFixture, AStrafeAfterTheBuffThatWeakensTheBossHurtsLess) {
    Boss* copter = MakeKind(Template(BossType::copter, Volley(5, 5), 6));
    copter->AddHostRebirthBuff(ChallengeBoss_HostRebirthBuff::Boss_ATK_Down);
    const int hp = player_->HP;
    copter->Play();
    Run(2.0f);
    EXPECT_EQ(hp - player_->HP, copter->GetATK());
    // 10 is the default ATK of a Row, which Volley leaves alone, so this shows that the buff took
    // effect.
    EXPECT_LT(copter->GetATK(), 10);
}

// ---- shots in physics ---------------------------------------------------------------

TEST_F(BossKindsFixture, ARollingFireballRunsDownThePlayersLineAndHurtsIt) {
    // A minimum of 1 gives a single fireball although the second value is 20, so the HP lost can
    // be pinned to exactly one hit.
    Row r = Volley(1, 20);
    r.attackCD = 3;
    Boss* dragon = MakeKind(Template(BossType::dragon, r));
    const int hp = player_->HP;
    ShotLog balls("fireball");
    dragon->Play();
    RunLogging(r.attackCD + 2.0f, {&balls});
    // An ASSERT, because the next line indexes the first shot and must not run on an empty log.
    ASSERT_EQ(balls.shots.size(), 1u);
    EXPECT_FALSE(balls.shots[0].object) << "the fireball is gone with its hit";
    EXPECT_EQ(hp - player_->HP, r.ATK);
}

// ---- deaths -------------------------------------------------------------------------

std::shared_ptr<engine::AnimatorController> DragonController() {
    // The only transition leads from any state to "die" on the trigger, with duration 0 so that no
    // blend delays it. Nothing leads to "attack": the test reads the Attack flag itself, not the
    // state.
    const engine::Json doc = engine::Json::parse(R"({
        "parameters": [{"name": "Attack", "type": "bool"}, {"name": "Die", "type": "trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "fly",
            "states": [{"name": "fly"}, {"name": "attack"}, {"name": "die"}],
            "anyState": [{"to": "die", "conditions": [{"parameter": "Die", "mode": "If"}], "duration": 0}]}]})");
    return engine::AnimatorController::FromJson(doc, "dragon test controller");
}

TEST_F(BossKindsFixture, TheDragonHoldsAttackThroughAVolleyAndDiesWhereTheDamageKillsIt) {
    auto controller = DragonController();
    ASSERT_NE(controller, nullptr);
    engine::Animator* animator = nullptr;
    Row r = Volley(3, 20, 0.5f);
    auto* dragon = MakeBoss<BossDragon>(Template(BossType::dragon, r), [&](engine::GameObject* go) {
        animator = go->AddComponent<engine::Animator>();
        animator->SetController(controller);
    });
    ASSERT_EQ(dragon->mAnimator.get(), animator);
    dragon->Play();
    // Three fireballs 0.5 apart after a cooldown of 1 come at about 1, 1.5 and 2 s. At 1.1 s two
    // are still due, so Attack is held; after 1.2 s more, at 2.3 s, the volley is over.
    Run(r.attackCD + 0.1f);
    EXPECT_TRUE(animator->GetBool("Attack")) << "more fireballs to come";
    EXPECT_TRUE(dragon->isAttacking);
    Run(1.2f);
    EXPECT_FALSE(animator->GetBool("Attack")) << "the volley is over";
    // A kill from a shot that is not the dragon's own frame: its component
    // goes in the same call.
    engine::Ref<BossDragon> alive(dragon);
    // Damage equal to the remaining HP kills in one call. After it only `alive` may be asked about
    // the dragon, since the raw pointer may dangle; the animator is a component of its own and is
    // still read below.
    dragon->TakeDamage(dragon->HP, nullptr, false);
    Run(0.1f);
    EXPECT_FALSE(alive) << "the boss component goes with its death";
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("die"));
}

TEST_F(BossKindsFixture, TheBeastFallsOnItsBackAndStandsItsBodyUpright) {
    auto* beast = MakeBoss<BossBeast>(Template(BossType::beast, Volley(2, 2)));
    // Both transforms are fetched while the beast is alive, so the checks after its death do not
    // go through the boss component.
    engine::Transform* self = beast->transform();
    engine::Transform* body = beast->mBodyRoot.get();
    ASSERT_NE(body, nullptr);
    // Euler angles are read back in the range 0 to 360, so a lean of -15 degrees shows as 345.
    EXPECT_NEAR(self->localEulerAngles().x, 345, 0.01f) << "it runs leaning back by 15 degrees";
    beast->Play();
    Run(0.5f);
    beast->TakeDamage(beast->HP, nullptr, false);
    Run(0.5f);
    // The angle between the rotations is compared instead of Euler values, as one rotation can
    // have several Euler forms and 0 may read back as nearly 360.
    EXPECT_LT(engine::Quaternion::Angle(self->localRotation(), engine::Quaternion::identity()), 0.5f);
    EXPECT_LT(engine::Quaternion::Angle(body->localRotation(), engine::Quaternion::Euler(0, 180, 0)), 0.5f);
}

}  // namespace
}  // namespace boss_kinds

namespace boss_kinds {
namespace {

// The shots whose path is fixed (a grenade fired flat along the cannon, the
// beams, a fireball rolling down the player's line); the tank's bombs and
// the beast's lobs land at random distances.
struct InTheWayCase {
    const char* name;
    BossType type;
    Row row;
    float playerX;
    bool weakened;  // the shot's damage is the boss's (buffs apply), not the row's
};

class BossKindShotInTheWayTest : public BossKindsFixture, public ::testing::WithParamInterface<InTheWayCase> {};

TEST_P(BossKindShotInTheWayTest, TheFirstVolleyHurtsAPlayerStandingInItsWay) {
    const InTheWayCase& c = GetParam();
    // The player is moved before the boss is made, so the boss is set up and aimed with the player
    // already at this place. The side matters for the drone, whose beams mirror for a player at x
    // < 0.
    player_->transform()->SetPosition({c.playerX, 0, 0});
    Boss* boss = MakeKind(Template(c.type, c.row));
    Run(0.5f);
    const int hp = player_->HP;
    boss->Play();
    Run(c.row.attackCD + 2.5f);
    const int per = c.weakened ? boss->GetATK() : c.row.ATK;
    const int lost = hp - player_->HP;
    EXPECT_GT(lost, 0);
    // The number of hits is left open, as several shots of a volley may land. Only whole hits are
    // accepted: with 9 a hit, a loss of 18 passes and one of 14 fails.
    EXPECT_EQ(lost % per, 0) << lost << " is not a whole number of hits of " << per;
}

// ATK is 9 and not the default 10, so a shot that carried the default instead of its row's value
// would be noticed: 10 is no multiple of 9.
Row Shots(int lo, int hi, float interval) {
    Row r;
    r.ATK = 9;
    r.attackCD = 3;
    r.attackMinComb = lo;
    r.attackMaxComb = hi;
    r.attackCombInterval = interval;
    return r;
}

// The drone's 8 and 2 mean two waves of four shots, while the other rows fire a single shot.
INSTANTIATE_TEST_SUITE_P(Kinds, BossKindShotInTheWayTest,
                         ::testing::Values(InTheWayCase{"CarGrenade", BossType::car, Shots(1, 1, 0.5f), -3, true},
                                           InTheWayCase{"DroneBeams", BossType::drone, Shots(8, 2, 0.12f), 1, true},
                                           InTheWayCase{"DragonFireball", BossType::dragon, Shots(1, 20, 0.5f), 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace boss_kinds
