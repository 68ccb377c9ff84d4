// The boss base: phases by HP, following and keeping its lead, the near-host
// phase, rocket and heal drops, damage, death and the rebirth buffs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/config/ConfigManager.h"
#include "data/config/MotorcycleAttributeTemplate.h"
#include "data/config/WeaponAttributeTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/BossBaseFixture.h"

using engine::Vector3;

namespace {

// Checks the boss's rules one by one. Forward speed, volley size and volley share are static
// functions tried with plain numbers; the other rules are tried on a boss from MakeBoss, whose
// rows are adjusted before it is built. Tests of the near phase and the drops start the boss, run
// frames and then look at its fields or at the objects in the scene. Tests of damage and buffs
// call the boss directly and read the result at once. Phase rows are shared pointers the test
// keeps, so the row in force can be compared by identity.
template <class P>
std::string CaseName(const ::testing::TestParamInfo<P>& info) {
    return info.param.name;
}

// ---- phases ---------------------------------------------------------------------

struct PhaseCase {
    const char* name;
    int hp;
    int phase;
};

class BossPhaseTest : public BossBaseFixture, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(BossPhaseTest, TheRowInForceFollowsTheHitPointsLost) {
    const PhaseCase& c = GetParam();
    std::vector<std::shared_ptr<BossAttributeTemplate>> phases;
    for (int i = 0; i < 4; ++i) phases.push_back(Phase("p" + std::to_string(i)));
    const auto row = Row(1000, phases);
    // The index is checked on the row first, which also covers 0 HP, where no boss is built.
    EXPECT_EQ(row->PhaseIndex(c.hp), c.phase);
    if (c.hp == 0) return;  // a boss at 0 HP is dead and reads no row
    Boss* boss = MakeBoss(row);
    ASSERT_EQ(boss->attribute, phases[0]);
    // In the "full" case this is a hit of 0, which must change neither the HP nor the row.
    boss->TakeDamage(1000 - c.hp, nullptr, false);
    EXPECT_EQ(boss->HP, c.hp);
    EXPECT_EQ(boss->attribute, phases[static_cast<size_t>(c.phase)]);
}

// Four phases over 1000 HP cover 250 each, and a boundary belongs to the later phase: at 751 HP
// 249 are lost, still phase 0, while at 750 exactly 250 are lost, phase 1. At 0 HP four full
// quarters are lost, but the index stays at the last one, 3.
INSTANTIATE_TEST_SUITE_P(Cases, BossPhaseTest,
                         ::testing::Values(PhaseCase{"full", 1000, 0}, PhaseCase{"justAboveAQuarterLost", 751, 0},
                                           PhaseCase{"aQuarterLost", 750, 1}, PhaseCase{"halfLost", 500, 2},
                                           PhaseCase{"threeQuartersLost", 250, 3}, PhaseCase{"lastPoint", 1, 3},
                                           PhaseCase{"dead", 0, 3}),
                         CaseName<PhaseCase>);

TEST_F(BossBaseFixture, APhaseEffectIsReplacedOnlyByADifferentOne) {
    WritePrefab("Effect/ITO/fxA", "fxA", engine::Json::array());
    WritePrefab("Effect/ITO/fxB", "fxB", engine::Json::array());
    engine::PrefabLibrary::UnloadAll();
    std::vector<std::shared_ptr<BossAttributeTemplate>> phases;
    // The order covers the same effect again, no effect, and a different one. An empty name leaves
    // the running effect in place.
    for (const char* fx : {"fxA", "fxA", "", "fxB"}) {
        phases.push_back(Phase(fx));
        phases.back()->triggerEffect = fx;
        // The size is taken after the push, so the rows get 10, 20, 30 and 40. This shows that a
        // new row came into force even when the effect did not change.
        phases.back()->keepDistance = static_cast<float>(phases.size() * 10);
    }
    Boss* boss = MakeBoss(Row(1000, phases));
    engine::Ref<engine::Transform> first = boss->triggerEffect;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), boss->trail.get());
    struct Step {
        int damage;
        bool same;
        float keep;
    };
    // Each hit of 250 is one quarter of the HP and so moves the boss on by exactly one row.
    for (const Step& s : {Step{250, true, 20}, Step{250, true, 30}, Step{250, false, 40}}) {
        boss->TakeDamage(s.damage, nullptr, false);
        EXPECT_EQ(boss->triggerEffect.get() == first.get(), s.same) << boss->HP;
        EXPECT_FLOAT_EQ(boss->keepDistance, s.keep);
    }
    // The replaced effect is checked after a frame has run, since destroyed objects need not be
    // gone at once.
    engine_->Step();
    EXPECT_FALSE(first);  // the old effect is gone
    ASSERT_TRUE(boss->triggerEffect);
    // Searching with rfind from position 0 asks whether the name starts with "fxB", so anything
    // added after the prefab's name does no harm.
    EXPECT_EQ(boss->triggerEffect->gameObject()->name.rfind("fxB", 0), 0u);
}

// ---- following --------------------------------------------------------------------

struct SpeedCase {
    const char* name;
    // zDistance is the boss's lead over the player, negative when it is behind, and keep is the
    // lead it wants.
    float vz, zDistance, keep;
    bool nearHost;
    float hostVz, dt, expected;
};

class BossForwardSpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(BossForwardSpeedTest, OneStep) {
    const SpeedCase& c = GetParam();
    // The cruising speed is a tenth of the player's, so a player at 30 gives 3, the goal of the
    // cases that are too far ahead.
    const float cruise = c.hostVz * 0.1f;
    EXPECT_NEAR(Boss::NextForwardSpeed(c.vz, c.zDistance, c.keep, c.nearHost, c.hostVz, cruise, c.dt), c.expected,
                1e-4f);
}

// A step covers the share dt of the way to the goal speed, at most all of it: from 20 to 80 in
// 0.25 s gives 20 + 60 * 0.25 = 35, and 3 s still gives 80. When behind, the goal is the larger of
// 80 and twice the player's speed, so 50 gives 100. Near the player the speed is matched at once,
// with no share: 70 becomes 30 after only 0.1 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, BossForwardSpeedTest,
    ::testing::Values(SpeedCase{"behindCatchesUpAt80", 0, -3, 20, false, 30, 1, 80},
                      SpeedCase{"behindAFastPlayerAtTwiceItsSpeed", 0, -3, 20, false, 50, 1, 100},
                      SpeedCase{"behindPartOfTheWayInAShortFrame", 20, -3, 20, false, 30, 0.25f, 35},
                      SpeedCase{"twoBehindIsNotBehind", 0, -2, 20, false, 30, 1, 80},
                      SpeedCase{"tooCloseSpeedsTo80", 30, 10, 20, false, 30, 1, 80},
                      SpeedCase{"tooFarDriftsToATenth", 60, 30, 20, false, 30, 1, 3},
                      SpeedCase{"tooFarHalfway", 60, 30, 20, false, 30, 0.5f, 31.5f},
                      SpeedCase{"nearHostMatchesThePlayer", 70, 3, 20, true, 30, 0.1f, 30},
                      SpeedCase{"nearHostButFartherDrifts", 60, 30, 20, true, 30, 1, 3},
                      SpeedCase{"longFrameIsOneStep", 0, 10, 20, false, 30, 3, 80}),
    CaseName<SpeedCase>);

TEST_F(BossBaseFixture, TheSwaySwitchesSidesOnlyOnceItHasArrived) {
    Boss* boss = MakeBoss(Row(100, {Phase("a")}));
    // Row sets halfRoadWidth to 3, and the boss starts out heading for the left edge.
    ASSERT_FLOAT_EQ(boss->followTargetX, -3);
    boss->transform()->SetPosition({-1, 0, 20});  // on its way: never switches
    // A switch need not come on the first call that allows one, so 50 calls are made to show that
    // none comes on the way.
    for (int i = 0; i < 50; ++i) boss->OnRandomFollow();
    EXPECT_FLOAT_EQ(boss->followTargetX, -3);
    // A quarter of a metre from the target at -3 is close enough to count as arrived.
    boss->transform()->SetPosition({-2.75f, 0, 20});
    // Set to something other than 0, so that the last check can see the switch put it back.
    boss->followLerp = 0.7f;
    // Even after arriving, a call may leave the side as it is. The limit of 64 calls makes a boss
    // that never switches fail the check below and not hang the test.
    int tries = 0;
    while (boss->followTargetX < 0 && tries++ < 64) boss->OnRandomFollow();
    EXPECT_FLOAT_EQ(boss->followTargetX, 3);
    EXPECT_FLOAT_EQ(boss->followLerp, 0);
}

// ---- near the player ----------------------------------------------------------------

class BossNearHostTest : public BossBaseFixture {
protected:
    // A boss that comes near, with the player always `lead` behind it.
    Boss* Near(float lead) {
        Boss* boss = MakeBoss(Row(100, {Phase("a")}));
        target_ = engine::GameObject::Create("player")->transform();
        boss->target = target_.get();
        boss->Play();
        // Set after Play, because Play leaves it false when there is no player's weapon.
        boss->isNeedNearHost = true;
        lead_ = lead;
        Follow(boss);
        return boss;
    }
    // Puts the player back at the fixed lead behind the boss. Without this the boss's own driving
    // would change the distance while the timers are being tested.
    void Follow(Boss* boss) {
        if (target_) target_->SetPosition(boss->transform()->position() - Vector3(0, 0, lead_));
    }
    // Uses the condition of RunUntil as a hook to move the player along; it returns false so that
    // the full time is run.
    bool RunFor(Boss* boss, float seconds) {
        return RunUntil(seconds, [&] {
            Follow(boss);
            return false;
        });
    }
    engine::Ref<engine::Transform> target_;
    float lead_ = 0;
};

TEST_F(BossNearHostTest, ThePhaseStartsAfterTheIntervalAndEndsAfterTheDuration) {
    Boss* boss = Near(12);
    struct Mark {
        float at;
        bool near;
    };
    // Holds the time already run, so a mark runs just the difference: from 1.9 to 2.1 is 0.2 s.
    // With an interval of 2 and a duration of 3 the boss is near from about 2 to 5 s and again
    // from about 7, the wait starting anew when the phase ends.
    float now = 0;
    // 50 frames a second: the phase begins on the first frame past 2 s and
    // ends on the first past 3 s in it.
    for (const Mark& m : {Mark{1.9f, false}, Mark{2.1f, true}, Mark{4.9f, true}, Mark{5.2f, false},
                          Mark{7.0f, false}, Mark{7.2f, true}}) {
        RunFor(boss, m.at - now);
        now = m.at;
        EXPECT_EQ(boss->isNearHost, m.near) << "at " << m.at;
        if (!m.near) {
            EXPECT_FLOAT_EQ(boss->keepDistance, 20) << "at " << m.at;
        }
    }
    // In the phase it aims for half a metre ahead: its wanted lead shrank.
    EXPECT_LT(boss->keepDistance, 12);
}

TEST_F(BossNearHostTest, TheFirstCloseApproachOfAnInstallationShowsTheTipOnce) {
    Boss* boss = Near(4);
    // SetUp deleted the stored key, so this boss counts as the first of an installation.
    EXPECT_TRUE(boss->isBossFirstNeatHost);
    // A little more than the interval of 2 s, so the near phase has just begun.
    RunFor(boss, 2.2f);
    ASSERT_TRUE(boss->isNearHost);
    EXPECT_FALSE(boss->isBossFirstNeatHost);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("isBossFirstNeatHost"));
    // A second boss stands for a later fight: the key is stored by now, so its flag must be false
    // once it plays.
    Boss* later = MakeBoss(Row(100, {Phase("a")}));
    later->Play();
    EXPECT_FALSE(later->isBossFirstNeatHost);
}

TEST_F(BossNearHostTest, WithoutAStickTheBossNeverComesNear) {
    Boss* boss = MakeBoss(Row(100, {Phase("a")}));
    boss->target = engine::GameObject::Create("player")->transform();
    boss->Play();  // no player's weapon: nothing to come near for
    EXPECT_FALSE(boss->isNeedNearHost);
    // Three times the interval of 2 s, long enough for the phase to have begun if the boss wanted
    // it.
    Run(6);
    EXPECT_FALSE(boss->isNearHost);
    EXPECT_FLOAT_EQ(boss->nearHostTimer, 0);
}

// ---- drops --------------------------------------------------------------------------

struct RocketDropCase {
    const char* name;
    float interval;
    bool rocketMore;
    std::vector<float> zs;
};

class BossRocketDropTest : public BossBaseFixture, public ::testing::WithParamInterface<RocketDropCase> {};

TEST_P(BossRocketDropTest, PickupsLieOnTheOtherHalfAtTheirSpacing) {
    const RocketDropCase& c = GetParam();
    auto phase = Phase("a");
    phase->generateRocketInterval = c.interval;
    Boss* boss = MakeBoss(Row(100, {phase}));
    // Added after the boss is built, and the first pickup still lies at the full interval; the
    // closer spacing starts with the second.
    if (c.rocketMore) boss->AddHostRebirthBuff(ChallengeBoss_HostRebirthBuff::Rocket_More);
    boss->transform()->SetPosition({-3, 0, 100});
    boss->isPlaying = true;  // no target: it stands, and drops what lies within 50 ahead
    Run(2);
    std::vector<float> zs;
    for (engine::BoxCollider* c2 : Live<engine::BoxCollider>()) {
        // Other objects may carry a box collider too, so the pickups are told apart by the start
        // of their name.
        if (c2->gameObject()->name.rfind("rocketPickup", 0) != 0) continue;
        const Vector3 p = c2->transform()->position();
        // The boss stands at -3, so its pickups lie on the positive side, at half of the 3 metre
        // half width.
        EXPECT_FLOAT_EQ(p.x, 1.5f);
        zs.push_back(p.z);
    }
    // The search promises no order, so the places are sorted before they are compared.
    std::sort(zs.begin(), zs.end());
    EXPECT_EQ(zs, c.zs);
}

// From z 100 the boss drops what lies less than 50 ahead, so 140 is in and 150 is out. An interval
// of 6 is raised to 10. With the buff, 40 becomes 20 after the first pickup, giving 40, 60, 80 and
// so on, while 12 would become 6 and is held at 10, giving 12, 22, 32.
INSTANTIATE_TEST_SUITE_P(
    Cases, BossRocketDropTest,
    ::testing::Values(RocketDropCase{"shortIntervalsCountAsTen", 6, false,
                                     {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140}},
                      RocketDropCase{"everyForty", 40, false, {40, 80, 120}},
                      RocketDropCase{"rocketMoreHalvesTheSpacingAfterTheFirst", 40, true, {40, 60, 80, 100, 120, 140}},
                      RocketDropCase{"rocketMoreNeverBelowTen", 12, true, {12, 22, 32, 42, 52, 62, 72, 82, 92, 102, 112, 122, 132, 142}}),
    CaseName<RocketDropCase>);

TEST_F(BossBaseFixture, HealPacksLieAheadWhileThePlayerIsHurt) {
    Boss* boss = MakeBoss(Row(100, {Phase("a")}));
    MotorcycleHost* player = Player({0, 0.05f, 0});
    player->initialHP = 100;
    // 30 of 100 is below the 0.5 the phase row sets for heal packs; the 80 used further down is
    // above it.
    player->HP = 30;
    boss->host = player;
    boss->nextWeaponGenerateZ = 1e9f;  // no rockets in the way
    boss->transform()->SetPosition({-3, 0, 100});
    boss->isPlaying = true;
    Run(0.5f);
    EXPECT_TRUE(boss->isXueBaoGenerating);
    EXPECT_FLOAT_EQ(boss->nextXueBaoGenerateZ, 160);  // 60 ahead of where the boss was
    EXPECT_TRUE(Live<HealProp>().empty());           // not yet within 50
    // From 120 the reach of 50 metres goes to 170, which takes in the pack due at 160.
    boss->transform()->SetPosition({-3, 0, 120});
    Run(0.5f);
    std::vector<HealProp*> packs = Live<HealProp>();
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_FLOAT_EQ(packs[0]->healPercentage, 0.3f);
    EXPECT_FLOAT_EQ(packs[0]->transform()->position().x, 1.5f);
    EXPECT_FLOAT_EQ(packs[0]->transform()->position().z, 160);
    // Healed: no more packs.
    player->HP = 80;
    boss->transform()->SetPosition({-3, 0, 400});
    Run(0.5f);
    EXPECT_FALSE(boss->isXueBaoGenerating);
    // The frame that saw the player healed still asked for the pack at 220.
    packs = Live<HealProp>();
    ASSERT_EQ(packs.size(), 2u);
    // The two packs may come in either order, so the larger z picks the later one, 160 + 60 = 220.
    EXPECT_FLOAT_EQ(std::max(packs[0]->transform()->position().z, packs[1]->transform()->position().z), 220);
}

// ---- damage and buffs ------------------------------------------------------------------

struct AtkCase {
    const char* name;
    int atk;
    // Added to 1 before it multiplies the attack, so -0.3 leaves 0.7 of it.
    float mul;
    int expected;
};

class BossAtkTest : public BossBaseFixture, public ::testing::WithParamInterface<AtkCase> {};

TEST_P(BossAtkTest, WholePartAtLeastOne) {
    const AtkCase& c = GetParam();
    auto phase = Phase("a");
    phase->ATK = c.atk;
    Boss* boss = MakeBoss(Row(100, {phase}));
    boss->bossATKMul = c.mul;
    EXPECT_EQ(boss->GetATK(), c.expected);
}

// The result is cut to its whole part and then held at 1 or more: 7 * 0.7 = 4.9 gives 4, 1 * 0.7 =
// 0.7 would give 0 and becomes 1, and 20 * 0.4 gives 8. A row with no attack still deals 1.
INSTANTIATE_TEST_SUITE_P(Cases, BossAtkTest,
                         ::testing::Values(AtkCase{"plain", 10, 0, 10}, AtkCase{"weakened", 10, -0.3f, 7},
                                           AtkCase{"roundedDown", 7, -0.3f, 4}, AtkCase{"neverBelowOne", 1, -0.3f, 1},
                                           AtkCase{"noDamageRow", 0, 0, 1}, AtkCase{"twiceWeakened", 20, -0.6f, 8}),
                         CaseName<AtkCase>);

struct BuffCase {
    const char* name;
    std::vector<ChallengeBoss_HostRebirthBuff> buffs;
    int bossHP;
    float hostATKMul, hostHpUpMul, rocketMul, bossATKMul;
    int bossHPAfter;
    // Expected for both the maximum and the current HP, so the player has the extra points at
    // once.
    int hostMaxHPGain;
};

class BossRebirthBuffTest : public BossBaseFixture, public ::testing::WithParamInterface<BuffCase> {};

TEST_P(BossRebirthBuffTest, BuffsAndThePlayersExtraHitPoints) {
    const BuffCase& c = GetParam();
    Boss* boss = MakeBoss(Row(100, {Phase("a")}));
    MotorcycleHost* player = Player({0, 0.05f, 0});
    boss->host = player;
    boss->HP = c.bossHP;
    const int maxBefore = player->initialHP;
    const int hpBefore = player->HP;
    // Each call stands for one revival, and the buffs gathered so far act again on every later
    // one.
    for (ChallengeBoss_HostRebirthBuff b : c.buffs) boss->AddHostRebirthBuff(b);
    EXPECT_FLOAT_EQ(boss->hostATKMul, c.hostATKMul);
    EXPECT_FLOAT_EQ(boss->hostHpUpMul, c.hostHpUpMul);
    EXPECT_FLOAT_EQ(boss->generateRocketIntervalMul, c.rocketMul);
    EXPECT_FLOAT_EQ(boss->bossATKMul, c.bossATKMul);
    EXPECT_EQ(boss->HP, c.bossHPAfter);
    EXPECT_EQ(player->initialHP - maxBefore, c.hostMaxHPGain);
    EXPECT_EQ(player->HP - hpBefore, c.hostMaxHPGain);
}

using B = ChallengeBoss_HostRebirthBuff;
// The HP bonus is paid on each call from the base of 100, not from the raised maximum: two HP
// buffs give 60 and then 120, 180 in all, and an HP buff followed by another kind gives 60 and 60.
// Halving the boss's HP rounds up, so 7 becomes 4 and 1 stays 1, and the buff never kills it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BossRebirthBuffTest,
    ::testing::Values(BuffCase{"hostAtkUp", {B::Host_ATK_Up}, 50, 0.4f, 0, 1, 0, 50, 0},
                      BuffCase{"hostHpUp", {B::Host_HP_Up}, 50, 0, 0.6f, 1, 0, 50, 60},
                      BuffCase{"hostHpUpTwice", {B::Host_HP_Up, B::Host_HP_Up}, 50, 0, 1.2f, 1, 0, 50, 180},
                      BuffCase{"hpUpKeepsPayingOnLaterRevivals", {B::Host_HP_Up, B::Boss_ATK_Down}, 50, 0, 0.6f, 1,
                               -0.3f, 50, 120},
                      BuffCase{"rocketMore", {B::Rocket_More}, 50, 0, 0, 0.5f, 0, 50, 0},
                      BuffCase{"bossAtkDown", {B::Boss_ATK_Down}, 50, 0, 0, 1, -0.3f, 50, 0},
                      BuffCase{"bossHpDownOdd", {B::Boss_HP_Down}, 7, 0, 0, 1, 0, 4, 0},
                      BuffCase{"bossHpDownAtOne", {B::Boss_HP_Down}, 1, 0, 0, 1, 0, 1, 0}),
    CaseName<BuffCase>);

TEST_F(BossBaseFixture, RocketIntervalAfterRocketMore) {
    auto phase = Phase("a");
    phase->generateRocketInterval = 40;
    Boss* boss = MakeBoss(Row(100, {phase}));
    EXPECT_FLOAT_EQ(boss->GetGenerateRocketInterval(), 40);
    boss->AddHostRebirthBuff(ChallengeBoss_HostRebirthBuff::Rocket_More);
    EXPECT_FLOAT_EQ(boss->GetGenerateRocketInterval(), 20);
    // Two more halvings would take 20 to 10 and then to 5, but the interval is held at 10.
    boss->AddHostRebirthBuff(ChallengeBoss_HostRebirthBuff::Rocket_More);
    boss->AddHostRebirthBuff(ChallengeBoss_HostRebirthBuff::Rocket_More);
    EXPECT_FLOAT_EQ(boss->GetGenerateRocketInterval(), 10);
}

// ---- volleys and phase rows -------------------------------------------------------------

struct VolleyCase {
    const char* name;
    int minComb, maxComb;
    int lowest, highest;
};

class BossVolleyTest : public ::testing::TestWithParam<VolleyCase> {};

TEST_P(BossVolleyTest, DrawnWithBothEndsAndNeverBelowNone) {
    const VolleyCase& c = GetParam();
    // A fixed seed gives the same draws on each run, so the check of both ends cannot fail now and
    // then.
    engine::Random::InitState(7);
    // lo starts far above the draws and hi below them, so the first draw replaces both.
    int lo = 1 << 20, hi = -1;
    for (int i = 0; i < 400; ++i) {
        const int v = Boss::DrawVolley(c.minComb, c.maxComb);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_EQ(lo, c.lowest);
    EXPECT_EQ(hi, c.highest);
}

// A reversed range gives its lower bound, so 5 to 2 is always 5, and a negative draw counts as 0.
INSTANTIATE_TEST_SUITE_P(Cases, BossVolleyTest,
                         ::testing::Values(VolleyCase{"twoToFour", 2, 4, 2, 4}, VolleyCase{"fixed", 3, 3, 3, 3},
                                           VolleyCase{"reversed", 5, 2, 5, 5}, VolleyCase{"fromNone", 0, 2, 0, 2},
                                           VolleyCase{"none", 0, 0, 0, 0}, VolleyCase{"negative", -2, -1, 0, 0}),
                         CaseName<VolleyCase>);

// The share is the part of a volley already fired, 1 - left / total: 2 left of 5 gives 0.6. More
// left than the total, 7 of 5, would give -0.4 and is held at 0. A total of 0 counts as fully
// fired, 1, whatever is left.
TEST(BossVolleyShare, NeverDividesByNone) {
    EXPECT_FLOAT_EQ(Boss::VolleyShare(5, 5), 0);
    EXPECT_FLOAT_EQ(Boss::VolleyShare(2, 5), 0.6f);
    EXPECT_FLOAT_EQ(Boss::VolleyShare(0, 5), 1);
    EXPECT_FLOAT_EQ(Boss::VolleyShare(0, 0), 1);
    EXPECT_FLOAT_EQ(Boss::VolleyShare(3, 0), 1);
    EXPECT_FLOAT_EQ(Boss::VolleyShare(7, 5), 0);
}

}  // namespace
