// Two riders side by side on the test road, each with a weapon of the
// table: they find each other and fight until one motorcycle is a wreck and
// its rider a ragdoll. Also the reflected hit that kills the attacker.
#include <cmath>
#include <string>

#include "MotorcycleRig.h"
#include "data/config/AITemplate.h"
#include "data/config/ConfigManager.h"
#include "data/config/WeaponAttributeTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "engine/core/Application.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "world/Boss.h"
#include "world/Driver.h"
#include "world/MotorcycleAI.h"

using namespace moto_rig;
using engine::Vector3;

namespace {

enum class Arm { Gun, Stick, BareHands };

struct ArmCase {
    std::string name;
    Arm arm;
};

// Returns the first row of the table that fits. Bare hands are stick weapons without a prefab, and
// a stick that hits several targets is passed over. Null means the table has no such weapon, and
// the callers then skip their test.
std::shared_ptr<const WeaponTemplate> WeaponOf(Arm arm) {
    for (const auto& w : WeaponTemplate::Dic()) {
        const bool bare = w->prefabPath.empty();
        if (arm == Arm::Gun && w->type == WeaponType::gun) return w;
        if (arm == Arm::Stick && w->type == WeaponType::stick && !bare && !w->attackMultipleTargets) return w;
        if (arm == Arm::BareHands && w->type == WeaponType::stick && bare) return w;
    }
    return nullptr;
}

class DuelRig : public MotorcycleRig {
protected:
    void SetUp() override {
        // Configuration, language and prefabs are reset before the base SetUp, so whatever that
        // loads does not depend on the test that ran before.
        ConfigManager::ResetForTests();
        ConfigManager::SetTextSourceForTests(nullptr);
        engine::Application::SetSystemLanguage("English");
        engine::PrefabLibrary::UnloadAll();
        MotorcycleRig::SetUp();
        Road();
        Walls(4);
    }
    void TearDown() override {
        // The world is taken down first, while the configuration and prefabs it was built from
        // still exist.
        MotorcycleRig::TearDown();
        ConfigManager::ResetForTests();
        engine::Application::SetSystemLanguage("");
        engine::PrefabLibrary::UnloadAll();
    }

    // A rider at lane x with the weapon, driving straight on.
    Motorcycle* Rider(float x, int group, const std::shared_ptr<const WeaponTemplate>& weapon, float z = 0) {
        Motorcycle* m = Bike(VehicleType::motor, 0.26f, {x, 0.05f, z}, group);
        // ASSERT_NE cannot be used in a function that returns a value, so the helper records the
        // failure and guards the next line against a missing driver itself.
        EXPECT_NE(m->driver(), nullptr);
        if (m->driver() && weapon) m->driver()->SetWeapon(weapon, 1);
        m->Play();
        m->isDrive = true;
        // The goal is the lane the rider starts in, so it holds its line unless something in the
        // fight moves the goal.
        m->targetX = x;
        return m;
    }

    // Null counts as finite: the victim disappears in the middle of the run and must not fail the
    // check by being gone. The inner calls name moto_rig because this member hides the function of
    // the same name.
    static bool Finite(const Motorcycle* m) {
        return !m || (moto_rig::Finite(m->transform()->position()) && moto_rig::Finite(m->mainRigidbody()->velocity()));
    }
};

class MotorcycleDuelTest : public DuelRig, public ::testing::WithParamInterface<ArmCase> {};

INSTANTIATE_TEST_SUITE_P(Weapons, MotorcycleDuelTest,
                         ::testing::Values(ArmCase{"Gun", Arm::Gun}, ArmCase{"Stick", Arm::Stick},
                                           ArmCase{"BareHands", Arm::BareHands}),
                         [](const ::testing::TestParamInfo<ArmCase>& info) { return info.param.name; });

TEST_P(MotorcycleDuelTest, EndsInAWreckAndARagdoll) {
    const auto weapon = WeaponOf(GetParam().arm);
    if (!weapon) GTEST_SKIP() << "the weapon table has no weapon of this kind";
    // Guns aim ahead, sticks to the sides.
    const bool gun = GetParam().arm == Arm::Gun;
    // Gun riders are 1 apart sideways with the target 2.5 in front. Stick and bare-hand riders are
    // level and 1.4 apart.
    Motorcycle* player = Rider(gun ? -0.5f : -0.7f, 0, weapon);
    Motorcycle* ai = Rider(gun ? 0.5f : 0.7f, 1, weapon, gun ? 2.5f : 0.0f);
    ASSERT_TRUE(player->driver() && ai->driver());
    player->HP = 100000;
    // The victim's HP equals the player's ATK, so about one full hit decides the duel. The floor
    // of 1 keeps it alive at the start even if ATK is 0.
    ai->HP = std::max(1, player->driver()->weaponAttribute()->ATK);
    ai->canAttack = false;  // the player wins

    // These are taken while the victim lives. Once it is destroyed, its chassis and driver can no
    // longer be reached through it, and the Refs show what outlived it.
    engine::Ref<Motorcycle> victim(ai);
    engine::Ref<engine::Transform> wreck = ai->chassis;
    engine::Ref<engine::GameObject> riderObject = ai->driver()->gameObject();
    int hits = 0, attacks = 0;
    // The handler compares pointers and counts. The player must be named as the aggressor for each
    // hit, unlike the reflected hits in the tests below.
    ai->onBeAttacked.Add([&](Motorcycle* sender, Motorcycle* aggressor, int) {
        EXPECT_EQ(sender, ai);
        EXPECT_EQ(aggressor, player);
        ++hits;
    });
    player->onTriggerAttack.Add([&] { ++attacks; });
    bool finite = true;
    // Runs up to 30 seconds and ends early when the victim is gone. The finite flag is gathered
    // frame by frame and stays false once a position or velocity has gone bad, even if it
    // recovers.
    const bool died = RunUntil(30, [&] {
        finite = finite && Finite(player) && Finite(victim.get());
        return !victim;
    });
    ASSERT_TRUE(finite);
    ASSERT_TRUE(died) << hits << " hits in " << attacks << " attacks, reach "
                      << player->driver()->weaponAttribute()->attackDistance;
    EXPECT_GE(hits, 1);
    EXPECT_GE(attacks, 1);

    // The chassis flies off as a wreck of its own.
    ASSERT_TRUE(wreck);
    // The wreck needs a Rigidbody of its own, since it no longer belongs to the motorcycle that
    // carried it.
    auto* wreckBody = wreck->gameObject()->GetComponent<engine::Rigidbody>();
    ASSERT_NE(wreckBody, nullptr);
    EXPECT_EQ(wreckBody->mass(), 200.0f);
    // The rider is left as a ragdoll: no Driver, loose bodies.
    ASSERT_TRUE(riderObject);
    EXPECT_EQ(riderObject->GetComponent<Driver>(), nullptr);
    int loose = 0;
    // Inactive children are searched too. A ragdoll shows itself by having at least one body that
    // physics moves, so kinematic ones do not count.
    for (auto* b : riderObject->GetComponentsInChildren<engine::Rigidbody>(true)) loose += b->isKinematic() ? 0 : 1;
    EXPECT_GT(loose, 0);
    // Two more seconds of simulation, to catch a wreck whose position blows up after it has come
    // loose.
    Run(2);
    EXPECT_TRUE(moto_rig::Finite(wreck->position()));
    EXPECT_TRUE(player->alive());
}

// A reflected hit that kills its attacker takes the same way to the end as
// any other death: the attacker's motorcycle becomes a wreck.
TEST_F(DuelRig, AReflectedHitKillsTheAttackerLikeAnyHit) {
    const auto weapon = WeaponOf(Arm::Stick);
    if (!weapon) GTEST_SKIP() << "no stick weapon";
    auto tpl = Template(VehicleType::motor);
    tpl->capacity = MotorCapacity::rebound;
    auto row = DefaultRow();
    // Probability 1 makes the reflection certain. The effect multiplies the damage, so with 100
    // even a hit for 1 sends back 100, far more than the attacker's 5 HP.
    row->features_reboundProbability = 1;
    row->features_reboundEffect = 100;
    tpl->attributeList = {row};
    Motorcycle* attacker = Rider(-0.7f, 1, weapon);
    Motorcycle* victim = Bike(VehicleType::motor, 0.26f, {0.7f, 0.05f, 0}, 0, tpl);
    victim->Play();
    victim->HP = 100000;
    attacker->HP = 5;
    engine::Ref<Motorcycle> attackerRef(attacker);
    int reflectedEvents = 0;
    attacker->onBeAttacked.Add([&](Motorcycle*, Motorcycle* aggressor, int) {
        EXPECT_EQ(aggressor, nullptr);  // a reflected hit names no aggressor
        ++reflectedEvents;
    });
    // The hit is dealt directly, so the result does not wait for the riders to find each other.
    // The event is counted right after the call, before any frame has run.
    victim->BeAttacked(attacker, victim->transform()->position(), 0);
    EXPECT_EQ(reflectedEvents, 1);
    // The dead attacker's object gets a few frames to go away; the Ref then turns false.
    Run(0.1f);
    EXPECT_FALSE(attackerRef);
    EXPECT_LT(victim->HP, 100000);  // the hit itself still lands
}

// Builds a template with a single attribute row. tune is a plain function pointer, so the lambdas
// passed in cannot capture anything and must hold their values as constants.
std::shared_ptr<MotorcycleTemplate> WithCapacity(MotorCapacity capacity, void (*tune)(MotorcycleAttributeTemplate&)) {
    auto tpl = Template(VehicleType::motor);
    tpl->capacity = capacity;
    auto row = DefaultRow();
    tune(*row);
    tpl->attributeList = {row};
    return tpl;
}

TEST_F(DuelRig, AKillReplacesAnEndlessInvincibilityWithTheCapacitysOwn) {
    auto tpl = WithCapacity(MotorCapacity::fever, [](MotorcycleAttributeTemplate& r) {
        r.features_feverDuration = 4;
        r.features_accDuration = 2;
    });
    Motorcycle* m = Bike(VehicleType::motor, 0.26f, {0, 0.05f, 0}, 0, tpl);
    m->Play();
    m->StartCapacity();
    EXPECT_TRUE(m->isFever());
    EXPECT_FLOAT_EQ(m->feverTimeRemaining, 4);
    // The frenzy puts 99999 seconds on the timer that held 4. The kill must bring it back to the
    // capacity's 4; adding would leave more than 99999.
    m->StartFrenzy(99999);
    m->KilledAttackTarget();
    EXPECT_FLOAT_EQ(m->feverTimeRemaining, 4);  // replaced, not extended
    // The kill also starts the capacity's acceleration, whose duration is set to 2 in the row
    // above.
    EXPECT_TRUE(m->isAccelerating);
    engine::Ref<engine::GameObject> effect = m->feverEffectObject;
    EXPECT_TRUE(effect);
    // The timer runs down while running; then the effect goes.
    m->isDrive = true;
    // Half a second more than the 4 on the timer, so that the fever has ended and its effect
    // object is destroyed.
    Run(4.5f);
    EXPECT_FALSE(m->isFever());
    EXPECT_FALSE(effect);
}

TEST_F(DuelRig, ShieldsAndLuckTakeHitsWithoutDamage) {
    const auto weapon = WeaponOf(Arm::Stick);
    if (!weapon) GTEST_SKIP() << "no stick weapon";
    Motorcycle* attacker = Rider(-0.7f, 1, weapon);
    // The attacker may not strike by itself, so the two direct calls below are the hits that
    // count.
    attacker->canAttack = false;
    struct Case {
        const char* name;
        MotorCapacity capacity;
        bool shield;
        int events;  // onBeAttacked raised by the first hit
        bool hurtBySecond;
    };
    float x = 0.7f;
    // A shield takes one hit, still raises the event, and is used up, so the second hit hurts. A
    // dodge with chance 1 raises no event and holds for the second hit as well.
    for (const Case c : {Case{"shield", MotorCapacity::none, true, 1, true},
                         Case{"lucky dodge", MotorCapacity::lucky, false, 0, false}}) {
        SCOPED_TRACE(c.name);
        // The dodge chance is 1 in both cases. In the shield case the capacity is none, so the
        // chance must have no effect there, which the damage of the second hit confirms.
        auto tpl = WithCapacity(c.capacity, [](MotorcycleAttributeTemplate& r) { r.features_luckyMiss = 1; });
        Motorcycle* victim = Bike(VehicleType::motor, 0.26f, {x, 0.05f, 0}, 0, tpl);
        // The first victim stays on the road, so the next one gets a lane 1.5 further right, at
        // 2.2.
        x += 1.5f;
        victim->Play();
        victim->HP = 1000;
        if (c.shield) victim->AppendShield();
        EXPECT_EQ(victim->hasShield(), c.shield);
        int events = 0;
        victim->onBeAttacked.Add([&](Motorcycle*, Motorcycle*, int) { ++events; });
        victim->BeAttacked(attacker, victim->transform()->position(), 0);
        EXPECT_EQ(victim->HP, 1000);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(victim->hasShield());
        Run(0.05f);
        victim->BeAttacked(attacker, victim->transform()->position(), 0);
        EXPECT_EQ(victim->HP < 1000, c.hurtBySecond);
    }
}

TEST_F(DuelRig, ABossHitIsReflectedOntoTheBossAndNamesNoAggressor) {
    auto tpl = WithCapacity(MotorCapacity::rebound, [](MotorcycleAttributeTemplate& r) {
        r.features_reboundProbability = 1;
        r.features_reboundEffect = 0.5f;
    });
    Motorcycle* m = Bike(VehicleType::motor, 0.26f, {0, 0.05f, 0}, 0, tpl);
    m->Play();
    m->HP = 100;
    Boss* boss = engine::GameObject::Create("Boss")->AddComponent<Boss>();
    boss->HP = 100;
    int events = 0;
    m->onBeAttacked.Add([&](Motorcycle* sender, Motorcycle* aggressor, int combo) {
        EXPECT_EQ(sender, m);
        EXPECT_EQ(aggressor, nullptr);
        EXPECT_EQ(combo, 0);
        ++events;
    });
    // This overload takes the damage as a number. The boss gets 30 * 0.5 = 15 back, and the rider
    // still loses the whole 30.
    m->BeAttacked(30, boss);
    EXPECT_EQ(boss->HP, 100 - 15);
    EXPECT_EQ(m->HP, 70);
    EXPECT_EQ(events, 1);
    // A projectile without its boss is not reflected anywhere.
    m->BeAttacked(30, nullptr);
    EXPECT_EQ(m->HP, 40);
    // Still 85 from the first hit: the second one had no boss to send its damage to.
    EXPECT_EQ(boss->HP, 85);
}

TEST_F(DuelRig, ABareHandedHitKnocksTheVictimAsideAndBouncesTheAttacker) {
    const auto weapon = WeaponOf(Arm::BareHands);
    if (!weapon) GTEST_SKIP() << "no bare hands";
    Motorcycle* attacker = Rider(-0.7f, 0, weapon);
    Motorcycle* victim = Rider(0.7f, 1, weapon);
    // The victim cannot strike back, so the attacker's goal is shifted by its own hit alone. The
    // large HP keeps the victim riding.
    victim->canAttack = false;
    victim->HP = 100000;
    float pushX = 0;
    bool outOfControl = false;
    victim->onBeAttacked.Add([&](Motorcycle*, Motorcycle*, int) { pushX = victim->mainRigidbody()->velocity().x; });
    // Read before any hit lands, as the hit itself moves the goal.
    const float goal = attacker->targetX;
    ASSERT_TRUE(RunUntil(20, [&] {
        // Latched, so that a short spell out of control is not lost between frames.
        outOfControl = outOfControl || StateOf(victim) == "outControl";
        return outOfControl;
    }));
    // The victim is on the right, so the goal moves left by 1.5, from -0.7 to -2.2.
    EXPECT_NEAR(attacker->targetX, goal - 1.5f, 1e-4f);  // away from the victim on its right
    Run(0.02f);
    // The bound is well below 12 to allow for the speed lost in the frames since the hit.
    EXPECT_GT(victim->mainRigidbody()->velocity().x, 5.0f);  // knocked 12 to the right
    (void)pushX;
    // The result of the wait is not used; the check after it reports the state the victim is in if
    // it has not recovered within a second.
    RunUntil(1, [&] { return StateOf(victim) == "running"; });
    EXPECT_EQ(StateOf(victim), "running");
}

TEST_F(DuelRig, TheLeaderWearsASpinningCrown) {
    Motorcycle* m = Rider(0, 0, nullptr);
    ASSERT_TRUE(m->driver() && m->driver()->crown);
    engine::MeshRenderer* shown = m->driver()->crown.get();
    engine::GameObject* crown = shown->gameObject();
    // Before a place is given, nothing may show. An inactive object or a disabled renderer both
    // count as hidden.
    EXPECT_FALSE(crown->activeInHierarchy() && shown->enabled());
    m->rank = 0;
    Run(0.5f);
    EXPECT_TRUE(crown->activeInHierarchy() && shown->enabled());
    const float spun = crown->transform()->localEulerAngles().y;
    // 90 degrees in 0.5 seconds is 180 a second, and the 10 either way allows for a few frames
    // more or less.
    EXPECT_NEAR(spun, 90.0f, 10.0f);  // a quarter turn in half a second
    m->rank = 1;
    Run(0.1f);
    EXPECT_FALSE(shown->enabled());
    // lastRank has followed the new place.
    EXPECT_EQ(m->lastRank, 1);
}

}  // namespace

namespace {

// An AI rider marked for revenge tints the skin it shows, one of the
// numbered skins, not the player's skin the rider model also carries.
TEST_F(DuelRig, ARevengeMarkTintsTheSkinTheRiderShows) {
    auto* ai = Bike<MotorcycleAI>(VehicleType::motor, 0.26f, {0, 0.05f, 0}, 1);
    ASSERT_NE(ai->driver(), nullptr);
    ai->InitAI(std::make_shared<AITemplate>());
    engine::GameObject* shown = ai->driver()->skinMesh();
    ASSERT_NE(shown, nullptr);
    // rfind with position 0 can match at the start alone, so this is a prefix test. The player's
    // skin is named SkinMesh without a number and does not pass.
    EXPECT_EQ(shown->name.rfind("SkinMesh0", 0), 0u) << shown->name;
    ASSERT_TRUE(ai->bodyMeshRenderer);
    EXPECT_EQ(ai->bodyMeshRenderer->gameObject(), shown);

    // The search includes inactive objects, because this skin is not the one shown. It may be
    // missing, in which case the comparison further down is skipped.
    engine::SkinnedMeshRenderer* players = nullptr;
    for (auto* r : ai->driver()->gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        if (r->gameObject()->name == "SkinMesh") players = r;
    // Copied by value before the mark is set, so the later comparison is with the untouched
    // colour.
    const engine::Color playersBefore = players && players->material() ? players->material()->color : engine::Color();

    ai->MarkRevenged();
    ASSERT_NE(ai->bodyMeshRenderer->material(), nullptr);
    const engine::Color tinted = ai->bodyMeshRenderer->material()->color;
    EXPECT_NEAR(tinted.r, 0.63f, 1e-4f);
    EXPECT_NEAR(tinted.g, 0.5f, 1e-4f);
    EXPECT_NEAR(tinted.b, 0.0f, 1e-4f);
    // If both skins were tinted through one shared material, the player's colour would change here
    // too.
    if (players && players->material()) {
        EXPECT_FLOAT_EQ(players->material()->color.r, playersBefore.r) << "the hidden player skin keeps its colour";
        EXPECT_FLOAT_EQ(players->material()->color.b, playersBefore.b);
    }
    ai->UnmarkRevenged();
    // White is the untinted colour, so red and green must both return to 1 from 0.63 and 0.5.
    EXPECT_FLOAT_EQ(ai->bodyMeshRenderer->material()->color.r, 1.0f) << "the tint goes with the mark";
    EXPECT_FLOAT_EQ(ai->bodyMeshRenderer->material()->color.g, 1.0f);
}

}  // namespace
