// The boss's shots in physics: what they do on the road, to a motorcycle,
// and when the boss that fired them is gone.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/config/MotorcycleAttributeTemplate.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/world/BossBaseFixture.h"
#include "world/AccBullet.h"
#include "world/BounceBomb.h"
#include "world/Bullet.h"
#include "world/Fireball1.h"
#include "world/Fireball2.h"
#include "world/Grenade.h"

using engine::Vector3;

namespace {

// Works for each case struct here because they all carry a `name`. GoogleTest builds the test's
// name from it, so names must be unique within a suite and hold only letters, digits and
// underscores.
template <class P>
std::string CaseName(const ::testing::TestParamInfo<P>& info) {
    return info.param.name;
}

class BossProjectileTest : public BossBaseFixture {
public:
    // A shot of kind T at `at` moving at `velocity`, fired by `boss` with
    // `atk`, set up the way the bosses fire them (the body first).
    template <class T>
    T* Shoot(Boss* boss, const Vector3& at, const Vector3& velocity, int atk = 7, bool gravity = true) {
        engine::GameObject* go = engine::GameObject::Create("shot");
        go->transform()->SetPosition(at);
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->useGravity = gravity;
        rb->SetMass(1);
        // The check runs before the shot's component is added, so it sees just what the bare
        // object holds. Bullet itself counts as derived from Bullet here. The other kinds get no
        // collider from this helper and must bring one themselves.
        if (!go->GetComponent<engine::Collider>() && std::is_base_of_v<Bullet, T>)
            go->AddComponent<engine::SphereCollider>();  // a bullet's effect brings its own
        // Velocity, boss and ATK are set after the component exists, so code that runs inside
        // AddComponent does not see them yet.
        T* shot = go->AddComponent<T>();
        rb->SetVelocity(velocity);
        shot->boss = boss;
        shot->ATK = atk;
        return shot;
    }

protected:
    // The 1000 is the boss's full health. The hit test compares against it and the death test
    // deals exactly that much, so the three numbers must change together.
    Boss* Shooter() { return MakeBoss(Row(1000, {Phase("a")})); }
    // A motorcycle standing across the road at z `z` (no weapon).
    Motorcycle* Target(float z, std::shared_ptr<MotorcycleTemplate> tpl = nullptr) {
        Motorcycle* m = Bike(VehicleType::motor, 0.26f, {0, 0.05f, z}, 0, std::move(tpl));
        m->Play();
        return m;
    }
    // A probability of 1 takes chance out of the rebound, and 1000 HP lets the bike survive a shot
    // of 7. The same row goes into both the list and the current attribute, so a lookup through
    // either finds the same values.
    static std::shared_ptr<MotorcycleTemplate> ReboundBike() {
        auto tpl = moto_rig::Template(VehicleType::motor);
        tpl->capacity = MotorCapacity::rebound;
        auto row = moto_rig::DefaultRow(1 << 20);
        row->maxHP = 1000;
        row->features_reboundProbability = 1;
        row->features_reboundEffect = 1;
        tpl->attributeList = {row};
        tpl->attribute = row;
        return tpl;
    }
};

// ---- on the road -----------------------------------------------------------------

struct GrenadeCase {
    const char* name;
    Vector3 velocity;
    // True when the grenade is thrown backward and should keep travelling that way after landing.
    bool rollsBack;
};

class BossGrenadeRoadTest : public BossProjectileTest, public ::testing::WithParamInterface<GrenadeCase> {};

TEST_P(BossGrenadeRoadTest, AfterTouchingTheRoadItNeitherBouncesNorRollsForward) {
    const GrenadeCase& c = GetParam();
    Boss* boss = Shooter();
    engine::Ref<Grenade> g = Shoot<Grenade>(boss, {0, 1.5f, 30}, c.velocity);
    // The reference turns false once the grenade is destroyed, so it is tested before mHitGround
    // is read. A grenade that vanished early then fails by timeout instead of crashing.
    ASSERT_TRUE(RunUntil(2, [&] { return g && g->mHitGround; }));
    EXPECT_TRUE(g->isRotate);
    engine::Rigidbody* rb = g->gameObject()->GetComponent<engine::Rigidbody>();
    const float zAtLanding = g->transform()->position().z;
    // Holds for all three throws: a forward speed of 12 must be gone by landing, while a backward
    // speed of -6 passes as it is.
    EXPECT_LE(rb->velocity().z, 1e-3f);
    Run(1);
    ASSERT_TRUE(g);
    const Vector3 p = g->transform()->position();
    EXPECT_TRUE(moto_rig::Finite(p));
    EXPECT_LT(p.y, 0.8f);  // lying on the road, not bouncing
    // One second after landing, the backward grenade must have moved at least half a unit further
    // back. The forward ones may creep ahead by no more than 0.05.
    if (c.rollsBack)
        EXPECT_LT(p.z, zAtLanding - 0.5f);
    else
        EXPECT_LE(p.z, zAtLanding + 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Cases, BossGrenadeRoadTest,
                         ::testing::Values(GrenadeCase{"forwardStops", {0, -2, 12}, false},
                                           GrenadeCase{"sidewaysAndForward", {3, -2, 12}, false},
                                           GrenadeCase{"backwardKeepsGoing", {0, -2, -6}, true}),
                         CaseName<GrenadeCase>);

struct AccCase {
    const char* name;
    float seconds;
    // The expected speeds lie on one line, 12 - 30 * seconds: 6 after 0.2 s, 0 after 0.4 s, -18
    // after 1 s and -48 after 2 s. The braking therefore does not end at standstill but drives the
    // bullet back ever faster.
    float vz;
};

class BossAccBulletTest : public BossProjectileTest, public ::testing::WithParamInterface<AccCase> {};

TEST_P(BossAccBulletTest, BrakesStopsAndComesBack) {
    const AccCase& c = GetParam();
    Boss* boss = Shooter();
    engine::Ref<AccBullet> b = Shoot<AccBullet>(boss, {0, 3, 10}, {0, 0, 12}, 7, false);
    // A plain bullet with the same start speed flies alongside, four units to the side. It must
    // still do 12 at the end, which shows that the braking comes from AccBullet and not from the
    // physics setup.
    engine::Ref<Bullet> plain = Shoot<Bullet>(boss, {4, 3, 10}, {0, 0, 12}, 7, false);
    Run(c.seconds);
    ASSERT_TRUE(b);
    ASSERT_TRUE(plain);
    EXPECT_NEAR(b->rb->velocity().z, c.vz, 0.65f);  // one frame of braking
    EXPECT_FLOAT_EQ(plain->rb->velocity().z, 12);
    EXPECT_EQ(b->gameObject()->layer(), 17);
}

INSTANTIATE_TEST_SUITE_P(Cases, BossAccBulletTest,
                         ::testing::Values(AccCase{"braking", 0.2f, 6}, AccCase{"stopped", 0.4f, 0},
                                           AccCase{"comingBack", 1.0f, -18}, AccCase{"faster", 2.0f, -48}),
                         CaseName<AccCase>);

TEST_F(BossProjectileTest, AFireballThatMissesFliesOn) {
    Boss* boss = Shooter();
    // Both cover 20 units in the 2 s, from x = -5 to 15 and from z = 60 to 40. Their paths cross
    // at x = 5, but the second one is already at z = 50 when the first arrives there, so they do
    // not meet.
    engine::Ref<Fireball2> f = Shoot<Fireball2>(boss, {-5, 1.5f, 60}, {10, 0, 0}, 7, false);
    engine::Ref<Fireball1> g = Shoot<Fireball1>(boss, {5, 1.5f, 60}, {0, 0, -10}, 7, false);
    Run(2);
    ASSERT_TRUE(f);
    ASSERT_TRUE(g);
    EXPECT_NEAR(f->transform()->position().x, 15, 0.5f);
    EXPECT_NEAR(g->transform()->position().z, 40, 0.5f);
    EXPECT_EQ(f->gameObject()->layer(), 21);
    EXPECT_EQ(g->gameObject()->layer(), 21);
}

// ---- hits --------------------------------------------------------------------------

struct HitCase {
    const char* name;
    std::function<BossProjectile*(BossProjectileTest&, Boss*, const Vector3&, const Vector3&)> shoot;
    // False for a shot whose damage does not tell the motorcycle which boss fired it, so a rebound
    // has nobody to strike.
    bool namesTheBoss;
};

class BossProjectileHitTest : public BossProjectileTest, public ::testing::WithParamInterface<HitCase> {
public:
    // Hides the shot's type behind a std::function, so one value-parameterized suite can run over
    // several classes. The lambda reaches Shoot through a BossProjectileTest reference, which
    // compiles because Shoot is public.
    template <class T>
    static HitCase Make(const char* name, bool names) {
        return HitCase{name,
                       [](BossProjectileTest& t, Boss* boss, const Vector3& at, const Vector3& v) -> BossProjectile* {
                           return t.Shoot<T>(boss, at, v, 7, false);
                       },
                       names};
    }
};

TEST_P(BossProjectileHitTest, TheFirstMotorcycleHitTakesTheDamageAndTheShotIsGone) {
    const HitCase& c = GetParam();
    Boss* boss = Shooter();
    Motorcycle* m = Target(20, ReboundBike());
    const int hp = m->HP;
    // The shot starts 6 units from the bike and closes at 15 per second, so it arrives after about
    // 0.4 s, well within the 2 s wait. Gravity is off, so it keeps its height of 0.8.
    engine::Ref<BossProjectile> shot = c.shoot(*this, boss, {0, 0.8f, 26}, {0, 0, -15});
    ASSERT_TRUE(RunUntil(2, [&] { return !shot; }));
    // Exactly 7 is lost, so a shot that counted twice on its way out would fail here.
    EXPECT_EQ(m->HP, hp - 7);
    // The rebound strikes back only at a boss that was named.
    EXPECT_EQ(boss->HP < 1000, c.namesTheBoss);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BossProjectileHitTest,
                         ::testing::Values(BossProjectileHitTest::Make<Bullet>("Bullet", true),
                                           BossProjectileHitTest::Make<AccBullet>("AccBullet", true),
                                           BossProjectileHitTest::Make<Grenade>("Grenade", true),
                                           BossProjectileHitTest::Make<BounceBomb>("BounceBomb", true),
                                           BossProjectileHitTest::Make<Fireball1>("Fireball1", true),
                                           BossProjectileHitTest::Make<Fireball2>("Fireball2", false)),
                         CaseName<HitCase>);

TEST_F(BossProjectileTest, EveryShotInFlightBurstsWhenItsBossDies) {
    Boss* boss = Shooter();
    std::vector<engine::Ref<BossProjectile>> shots;
    // The shots hang two units apart, high above the road, and drift at speed 1, so they should
    // touch neither the ground nor one another.
    const Vector3 up(0, 6, 80);
    shots.emplace_back(Shoot<Bullet>(boss, up, {0, 0, 1}, 7, false));
    shots.emplace_back(Shoot<AccBullet>(boss, up + Vector3(2, 0, 0), {0, 0, 1}, 7, false));
    shots.emplace_back(Shoot<Grenade>(boss, up + Vector3(4, 0, 0), {0, 0, 1}, 7, false));
    shots.emplace_back(Shoot<BounceBomb>(boss, up + Vector3(6, 0, 0), {0, 0, 1}, 7, false));
    shots.emplace_back(Shoot<Fireball1>(boss, up + Vector3(-2, 0, 0), {0, 0, 1}, 7, false));
    shots.emplace_back(Shoot<Fireball2>(boss, up + Vector3(-4, 0, 0), {0, 0, 1}, 7, false));
    Run(0.2f);
    // All must still be alive before the boss dies; otherwise their absence later would prove
    // nothing about its death.
    for (const auto& s : shots) ASSERT_TRUE(s);
    boss->TakeDamage(1000, nullptr, false);
    // Two frames are allowed between the boss's death and the end of the last shot.
    engine_->Step();
    engine_->Step();
    for (size_t i = 0; i < shots.size(); ++i) EXPECT_FALSE(shots[i]) << "shot " << i;
}

}  // namespace
