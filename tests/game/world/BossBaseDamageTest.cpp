// Hits on the boss: the rider's weapon, life steal, rockets with their
// rounding, the kill and who is credited with it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/config/MotorcycleAttributeTemplate.h"
#include "data/config/WeaponAttributeTemplate.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/BossBaseFixture.h"

using engine::Vector3;

namespace {

// Hits a boss through its public methods and checks the HP it loses, the effect on the attacker
// and the objects left in the scene. The tests build a motorcycle with Attacker and a boss from a
// row made in code; the rocket tests add a warhead object behind the boss's aim point. Weapon
// damage and life steal show as soon as BeAttacked returns, while a rocket needs frames to run
// until its warhead is gone. The driver's feature unlock level is static state, so tests that use
// a weapon set it before they hit, and the fixture clears it afterwards.
template <class P>
std::string CaseName(const ::testing::TestParamInfo<P>& info) {
    return info.param.name;
}

class BossDamageTest : public BossBaseFixture {
protected:
    // A rider on the road at z 0 with `weapon`.
    Motorcycle* Attacker(const std::shared_ptr<const WeaponTemplate>& weapon,
                         std::shared_ptr<MotorcycleTemplate> tpl = nullptr) {
        // The weapon goes on before Play. A null weapon leaves the rider as Bike made it, which is
        // how the rocket tests get a shooter without using the weapon table.
        Motorcycle* m = Bike(VehicleType::motor, 0.26f, {0, 0.05f, 0}, 0, std::move(tpl));
        if (m->driver() && weapon) m->driver()->SetWeapon(weapon, 1);
        m->Play();
        return m;
    }
    // A warhead with a flame child, `behind` metres behind the boss's aim.
    engine::GameObject* Warhead(Boss* boss, float behind) {
        engine::GameObject* w = engine::GameObject::Create("warhead");
        // The flame is the warhead's first child, and the rocket test finds it with GetChild(0),
        // so a child added before it would break that test.
        engine::GameObject::Create("flame", w->transform());
        w->transform()->SetPosition(boss->attackTargetTransform()->position() - Vector3(0, 0, behind));
        return w;
    }
    // A motorcycle whose kills start its invincibility: it shows a credited kill.
    static std::shared_ptr<MotorcycleTemplate> FeverBike() {
        auto tpl = moto_rig::Template(VehicleType::motor);
        tpl->capacity = MotorCapacity::fever;
        auto row = moto_rig::DefaultRow(1 << 20);  // its capacity unlocked
        row->features_feverDuration = 4;
        row->features_accDuration = 2;
        // The same row is both the list's entry and the row in force, so the fever values hold
        // whichever of the two is read.
        tpl->attributeList = {row};
        tpl->attribute = row;
        return tpl;
    }
};

struct HitCase {
    const char* name;
    // Added to 1 before it multiplies the attack: 0.4 gives 1.4 times the weapon's ATK, and 0
    // leaves it as it is.
    float hostATKMul;
};

class BossRiderHitTest : public BossDamageTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(BossRiderHitTest, DamageIsTheRidersAttackWithTheRebirthBonus) {
    Driver::SetFeaturesUnlockLevelForTests(1 << 20);  // plain hits, no critical
    const auto weapon = Weapon(WeaponType::stick);
    if (!weapon) GTEST_SKIP() << "no stick in the weapon table";
    Motorcycle* attacker = Attacker(weapon);
    ASSERT_NE(attacker->driver(), nullptr);
    // Read from the rider's weapon and not written as a number, so a change to the weapon table
    // doesn't break the test.
    const int atk = attacker->driver()->weaponAttribute()->ATK;
    // With 100000 HP one hit should not bring the boss to 0, where the HP lost would be less than
    // the damage dealt.
    Boss* boss = MakeBoss(Row(100000, {Phase("a")}));
    boss->hostATKMul = GetParam().hostATKMul;
    boss->BeAttacked(attacker, boss->attackTargetTransform()->position(), 1);
    const float exact = (GetParam().hostATKMul + 1) * static_cast<float>(atk);
    // Damage is the whole part of the product. The 1e-4 covers float error: a product stored as
    // 13.99999 counts as 14 and is not cut to 13.
    EXPECT_EQ(100000 - boss->HP, static_cast<int>(std::floor(exact + 1e-4f)));
}

INSTANTIATE_TEST_SUITE_P(Cases, BossRiderHitTest,
                         ::testing::Values(HitCase{"plain", 0}, HitCase{"oneAttackUp", 0.4f},
                                           HitCase{"twoAttackUps", 0.8f}),
                         CaseName<HitCase>);

TEST_F(BossDamageTest, LifeStealHealsTheRiderWhenItsWeaponHasIt) {
    const auto weapon = Weapon(WeaponType::stick, WeaponFeatures::absorbHP);
    if (!weapon) GTEST_SKIP() << "no life-stealing stick in the weapon table";
    // Level 0 opens the weapon's features and 1 << 20 locks them, so one rider with one weapon can
    // serve for both halves of the test.
    Driver::SetFeaturesUnlockLevelForTests(0);
    Motorcycle* attacker = Attacker(weapon);
    attacker->HP = 1;
    Boss* boss = MakeBoss(Row(100000, {Phase("a")}));
    boss->BeAttacked(attacker, boss->transform()->position(), 1);
    EXPECT_GE(attacker->HP, 11);  // at least 10 back
    Driver::SetFeaturesUnlockLevelForTests(1 << 20);
    // Read again after the first heal, so the last check measures the second hit alone.
    const int before = attacker->HP;
    boss->BeAttacked(attacker, boss->transform()->position(), 1);
    EXPECT_EQ(attacker->HP, before);  // locked: no life steal
}

struct KillCase {
    const char* name;
    bool byRocket;
};

class BossKillTest : public BossDamageTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(BossKillTest, TheBossBurstsOnceAndOnlyARiderIsCredited) {
    Driver::SetFeaturesUnlockLevelForTests(1 << 20);
    const auto weapon = Weapon(WeaponType::stick);
    if (!weapon) GTEST_SKIP() << "no stick in the weapon table";
    Motorcycle* attacker = Attacker(weapon, FeverBike());
    // The start of the fever is the sign of a credited kill, so it must not be running before the
    // boss dies.
    ASSERT_FALSE(attacker->isFever());
    // The boss component goes away during the test. A Ref then turns empty and can be tested,
    // where a plain pointer would dangle.
    engine::Ref<Boss> boss = MakeBoss(Row(40, {Phase("a")}));
    engine::Ref<engine::GameObject> bossObject = boss->gameObject();
    // Taken before the kill, because afterwards the part has no parent and Find on the boss would
    // no longer reach it.
    engine::Ref<engine::MeshRenderer> part = bossObject->transform()->Find("hull")->GetComponent<engine::MeshRenderer>();
    int deaths = 0;
    boss->onDeath.Add([&] { ++deaths; });
    // Row sets a rocket share of 0.125, so 40 * 0.125 = 5 equals the HP left: a hit of exactly
    // that size must kill.
    boss->HP = 5;  // a rocket takes 5 of 40
    if (GetParam().byRocket) {
        boss->BeRocketAttacked(Warhead(boss.get(), 6), attacker);
        ASSERT_TRUE(RunUntil(3, [&] { return !boss; }));
    } else {
        while (boss && boss->alive()) boss->BeAttacked(attacker, boss->transform()->position(), 1);
        boss->BeReboundAttacked(10, attacker);  // a late hit on a dead boss does nothing
        engine_->Step();
    }
    // Still one after the late hit in the rider's case, so a dead boss doesn't raise onDeath
    // again.
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(boss);        // the component removed itself
    EXPECT_TRUE(bossObject);   // its object stays for the death animation
    ASSERT_TRUE(part);
    EXPECT_EQ(part->transform()->parent(), nullptr);
    engine::Rigidbody* rb = part->gameObject()->GetComponent<engine::Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_FLOAT_EQ(rb->mass(), 16);
    // Both cases pass the same attacker, but a rocket's kill must not start its fever.
    EXPECT_EQ(attacker->isFever(), !GetParam().byRocket);
}

INSTANTIATE_TEST_SUITE_P(Cases, BossKillTest,
                         ::testing::Values(KillCase{"byTheRider", false}, KillCase{"byARocket", true}),
                         CaseName<KillCase>);

struct RocketCase {
    const char* name;
    float share;
    int maxHP;
    int damage;
};

class BossRocketDamageTest : public BossDamageTest, public ::testing::WithParamInterface<RocketCase> {};

TEST_P(BossRocketDamageTest, ARocketTakesItsShareRoundedHalvesToEven) {
    const RocketCase& c = GetParam();
    auto row = Row(c.maxHP, {Phase("a")});
    row->rocketDamagePercentage = c.share;
    Boss* boss = MakeBoss(row);
    Motorcycle* attacker = Attacker(nullptr);
    // The warhead is destroyed when it arrives, so the test waits on a Ref turning empty; the
    // flame has its own Ref because it outlives its parent.
    engine::Ref<engine::GameObject> warhead = Warhead(boss, 8);
    engine::Ref<engine::GameObject> flame = warhead->transform()->GetChild(0)->gameObject();
    boss->BeRocketAttacked(warhead.get(), attacker);
    ASSERT_NE(boss->transform()->Find("warheadRoot"), nullptr);
    ASSERT_TRUE(RunUntil(3, [&] { return !warhead; }));
    EXPECT_EQ(c.maxHP - boss->HP, c.damage);
    ASSERT_TRUE(flame);  // the flame is left behind for a moment
    EXPECT_EQ(flame->transform()->parent(), nullptr);
    engine_->Step();
    EXPECT_EQ(boss->transform()->Find("warheadRoot"), nullptr);
}

// A share of 0.125 is exact in binary, so the first four cases are true halves: 20 gives 2.5 and
// goes to 2, 28 gives 3.5 and goes to 4, 12 gives 1.5 and goes to 2, 36 gives 4.5 and goes to 4.
// Rounding halves up would fail the first and fourth. The last, 11 * 0.3 = 3.3, is no half.
INSTANTIATE_TEST_SUITE_P(Cases, BossRocketDamageTest,
                         ::testing::Values(RocketCase{"twoAndAHalfToTwo", 0.125f, 20, 2},
                                           RocketCase{"threeAndAHalfToFour", 0.125f, 28, 4},
                                           RocketCase{"oneAndAHalfToTwo", 0.125f, 12, 2},
                                           RocketCase{"fourAndAHalfToFour", 0.125f, 36, 4},
                                           RocketCase{"plainRounding", 0.3f, 11, 3}),
                         CaseName<RocketCase>);

TEST_F(BossDamageTest, ARocketWhoseShooterIsGoneExplodesHarmlessly) {
    Boss* boss = MakeBoss(Row(100, {Phase("a")}));
    Motorcycle* attacker = Attacker(nullptr);
    // At 30 metres, against 8 in the damage test, the flight lasts longer than the 0.2 s run
    // below, so the shooter can be destroyed while the warhead is still on its way.
    engine::Ref<engine::GameObject> warhead = Warhead(boss, 30);
    boss->BeRocketAttacked(warhead.get(), attacker);
    Run(0.2f);
    ASSERT_TRUE(warhead);
    engine::Object::Destroy(attacker->gameObject());
    ASSERT_TRUE(RunUntil(1, [&] { return !warhead; }));
    engine_->Step();
    EXPECT_EQ(boss->HP, 100);
    EXPECT_EQ(boss->transform()->Find("warheadRoot"), nullptr);
}

TEST_F(BossDamageTest, ALivingBossFlashesAndMovesToItsNextPhase) {
    auto a = Phase("a");
    auto b = Phase("b");
    b->keepDistance = 35;
    Boss* boss = MakeBoss(Row(100, {a, b}));
    // Two phases share 100 HP, 50 each, and losing exactly 50 already brings in the second row.
    boss->TakeDamage(50, nullptr, false);
    EXPECT_EQ(boss->attribute, b);
    EXPECT_FLOAT_EQ(boss->keepDistance, 35);
    EXPECT_TRUE(boss->alive());
    EXPECT_TRUE(boss->CanBeAttacked(nullptr));
    // Far more than the 50 HP left, so HP has to stop at 0 and not go negative.
    boss->TakeDamage(1000, nullptr, false);
    EXPECT_EQ(boss->HP, 0);
    EXPECT_FALSE(boss->alive());
}

}  // namespace
