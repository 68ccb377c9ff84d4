/*
 * Puts a rider through equipping, attacking, being hurt and dying, and checks the values,
 * callbacks and scene objects that result. Most weapon tests build a weapon, keep its attribute
 * row and call SetWeapon first, since the level given there decides whether the weapon's feature
 * is unlocked. The row stays shared with the rider, so a test may still change it after equipping.
 * Attacks play out over time: Attack starts one, and the hits arrive through the callback while
 * Frames advances the game. The interval before the next attack is measured on the same clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Time.h"
#include "framework/OrukUtils.h"
#include "world/MeleeWeaponTrail.h"
#include "game/world/RiderFixture.h"

using engine::Vector3;

namespace {

// Compares each component with an absolute tolerance of 1e-5, which suits the small coordinates
// used here. A failure is reported at the line in this helper, not at the caller's.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

// ---- attack values -----------------------------------------------------------

struct AtkCase {
    const char* name;
    WeaponFeatures feature;
    int weaponLevel;
    float criticalChance;
    float criticalValue;
    // Fed to the rider through AccumulateDamage before the first attack; an empty list leaves the
    // revenge store empty.
    std::vector<int> damageTaken;  // stored before the attack
    int expectedFirst;
    bool critical;
    bool revenge;
    // The value of a second ATK call with nothing stored in between. It differs from the first
    // where the first call used up the revenge store.
    int expectedSecond;
};

class DriverAtkTest : public RiderFixture, public ::testing::WithParamInterface<AtkCase> {};

// Calling ATK is not a plain read: it works out the value, keeps it in lastATK, sets the critical
// and revenge flags and can spend stored damage. Reading a flag clears it, so callers must keep
// the answer if they need it twice.
TEST_P(DriverAtkTest, AttackValueAndItsFlagsReportedOnce) {
    const AtkCase& c = GetParam();
    Driver* d = MakeRider();
    std::shared_ptr<WeaponAttributeTemplate> row;
    auto w = Weapon(Spec().features(c.feature).atk(15), &row);
    // The cases use a chance of 0 or 1, so no result depends on a random roll.
    row->features_criticalPercen = c.criticalChance;
    row->features_criticalValue = c.criticalValue;
    row->features_revenge = 0.5f;
    d->SetWeapon(w, c.weaponLevel);
    for (int dmg : c.damageTaken) d->AccumulateDamage(dmg);
    EXPECT_EQ(d->ATK(), c.expectedFirst);
    EXPECT_EQ(d->lastATK, c.expectedFirst);
    EXPECT_EQ(d->LastAttckIsCritical(), c.critical);
    EXPECT_FALSE(d->LastAttckIsCritical()) << "reported once";
    EXPECT_EQ(d->LastAttckIsRevenge(), c.revenge);
    EXPECT_FALSE(d->LastAttckIsRevenge()) << "reported once";
    EXPECT_EQ(d->ATK(), c.expectedSecond);
}

// A critical hit gives 15 * 1.5 = 22.5, rounded up to 23. Revenge adds half of the store: (30 +
// 50) * 0.5 = 40, so 15 becomes 55. A store of 5 would add 2.5, but a used store adds at least 10,
// giving 25; an empty one adds nothing. Features work at weapon level 3 and stay locked at 1 and
// 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, DriverAtkTest,
    ::testing::Values(AtkCase{"plain", WeaponFeatures::None, 3, 0, 0, {}, 15, false, false, 15},
                      AtkCase{"criticalRoundsUp", WeaponFeatures::critical, 3, 1.0f, 1.5f, {}, 23, true, false, 23},
                      AtkCase{"criticalNeverRolls", WeaponFeatures::critical, 3, 0.0f, 1.5f, {}, 15, false, false, 15},
                      AtkCase{"criticalLocked", WeaponFeatures::critical, 2, 1.0f, 1.5f, {}, 15, false, false, 15},
                      AtkCase{"revengeAddsHalfOfStoreOnce", WeaponFeatures::revenge, 3, 0, 0, {30, 50}, 55, false,
                              true, 15},
                      AtkCase{"revengeMinimumTen", WeaponFeatures::revenge, 3, 0, 0, {5}, 25, false, true, 15},
                      AtkCase{"revengeEmptyStore", WeaponFeatures::revenge, 3, 0, 0, {}, 15, false, false, 15},
                      AtkCase{"revengeLocked", WeaponFeatures::revenge, 1, 0, 0, {30, 50}, 15, false, false, 15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RiderFixture, RevengeStoreSurvivesLockedAttacksAndClearsWhenUsed) {
    Driver* d = MakeRider();
    std::shared_ptr<WeaponAttributeTemplate> row;
    auto w = Weapon(Spec().features(WeaponFeatures::revenge).atk(15), &row);
    row->features_revenge = 0.5f;
    d->SetWeapon(w, 3);
    d->AccumulateDamage(30);
    d->AccumulateDamage(50);
    EXPECT_EQ(d->accumulateDamage, 80);
    int extra = 0;
    // Spending the store returns half of 80 and empties it in the same call.
    EXPECT_TRUE(d->UseAccumulateDamage(extra));
    EXPECT_EQ(extra, 40);
    EXPECT_EQ(d->accumulateDamage, 0);
    // With nothing stored the call returns false and also overwrites the output, so the 40 from
    // the previous call does not linger.
    EXPECT_FALSE(d->UseAccumulateDamage(extra));
    EXPECT_EQ(extra, 0);
}

struct AbsorbCase {
    const char* name;
    float factor;
    int damage;
    int expected;
};

class DriverAbsorbTest : public RiderFixture, public ::testing::WithParamInterface<AbsorbCase> {};

TEST_P(DriverAbsorbTest, AbsorbIsAtLeastTenAndRoundsUpIn32BitFloats) {
    Driver* d = MakeRider();
    std::shared_ptr<WeaponAttributeTemplate> row;
    d->SetWeapon(Weapon(Spec().features(WeaponFeatures::absorbHP), &row), 3);
    // Set after equipping, and still seen by GetAbsorbHP, because the rider reads the row when
    // asked.
    row->features_absorbHP = GetParam().factor;
    int v = 0;
    d->GetAbsorbHP(GetParam().damage, v);
    EXPECT_EQ(v, GetParam().expected);
}

// Half of 5 is 2.5, which the minimum lifts to 10. A quarter of 50 is 12.5, which rounds up to 13.
INSTANTIATE_TEST_SUITE_P(Cases, DriverAbsorbTest,
                         ::testing::Values(AbsorbCase{"minimum", 0.5f, 5, 10}, AbsorbCase{"half", 0.5f, 50, 25},
                                           AbsorbCase{"roundsUp", 0.25f, 50, 13},
                                           // 0.3f x 100 is 30.0000019 in single precision.
                                           AbsorbCase{"float32", 0.3f, 100, 31}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RobCase {
    const char* name;
    WeaponFeatures feature;
    int level;
    float expected;
};

class DriverRobTest : public RiderFixture, public ::testing::WithParamInterface<RobCase> {};

// The row carries a rob value of 0.25 in all three cases, so a result of 0 comes from the lock or
// from the weapon having another feature, not from a missing value.
TEST_P(DriverRobTest, RobBonusOnlyForUnlockedRobWeapons) {
    Driver* d = MakeRider();
    std::shared_ptr<WeaponAttributeTemplate> row;
    d->SetWeapon(Weapon(Spec().features(GetParam().feature), &row), GetParam().level);
    row->features_robValue = 0.25f;
    EXPECT_FLOAT_EQ(d->RobCoinMul(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DriverRobTest,
                         ::testing::Values(RobCase{"unlocked", WeaponFeatures::rob, 3, 0.25f},
                                           RobCase{"locked", WeaponFeatures::rob, 2, 0.0f},
                                           RobCase{"otherFeature", WeaponFeatures::critical, 3, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- equipping ---------------------------------------------------------------

TEST_F(RiderFixture, EquippingWithoutALevelKeepsTheFeatureLocked) {
    Driver* d = MakeRider();
    std::shared_ptr<WeaponAttributeTemplate> row;
    auto w = Weapon(Spec().features(WeaponFeatures::critical).atk(15), &row);
    row->features_criticalPercen = 1.0f;
    row->features_criticalValue = 2.0f;
    // This overload takes the row itself and no level, so the level becomes -1 and the feature
    // stays locked. The certain critical is ignored and ATK stays 15; equipping again at level 3
    // doubles it to 30.
    d->SetWeapon(w, row);
    EXPECT_EQ(d->tempWeaponLevel, -1);
    EXPECT_EQ(d->ATK(), 15);
    d->SetWeapon(w, 3);
    EXPECT_EQ(d->tempWeaponLevel, 3);
    EXPECT_EQ(d->ATK(), 30);
}

TEST_F(RiderFixture, LevelPicksTheAttributeRowClampedToTheList) {
    Driver* d = MakeRider();
    auto w = Weapon(Spec());
    // Levels count from 1, so level 2 picks the second row. Level 0 falls back to the first row
    // and level 9 to the last.
    w->attributeList = {Row(1), Row(2), Row(3)};
    for (auto [level, atk] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 2}, {3, 3}, {9, 3}}) {
        d->SetWeapon(w, level);
        EXPECT_EQ(d->weaponAttribute()->ATK, atk) << "level " << level;
        // The level is stored as it was given: 9 stays 9 even though the third row is used.
        EXPECT_EQ(d->tempWeaponLevel, level);
    }
}

struct EquipCase {
    const char* name;
    WeaponType type;
    bool multi;
    const char* prefab;
    Vector3 refPoint;
    size_t directions;
    // Measured in the ground plane, with x as the zero direction and z at 90 degrees.
    float firstAngle;  // degrees from +x of the first search offset
    // Name of the mount the model hangs from; not checked when the case has no prefab.
    const char* hand;
};

class DriverEquipTest : public RiderFixture, public ::testing::WithParamInterface<EquipCase> {};

TEST_P(DriverEquipTest, ReferencePointSearchOffsetsAndHand) {
    const EquipCase& c = GetParam();
    Driver* d = MakeRider();
    d->SetWeapon(Weapon(Spec().type(c.type).multi(c.multi).prefab(c.prefab)), 1);
    // The point that attacks are measured from moves with the kind of weapon. A stick with a model
    // sits higher than bare hands, and a multi weapon uses its own point whether or not it has a
    // model.
    ExpectNear(d->attackRefPoint->localPosition(), c.refPoint);
    ASSERT_EQ(d->attackDetectDirections.size(), c.directions);
    const Vector3 first = d->attackDetectDirections.front();
    // The search offsets reach 2 units from the reference point. The last one is also checked to
    // be level, so the search does not tilt up or down.
    EXPECT_NEAR(first.magnitude(), 2.0f, 1e-4f);
    EXPECT_NEAR(std::atan2(first.z, first.x) * 180.0f / 3.14159265f, c.firstAngle, 1e-3f);
    EXPECT_FLOAT_EQ(d->attackDetectDirections.back().y, 0.0f);
    if (std::string(c.prefab).empty()) {
        EXPECT_FALSE(d->mWeaponObject);
    } else {
        ASSERT_TRUE(d->mWeaponObject);
        EXPECT_EQ(d->mWeaponObject->transform()->parent()->gameObject()->name, c.hand);
    }
}

// A multi weapon widens the search from 2 offsets to 7, with or without a model. The gun has 11,
// starting at 60 degrees instead of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DriverEquipTest,
    ::testing::Values(EquipCase{"bareHands", WeaponType::stick, false, "", {0, 0.8f, -0.1f}, 2, 0, ""},
                      EquipCase{"sword", WeaponType::stick, false, "Test/sword", {0, 1, -0.25f}, 2, 0, "weaponL"},
                      EquipCase{"multiSword", WeaponType::stick, true, "Test/sword", {0, 0.5f, 0}, 7, 0, "weaponL"},
                      EquipCase{"multiBare", WeaponType::stick, true, "", {0, 0.5f, 0}, 7, 0, ""},
                      EquipCase{"gun", WeaponType::gun, false, "Test/gun", {0, 1, -0.25f}, 11, 60, "weaponGunL"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RiderFixture, WeaponModelBringsItsTrailAndMuzzleAndReplacesTheOldOne) {
    Driver* d = MakeRider();
    d->SetWeapon(Weapon(Spec().prefab("Test/sword")), 1);
    ASSERT_TRUE(d->mWeaponTrail);
    // The trail comes with the sword but stays off until an attack starts it.
    EXPECT_FALSE(d->mWeaponTrail->_emit);
    EXPECT_EQ(d->mWeaponTrail->root.get(), d->transform());
    d->SetWeapon(Weapon(Spec().type(WeaponType::gun).prefab("Test/gun")), 1);
    // The gun brings no trail, so a reference still set here would point at the old sword's.
    EXPECT_FALSE(d->mWeaponTrail);
    ASSERT_TRUE(d->mWeaponFireEffectObject);
    EXPECT_FALSE(d->mWeaponFireEffectObject->activeSelf());
    ASSERT_TRUE(d->mFireSaoShe);
    // The search includes inactive objects, so an old model that was merely hidden would be found
    // and fail the test.
    EXPECT_EQ(d->gameObject()->GetComponentsInChildren<MeleeWeaponTrail>(true).size(), 0u) << "old model destroyed";
}

TEST_F(RiderFixture, CreationFindsMountsShowsTheSkinAndHidesTheCrown) {
    Driver* d = MakeRider("SkinMesh01");
    ASSERT_NE(d->skinMesh(), nullptr);
    EXPECT_EQ(d->skinMesh()->name, "SkinMesh01");
    EXPECT_TRUE(d->skinMesh()->activeSelf());
    EXPECT_TRUE(d->hatMountPoint);
    EXPECT_TRUE(d->spinePoint());
    ASSERT_NE(d->rockectMountPoint(), nullptr);
    EXPECT_EQ(d->rockectMountPoint()->gameObject()->name, "weaponRocket");
    ASSERT_TRUE(d->crown);
    EXPECT_FALSE(d->crown->enabled());
    EXPECT_EQ(d->attackRefPoint->gameObject()->name, "__AttackRefPoint");
    EXPECT_TRUE(d->mainAnimator());
}

TEST_F(RiderFixture, NoSuitLogsAndKeepsTheOldOne) {
    Driver* d = MakeRider();
    auto suit = std::make_shared<SuitTemplate>();
    // Put straight into the field, so the null call below is the first SetSuit this rider sees.
    d->mSuitTemplate = suit;
    d->SetSuit(nullptr);
    EXPECT_EQ(d->suit(), suit);
}

// ---- attacks -----------------------------------------------------------------

TEST_F(RiderFixture, StickHitsOnceAfterTheDelayOnTheTargetsSide) {
    Driver* d = MakeRider();
    d->SetWeapon(Weapon(Spec().prefab("Test/sword").attackTriggerDelay(0.1f)), 1);
    DummyTarget* t = MakeTarget({3, 0, 0});
    // The attack interval counts from the start of the clock, so a new rider has to wait before
    // CanAttack turns true.
    Frames(40);
    ASSERT_TRUE(d->CanAttack());
    std::vector<int> combos;
    d->Attack(t, [&](int combo) { combos.push_back(combo); });
    EXPECT_TRUE(d->attacking);
    // Equipping hangs the sword on weaponL. Attacking a target at x = 3 moves it to the right
    // hand, so the mount depends on the target's side and not on the weapon alone.
    EXPECT_EQ(d->mWeaponObject->transform()->parent()->gameObject()->name, "weaponR");
    EXPECT_TRUE(d->mainAnimator()->GetBool("AniMirror")) << "mirror off xor target on the right";
    EXPECT_TRUE(d->mWeaponTrail->_emit);
    EXPECT_FLOAT_EQ(d->mWeaponTrail->_emitTime, 2.0f);
    // Three frames fall short of the 0.1 s delay, and the ten after them take the attack past it.
    // The last thirty show that no second hit follows.
    Frames(3);
    EXPECT_TRUE(combos.empty()) << "before the trigger delay";
    Frames(10);
    EXPECT_EQ(combos, std::vector<int>{0});
    EXPECT_FALSE(d->attacking);
    EXPECT_GT(d->mLastAttackTime, 0.0f);
    Frames(30);
    EXPECT_EQ(combos.size(), 1u);
}

TEST_F(RiderFixture, InterruptedAttackNeverHits) {
    Driver* d = MakeRider();
    d->SetWeapon(Weapon(Spec().attackTriggerDelay(0.2f)), 1);
    DummyTarget* t = MakeTarget({-3, 0, 0});
    int hits = 0;
    d->Attack(t, [&](int) { ++hits; });
    // Two frames in, the hit is still pending behind its 0.2 s delay. The thirty frames after the
    // interruption run well past that moment, so a hit that was merely postponed would show up.
    Frames(2);
    d->InterruptAttack(true);
    Frames(30);
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(d->attacking);
}

TEST_F(RiderFixture, FullGunBurstCountsShotsAndStartsTheInterval) {
    Driver* d = MakeRider();
    d->SetWeapon(Weapon(Spec()
                           .type(WeaponType::gun)
                           .prefab("Test/gun")
                           .attackTimes(3)
                           .attackInterval(0.7f)
                           .attackTriggerDelay(0.05f)
                           .singleHand(true)),
                 1);
    DummyTarget* t = MakeTarget({-3, 0, 5});
    std::vector<int> combos;
    std::vector<std::pair<int, int>> shots;
    std::vector<std::pair<float, int>> over;
    d->onGunAttack.Add([&](int fired, int perBurst) { shots.emplace_back(fired, perBurst); });
    d->onGunAttackOver.Add([&](float interval, int n) { over.emplace_back(interval, n); });
    // The aim is checked inside the callback because it holds just for the burst: target and hand
    // are already set when a shot lands and are cleared again once the burst is over.
    d->Attack(t, [&](int combo) {
        combos.push_back(combo);
        EXPECT_EQ(d->ikTarget.get(), t->transform());
        EXPECT_EQ(d->ikType, Driver::IKType::leftHand);
    });
    EXPECT_TRUE(d->mainAnimator()->GetBool("Shooting"));
    Frames(60);
    EXPECT_EQ(combos, (std::vector<int>{0, 1, 2}));
    // The last shot is not reported through onGunAttack. With three shots per burst the listener
    // gets 1 of 3 and 2 of 3, and the third arrives as onGunAttackOver with the interval and the
    // count.
    EXPECT_EQ(shots, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}}));
    ASSERT_EQ(over.size(), 1u);
    EXPECT_FLOAT_EQ(over[0].first, 0.7f);
    EXPECT_EQ(over[0].second, 3);
    EXPECT_FALSE(d->attacking);
    EXPECT_FALSE(d->ikTarget);
    EXPECT_EQ(d->ikType, Driver::IKType::none);
    // The shot counter returns to zero, so the next burst starts counting afresh.
    EXPECT_EQ(d->mAttackTimes, 0);
    EXPECT_GT(d->mLastAttackTime, 0.0f);
    EXPECT_FALSE(d->mainAnimator()->GetBool("Shooting"));
}

TEST_F(RiderFixture, GunBurstEndsAtOnceOnADeadTargetAndLeavesNoInterval) {
    Driver* d = MakeRider();
    d->SetWeapon(Weapon(Spec()
                           .type(WeaponType::gun)
                           .prefab("Test/gun")
                           .attackTimes(3)
                           .attackInterval(5.0f)
                           .attackTriggerDelay(0.05f)),
                 1);
    DummyTarget* t = MakeTarget({3, 0, 5});
    Frames(6 * 60 + 5);  // past one interval since the start of the game clock
    int hits = 0;
    int overs = 0;
    d->onGunAttackOver.Add([&](float, int) { ++overs; });
    // The target dies in the first shot's callback, so the burst has to notice it before firing
    // the second of its three shots.
    d->Attack(t, [&](int) {
        ++hits;
        t->isAlive = false;
    });
    Frames(60);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(overs, 0);
    EXPECT_FALSE(d->attacking);
    // A burst cut short leaves the last attack time untouched at 0. That is why the long wait
    // above is needed: with a time of 0, the 5 s interval still counts from the start of the
    // clock.
    EXPECT_FLOAT_EQ(d->mLastAttackTime, 0.0f);
    // CanAttack also requires the drive state, so the animator is put back there by hand to leave
    // the interval as the sole condition in question.
    d->mainAnimator()->Play("drive", 0);
    Frames(2);
    EXPECT_TRUE(d->CanAttack()) << "no interval after a burst cut short";
}

// Two conditions must hold together. After the attack the first check fails on the animation, and
// once that is back in the drive state the next fails on the 0.5 s interval; forty more frames
// satisfy both.
TEST_F(RiderFixture, CanAttackWaitsForTheIntervalAndTheDriveState) {
    Driver* d = MakeRider();
    d->SetWeapon(Weapon(Spec().attackInterval(0.5f).attackTriggerDelay(0.0f)), 1);
    Frames(2);
    EXPECT_FALSE(d->CanAttack()) << "the interval counts from the start of the clock";
    Frames(40);
    EXPECT_TRUE(d->CanAttack());
    d->Attack(MakeTarget({3, 0, 0}), [](int) {});
    Frames(5);
    EXPECT_FALSE(d->CanAttack()) << "still in the attack motion";
    d->mainAnimator()->Play("drive", 0);
    Frames(2);
    EXPECT_FALSE(d->CanAttack()) << "within the interval";
    Frames(40);
    EXPECT_TRUE(d->CanAttack());
}

// ---- hurt and death ----------------------------------------------------------

TEST_F(RiderFixture, HurtThrowsTheHatOnceAndPlaysTheHurtState) {
    Driver* d = MakeRider();
    auto hat = std::make_shared<HatTemplate>();
    hat->prefabPath = "Test/hat";
    d->SetHat(hat);
    ASSERT_TRUE(d->mHat);
    // Kept as a raw pointer, because the rider lets go of the hat when hurt and the test still has
    // to follow the object.
    engine::GameObject* hatObject = d->mHat.get();
    EXPECT_EQ(hatObject->transform()->parent(), d->hatMountPoint.get());
    d->Hurt(true, {0, 0, 10});
    EXPECT_EQ(hatObject->transform()->parent(), nullptr);
    EXPECT_NE(hatObject->GetComponent<engine::SphereCollider>(), nullptr);
    auto* body = hatObject->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    // The hat does not simply inherit the passed velocity of {0, 0, 10}: it leaves faster forward,
    // and also upward and to one side.
    ExpectNear(body->velocity(), {-2, 2, 14});
    EXPECT_FLOAT_EQ(body->mass(), 10.0f);
    EXPECT_FALSE(d->hat());
    EXPECT_TRUE(d->mainAnimator()->GetBool("AniMirror"));
    // The animator needs a frame before the hurt state becomes the current one.
    Frames(1);
    EXPECT_TRUE(d->mainAnimator()->GetCurrentAnimatorStateInfo(0).IsName("hurt"));
    d->Hurt(false, {0, 0, 10});
    EXPECT_FALSE(d->mHat);
    EXPECT_EQ(hatObject->GetComponents<engine::Rigidbody>().size(), 1u) << "the lost hat is not thrown again";
}

TEST_F(RiderFixture, DeathLetsTheBodiesGoAndThrowsTheWeapon) {
    Driver* d = MakeRider();
    d->SetWeapon(Weapon(Spec().prefab("Test/sword")), 1);
    // Both objects outlive the Driver component, which is gone two frames after ExcuteDeath, so
    // everything checked after that goes through these pointers and not through d.
    engine::GameObject* rider = d->gameObject();
    engine::GameObject* sword = d->mWeaponObject.get();
    auto* spine = OrukUtils::FindComponent<engine::Rigidbody>(rider, "Bip001 Spine");
    ASSERT_NE(spine, nullptr);
    d->ExcuteDeath({0, 1, 20});
    // The body is released at once, in the same call: the spine stops being kinematic, takes the
    // given velocity and has its collider switched on. Removal of the components is checked after
    // two more frames.
    EXPECT_FALSE(spine->isKinematic());
    ExpectNear(spine->velocity(), {0, 1, 20});
    EXPECT_TRUE(spine->gameObject()->GetComponent<engine::SphereCollider>()->enabled());
    EXPECT_EQ(sword->transform()->parent(), nullptr);
    EXPECT_NE(sword->GetComponent<engine::BoxCollider>(), nullptr);
    Frames(2);
    EXPECT_EQ(rider->GetComponent<Driver>(), nullptr);
    EXPECT_EQ(rider->GetComponent<engine::Animator>(), nullptr);
    EXPECT_EQ(sword->GetComponentInChildren<MeleeWeaponTrail>(true), nullptr);
}

struct IKCase {
    const char* name;
    Driver::IKType type;
    bool withTarget;
    float leftWeight;
    float rightWeight;
};

class DriverIKTest : public RiderFixture, public ::testing::WithParamInterface<IKCase> {};

// A hand gets weight when there is a target and the type names that hand; lacking either, both
// weights stay 0. The weight is 0.5, so the pose is blended halfway towards the target.
TEST_P(DriverIKTest, HandReachesForTheTargetOnlyWhileAiming) {
    Driver* d = MakeRider();
    DummyTarget* t = MakeTarget({1, 2, 3});
    d->ikType = GetParam().type;
    if (GetParam().withTarget) d->ikTarget = t->transform();
    d->OnAnimatorIK(0);
    engine::Animator* a = d->mainAnimator();
    EXPECT_FLOAT_EQ(a->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), GetParam().leftWeight);
    EXPECT_FLOAT_EQ(a->GetIKPositionWeight(engine::AvatarIKGoal::RightHand), GetParam().rightWeight);
    // The goal position is compared just for a hand that has weight, since without weight it has
    // no effect on the pose.
    if (GetParam().leftWeight > 0) ExpectNear(a->GetIKPosition(engine::AvatarIKGoal::LeftHand), {1, 2, 3});
    if (GetParam().rightWeight > 0) ExpectNear(a->GetIKPosition(engine::AvatarIKGoal::RightHand), {1, 2, 3});
}

INSTANTIATE_TEST_SUITE_P(Cases, DriverIKTest,
                         ::testing::Values(IKCase{"noTarget", Driver::IKType::rightHand, false, 0, 0},
                                           IKCase{"lookOnly", Driver::IKType::none, true, 0, 0},
                                           IKCase{"leftHand", Driver::IKType::leftHand, true, 0.5f, 0},
                                           IKCase{"rightHand", Driver::IKType::rightHand, true, 0, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The curve starts at a and ends at c, and b merely pulls it. At t = 0.25 the weights are 0.5625,
// 0.375 and 0.0625, so x = 0.375 * 1 + 0.0625 * 2 = 0.5 and y = 0.375 * 2 = 0.75.
TEST(DriverBezier, QuadraticPoints) {
    const Vector3 a(0, 0, 0), b(1, 2, 0), c(2, 0, 0);
    ExpectNear(Driver::Bezier_2(a, b, c, 0.0f), a);
    ExpectNear(Driver::Bezier_2(a, b, c, 1.0f), c);
    ExpectNear(Driver::Bezier_2(a, b, c, 0.5f), {1, 1, 0});
    ExpectNear(Driver::Bezier_2(a, b, c, 0.25f), {0.5f, 0.75f, 0});
}

}  // namespace
