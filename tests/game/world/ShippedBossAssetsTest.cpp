// The bosses' shipped assets, as the race looks them up: every boss row's
// prefab with the child nodes its kind searches for and enough pieces to
// burst into, cannons whose launch node lies out along the barrel, launch
// nodes at a height where their shots meet a rider; the beast's and the
// dragon's animators; the pickups a boss drops, taken by a motorcycle that
// drives through them; the effects, sounds and physics materials of boss
// fights.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/GameLayers.h"
#include "data/config/BossAttributeTemplate.h"
#include "data/config/BossTemplate.h"
#include "data/config/ConfigManager.h"
#include "data/config/SoundTemplate.h"
#include "data/state/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "framework/OrukUtils.h"
#include "game/world/WorldFixture.h"
#include "world/HealProp.h"
#include "world/MotorcycleHost.h"

using engine::Vector3;

namespace {

// Runs the tests against the real config tables and prefabs. The lookups below return null when
// something is missing, so a test can assert on the result and name the node or path that failed.
class ShippedBossAssetsTest : public WorldFixture {
protected:
    // The base fixture is set up first and torn down last, so the config and language changes stay
    // inside its lifetime.
    void SetUp() override {
        WorldFixture::SetUp();
        ConfigManager::ResetForTests();
        // Removes any text source an earlier test put in, which would otherwise stand in for the
        // shipped tables.
        ConfigManager::SetTextSourceForTests(nullptr);
        // Pins the language so that results don't depend on the machine's own setting.
        engine::Application::SetSystemLanguage("English");
    }
    void TearDown() override {
        ConfigManager::ResetForTests();
        engine::Application::SetSystemLanguage("");
        WorldFixture::TearDown();
    }

    // Returns null when the path doesn't resolve. The position is set after the copy is made and
    // replaces the root position stored in the prefab; its rotation and scale stay.
    static engine::GameObject* Spawn(const std::string& path, const Vector3& at = Vector3::zero()) {
        const engine::Ref<engine::GameObject> prefab = engine::Resources::LoadPrefab(path);
        if (!prefab) return nullptr;
        engine::GameObject* go = engine::Instantiate(prefab, nullptr);
        go->transform()->SetPosition(at);
        return go;
    }
    // Goes through the game's own OrukUtils lookup, not Transform::Find, so a node counts as
    // present only if the game's helper finds it.
    static engine::Transform* Direct(engine::GameObject* go, const char* name) {
        engine::GameObject* c = OrukUtils::FindGameObjectByName(go, name);
        return c ? c->transform() : nullptr;
    }
    // Same contract as Direct, but for nodes that may sit deeper in the tree.
    static engine::Transform* Deep(engine::GameObject* go, const char* name) {
        engine::GameObject* c = OrukUtils::FindGameObjectByNameInAllChildren(go, name);
        return c ? c->transform() : nullptr;
    }
};

// ---- the bosses --------------------------------------------------------------

struct KindNodes {
    std::vector<const char*> direct;    // direct children of the boss
    std::vector<const char*> anyDepth;  // searched through all children
    // Cannon and the launch node its shots leave from, out along its +z.
    std::vector<std::pair<const char*, const char*>> barrels;
};

// Built once, on the first call, and shared by two tests: one walks the table rows and looks up
// their kind here, the other walks this map and looks for rows. The strings are matched against
// node names, so a spelling such as "lunch" has to stay as it is. A new boss type used by a row
// needs an entry here, with an empty barrels list if it has no cannon to measure.
const std::map<BossType, KindNodes>& Kinds() {
    static const std::map<BossType, KindNodes> kinds = {
        {BossType::beast, {{"root"}, {"LookAt"}, {}}},
        {BossType::car, {{"body", "wheel"}, {"cannon", "lunch"}, {{"cannon", "lunch"}}}},
        {BossType::copter, {{"body"}, {"cannon", "lunch"}, {{"cannon", "lunch"}}}},
        {BossType::dragon, {{"body", "wheel"}, {"cannon", "lunch"}, {{"cannon", "lunch"}}}},
        {BossType::drone,
         {{"body"},
          {"cannon1", "cannon2", "lunch1", "lunch2", "hitdirection1", "hitdirection2"},
          {{"cannon1", "lunch1"}, {"cannon2", "lunch2"}}}},
        {BossType::fighter, {{"body"}, {"c1", "c2", "c3", "c4", "lunch"}, {}}},
        {BossType::tank, {{"body", "wheel"}, {"cannon", "lunch"}, {{"cannon", "lunch"}}}},
    };
    return kinds;
}

TEST_F(ShippedBossAssetsTest, EveryBossRowsPrefabHasTheNodesItsKindLooksUp) {
    const auto& rows = BossTemplate::Lis();
    // Without this an empty table would pass, as the loop would check nothing.
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        // Puts the row's key and path into each failure message of this pass.
        SCOPED_TRACE("BossTemplate " + row->key + " " + row->prefabPath);
        const auto kind = Kinds().find(row->type);
        // A failed ASSERT leaves the whole test, so the rows after this one go unchecked until it
        // passes.
        ASSERT_NE(kind, Kinds().end()) << "no boss class for this row's type";
        // Has to exist before Spawn to catch what the loader logs. Being made anew for each row,
        // it blames a message on the right prefab.
        engine::LogCapture log;
        engine::GameObject* boss = Spawn(row->prefabPath, Vector3(0, row->driveHeight, 0));
        ASSERT_TRUE(boss) << "the prefab does not resolve";
        // A prefab can spawn and still log a problem on the way, so a non-null boss alone doesn't
        // prove it loaded whole.
        EXPECT_FALSE(log.Contains("prefab ")) << log.All();
        for (const char* name : {"attackTarget", "flyTextTarget", "trail"}) EXPECT_TRUE(Direct(boss, name)) << name;
        for (const char* name : kind->second.direct) EXPECT_TRUE(Direct(boss, name)) << name;
        for (const char* name : kind->second.anyDepth) EXPECT_TRUE(Deep(boss, name)) << name;
        // It bursts into pieces: one per mesh.
        EXPECT_GE(boss->GetComponentsInChildren<engine::MeshRenderer>(true).size(), 8u);
        for (const auto& [cannonName, lunchName] : kind->second.barrels) {
            engine::Transform* cannon = Deep(boss, cannonName);
            engine::Transform* lunch = Deep(boss, lunchName);
            ASSERT_TRUE(cannon && lunch);
            // Moves the launch node into the cannon's own space, so the check holds however the
            // boss or the cannon is turned. For an unscaled, unturned cannon at (0, 2, 0) and a
            // launch node at (0, 2, 1.5) the result is (0, 0, 1.5), which passes; a node behind it
            // at z -1.5 fails.
            const Vector3 muzzle = cannon->InverseTransformPoint(lunch->position());
            EXPECT_GT(muzzle.z, 1.0f) << lunchName << " is not out along " << cannonName;
            EXPECT_LT(std::abs(muzzle.x), 0.2f) << lunchName;
        }
        // Damage numbers float over the boss, weapons aim at its middle.
        EXPECT_GT(Direct(boss, "flyTextTarget")->position().y, Direct(boss, "attackTarget")->position().y + 1.0f);
        // The boss is destroyed and a frame run before the next row, so that bosses don't pile up
        // in the scene.
        engine::Object::Destroy(boss);
        engine_->Step();
    }
}

// The other direction of the row test: that one fails for a row without a kind, this one for a
// kind without a row.
TEST_F(ShippedBossAssetsTest, EveryKindHasABossRow) {
    std::map<BossType, int> rows;
    for (const auto& row : BossTemplate::Lis()) ++rows[row->type];
    // Indexing a missing type inserts a zero, so a kind without rows fails as 0 > 0 and prints the
    // number of its enum value.
    for (const auto& [type, nodes] : Kinds()) EXPECT_GT(rows[type], 0) << static_cast<int>(type);
}

// The drone shoots each tracer along its hit direction from the cannon's
// launch node: both start at the cannon and point the same way.
TEST_F(ShippedBossAssetsTest, DroneHitDirectionsStartAtTheirCannons) {
    engine::GameObject* drone = Spawn("Entities/Boss/boss_drone", Vector3(0, 5, 0));
    ASSERT_TRUE(drone);
    // The pairs matter: cannon1 with hitdirection2 would fail the distance check, as long as the
    // two cannons stand apart.
    for (const auto& [cannonName, dirName] : {std::pair{"cannon1", "hitdirection1"}, std::pair{"cannon2", "hitdirection2"}}) {
        engine::Transform* cannon = Deep(drone, cannonName);
        engine::Transform* dir = Deep(drone, dirName);
        ASSERT_TRUE(cannon && dir);
        EXPECT_LT((cannon->position() - dir->position()).magnitude(), 0.01f) << dirName;
        // For unit vectors the dot product is the cosine of the angle between them, so 0.99 allows
        // about 8 degrees. A direction 10 degrees off gives 0.985 and fails.
        EXPECT_GT(Vector3::Dot(cannon->forward(), dir->forward()), 0.99f) << dirName;
    }
}

// Shots that fly level leave at their launch node's height: the fighter's
// bullets and the dragon's fireballs must be at a rider's height on the road.
struct LevelShot {
    const char* name;
    const char* prefab;
    // Written out in the suite below, not read from the boss rows, so a changed drive height in
    // the config has to be carried over by hand.
    float driveHeight;
};

class BossLevelShotTest : public ShippedBossAssetsTest, public ::testing::WithParamInterface<LevelShot> {};

TEST_P(BossLevelShotTest, LaunchNodeIsAtARidersHeight) {
    // The root stands at its drive height, so the launch node's offset decides the result. For the
    // fighter at 7 the node must hang between 5 and 6.5 below the root: 6 below gives a height of
    // 1, which passes.
    engine::GameObject* boss = Spawn(GetParam().prefab, Vector3(0, GetParam().driveHeight, 0));
    ASSERT_TRUE(boss);
    engine::Transform* lunch = Deep(boss, "lunch");
    ASSERT_TRUE(lunch);
    EXPECT_GT(lunch->position().y, 0.5f);
    EXPECT_LT(lunch->position().y, 2.0f);
}

// The last argument names each case after its boss, so a failure reads as fighter or dragon, not
// as an index. GoogleTest needs these names to be unique and free of spaces and slashes.
INSTANTIATE_TEST_SUITE_P(Bosses, BossLevelShotTest,
                         ::testing::Values(LevelShot{"fighter", "Entities/Boss/boss_fighter", 7.0f},
                                           LevelShot{"dragon", "Entities/Boss/boss_dragon", 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- animators ------------------------------------------------------------

// Every clip of the controller moves nodes that exist in the boss.
::testing::AssertionResult ClipsResolve(engine::Animator* animator) {
    // Stops at the first problem and returns it as a message, so the caller's EXPECT_TRUE prints
    // the state and node at fault.
    const auto controller = animator->runtimeAnimatorController();
    if (!controller) return ::testing::AssertionFailure() << "no controller";
    for (const auto& layer : controller->layers)
        for (const auto& state : layer.states) {
            if (!state.motion.clip) return ::testing::AssertionFailure() << "state " << state.name << " has no clip";
            // Channel paths are relative to the animator's own node, which need not be the boss's
            // root. An empty path means that node itself and needs no lookup.
            for (const auto& channel : state.motion.clip->channels)
                if (!channel.path.empty() && !animator->transform()->Find(channel.path))
                    return ::testing::AssertionFailure() << state.name << " moves a missing node " << channel.path;
        }
    return ::testing::AssertionSuccess();
}

// Looks at the current state of layer 0 only. The tests therefore let enough frames pass for a
// cross-fade to end before they ask.
bool Playing(engine::Animator* a, const char* state) { return a->GetCurrentAnimatorStateInfo(0).IsName(state); }

TEST_F(ShippedBossAssetsTest, BeastCrossFadesToItsAttackAndDeathStatesAndRunsAfterTheSlam) {
    engine::GameObject* beast = Spawn("Entities/Boss/boss_beast");
    ASSERT_TRUE(beast);
    engine::Animator* animator = beast->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator) << "the beast's own animator";
    EXPECT_TRUE(ClipsResolve(animator));
    engine_->RunFrames(2);
    EXPECT_TRUE(Playing(animator, "run"));
    // At 60 frames a second the 0.15 s fade takes 9 frames, so the 30 that follow reach well into
    // the attack.
    animator->CrossFade("attack01", 0.15f);
    engine_->RunFrames(30);
    EXPECT_TRUE(Playing(animator, "attack01")) << "it pounds until the volley ends";
    animator->CrossFade("attack03", 0.15f);
    // The slam must still be playing after 20 frames and be over 60 frames later. No code here
    // asks for "run" again: the controller's own transition has to lead back, so a looping or much
    // longer slam would fail.
    engine_->RunFrames(20);
    EXPECT_TRUE(Playing(animator, "attack03"));
    engine_->RunFrames(60);
    EXPECT_TRUE(Playing(animator, "run")) << "back to running after the slam";
    animator->CrossFade("dead", 0.15f);
    // Two seconds leave time for an unwanted transition out of "dead" to show itself.
    engine_->RunFrames(120);
    EXPECT_TRUE(Playing(animator, "dead")) << "it stays down";
}

TEST_F(ShippedBossAssetsTest, DragonAttacksWhileItsBoolHoldsAndDiesOnItsTrigger) {
    engine::GameObject* dragon = Spawn("Entities/Boss/boss_dragon");
    ASSERT_TRUE(dragon);
    // Unlike the beast's, this animator may sit on a child, and the search takes in inactive
    // objects too.
    engine::Animator* animator = dragon->GetComponentInChildren<engine::Animator>(true);
    ASSERT_TRUE(animator) << "the first animator on or under the dragon";
    EXPECT_TRUE(ClipsResolve(animator));
    // Checked up front so that a renamed parameter fails here by name, not further down as a state
    // that was never reached.
    ASSERT_TRUE(animator->HasParameter(engine::Animator::StringToHash("Attack")));
    ASSERT_TRUE(animator->HasParameter(engine::Animator::StringToHash("Die")));
    engine_->RunFrames(2);
    EXPECT_TRUE(Playing(animator, "run"));
    // The bool is tried both ways: holding it must enter the attack, and letting go must lead back
    // to running.
    animator->SetBool("Attack", true);
    engine_->RunFrames(30);
    EXPECT_TRUE(Playing(animator, "attack"));
    animator->SetBool("Attack", false);
    engine_->RunFrames(30);
    EXPECT_TRUE(Playing(animator, "run"));
    // Set again on every frame once it is dead: it must not restart the fall.
    for (int i = 0; i < 90; ++i) {
        animator->SetTrigger("Die");
        engine_->Step();
    }
    EXPECT_TRUE(Playing(animator, "die"));
    // normalizedTime passes 1 once the clip has played through. If the repeated trigger restarted
    // the state, the time would keep falling back to 0 and never get there in the 90 frames.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

// ---- pickups ----------------------------------------------------------------

// A motorcycle's body driving along the road through whatever lies at z 0.
MotorcycleHost* DriveThrough(float startZ) {
    // The caller must run the frames itself: nothing moves until the engine steps, so handlers and
    // hit points can still be set on the returned host.
    engine::GameObject* go = engine::GameObject::Create("host");
    go->SetLayer(GameLayers::Motor);
    go->transform()->SetPosition({0, 0, startZ});
    auto* box = go->AddComponent<engine::BoxCollider>();
    // With its centre at 0.9, the 1.6 high box spans heights 0.1 to 1.7, and it reaches 0.9 ahead
    // of and behind the object's position.
    box->SetSize({0.6f, 1.6f, 1.8f});
    box->SetCenter({0, 0.9f, 0});
    auto* rb = go->AddComponent<engine::Rigidbody>();
    // These tests build no road, so with gravity on the body would drop away before reaching the
    // pickup.
    rb->useGravity = false;
    MotorcycleHost* host = go->AddComponent<MotorcycleHost>();
    host->rb = rb;
    // A start at -6 puts the front of the box at -5.1. In 70 frames, about 1.17 s, the body covers
    // 14 units and ends near z 8, with its rear well past the pickup.
    rb->SetVelocity({0, 0, 12});
    return host;
}

TEST_F(ShippedBossAssetsTest, RocketPickupIsTakenByAMotorcycleDrivingThroughIt) {
    engine::GameObject* pickup = Spawn("Entities/Boss/rocket");
    ASSERT_TRUE(pickup);
    engine::Transform* rocket = Direct(pickup, "weaponRocket");
    ASSERT_TRUE(rocket) << "the rocket the rider takes along";
    // Searched from the rocket, not from the pickup, so a warhead lying elsewhere in the prefab
    // doesn't count.
    engine::Transform* warhead = Deep(rocket->gameObject(), "warhead");
    ASSERT_TRUE(warhead) << "what flies at the boss";
    EXPECT_TRUE(warhead->GetComponentInChildren<engine::MeshRenderer>(true));
    MotorcycleHost* host = DriveThrough(-6.0f);
    std::vector<engine::Collider*> got;
    host->onGetRocket.Add([&](engine::Collider* c) { got.push_back(c); });
    engine_->RunFrames(70);
    // The box overlaps the pickup for many frames at 0.2 units each, yet the event may come only
    // once. The ASSERT also guards got[0] below, which an empty list would make invalid.
    ASSERT_EQ(got.size(), 1u) << "taken once";
    EXPECT_EQ(got[0]->gameObject(), pickup) << "the pickup's own trigger, whose direct child is the rocket";
    EXPECT_EQ(pickup->layer(), GameLayers::Rocket);
}

TEST_F(ShippedBossAssetsTest, HealPackHealsAMotorcycleDrivingThroughIt) {
    engine::GameObject* pack = Spawn("Entities/Boss/XueBao");
    ASSERT_TRUE(pack);
    EXPECT_TRUE(pack->GetComponentInChildren<engine::MeshRenderer>(true)) << "it shows";
    // The boss gives it its heal share when it drops it.
    pack->AddComponent<HealProp>()->healPercentage = 0.3f;
    MotorcycleHost* host = DriveThrough(-6.0f);
    // The two values differ on purpose, to tell a share of the full hit points from a share of
    // what is left.
    host->initialHP = 100;
    host->HP = 50;
    engine_->RunFrames(70);
    // 50 + 0.3 * 100 = 80. A share of the current 50 would give 65, and a second heal in the same
    // pass would go beyond 80.
    EXPECT_EQ(host->HP, 80);
}

// ---- effects ----------------------------------------------------------------

enum class Shape {
    Plain,       // shows something
    Projectile,  // also a solid body and a trail left in world space
    Bullet,      // a projectile whose own solid sphere is what hits
};

struct BossEffect {
    // Handed to the game's effect loader as it is, so it may contain folders.
    const char* name;
    float life;  // seconds the game keeps it; 0 when it is kept or removed with its object
    Shape shape;
};

class BossEffectTest : public ShippedBossAssetsTest, public ::testing::WithParamInterface<BossEffect> {
protected:
    // The root itself must carry a particle system, but the one that emits may be any system on or
    // below it, inactive ones included. Either a rate over time or a single burst is enough.
    static ::testing::AssertionResult Shows(engine::Transform* t) {
        if (!t) return ::testing::AssertionFailure() << "does not resolve";
        if (!t->GetComponent<engine::ParticleSystem>()) return ::testing::AssertionFailure() << "no particle system on its root";
        for (auto* p : t->GetComponentsInChildren<engine::ParticleSystem>(true))
            if (p->emission.rateOverTime > 0.0f || !p->emission.bursts.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "never emits a particle";
    }
    // Nothing loops and the last particle is gone within `life`.
    static ::testing::AssertionResult EndsWithin(engine::Transform* t, float life) {
        for (auto* ps : t->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            if (ps->main.loop) return ::testing::AssertionFailure() << ps->gameObject()->name << " loops";
            // With a rate, particles can appear until the duration runs out; otherwise only bursts
            // count, and the latest one decides.
            float lastEmit = ps->emission.rateOverTime > 0.0f ? ps->main.duration : 0.0f;
            for (const auto& b : ps->emission.bursts) lastEmit = std::max(lastEmit, b.time);
            // The worst case is a particle born at the last moment with the longest lifetime. A
            // delay of 0.1, a duration of 0.5 with a rate and lifetimes from 0.3 to 0.6 end at
            // 1.2: fine for a life of 5, too long for a life of 1. Ending exactly at the limit
            // fails as well.
            const float end = ps->main.startDelay + lastEmit + std::max(ps->main.startLifetime, ps->main.startLifetimeMax);
            if (end >= life) return ::testing::AssertionFailure() << ps->gameObject()->name << " shows until " << end;
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_P(BossEffectTest, SpawnsThroughTheGamesLoader) {
    const BossEffect& e = GetParam();
    engine::LogCapture log;
    engine::Transform* t = GameManager::PlayITOEffect(e.name, nullptr, 0.0f);
    // Shows also covers a null transform, and being an ASSERT it keeps the lines below from using
    // one.
    ASSERT_TRUE(Shows(t)) << e.name;
    // Catches an effect that spawns although a nested prefab or a material was reported in the
    // log.
    EXPECT_FALSE(log.Contains("prefab ") || log.Contains("Material ")) << log.All();
    // A life of 0 skips this check, so effects that are kept or removed with their object are free
    // to loop.
    if (e.life > 0.0f) {
        EXPECT_TRUE(EndsWithin(t, e.life));
    }
    if (e.shape != Shape::Plain) {
        EXPECT_TRUE(t->GetComponentInChildren<engine::MeshRenderer>(true)) << "no body";
        // Particles simulated in world space stay where they were emitted while the projectile
        // flies on; one such system is enough to leave a trail.
        bool trail = false;
        for (auto* p : t->GetComponentsInChildren<engine::ParticleSystem>(true))
            trail = trail || p->main.simulationSpace == engine::ParticleSystemSimulationSpace::World;
        EXPECT_TRUE(trail) << "nothing is left behind in flight";
    }
    // A bullet has also been through the projectile checks above, since its shape isn't Plain.
    if (e.shape == Shape::Bullet) {
        // The collider must be on the root itself; one on a child isn't found by this call.
        auto* sphere = t->GetComponent<engine::SphereCollider>();
        ASSERT_TRUE(sphere) << "a bullet hits with its own collider";
        EXPECT_FALSE(sphere->isTrigger()) << "hits come as collisions";
        EXPECT_GT(sphere->radius(), 0.3f);
    }
    engine::Object::Destroy(t->gameObject());
    engine_->Step();
}

INSTANTIATE_TEST_SUITE_P(
    Bosses, BossEffectTest,
    ::testing::Values(BossEffect{"daoju", 0, Shape::Plain}, BossEffect{"daoju_xuebao", 0, Shape::Plain},
                      BossEffect{"trail", 0, Shape::Plain}, BossEffect{"baozha", 5, Shape::Plain},
                      BossEffect{"baozha02", 5, Shape::Plain}, BossEffect{"boss03_fire", 1, Shape::Plain},
                      BossEffect{"weapon11", 0.5f, Shape::Plain}, BossEffect{"weapon15", 0.5f, Shape::Plain},
                      BossEffect{"saoshedandao", 0, Shape::Plain}, BossEffect{"saoshedibiao", 1, Shape::Plain},
                      BossEffect{"hit", 1, Shape::Plain}, BossEffect{"grenade01", 0, Shape::Projectile},
                      BossEffect{"grenade", 0, Shape::Projectile}, BossEffect{"fireball", 0, Shape::Projectile},
                      BossEffect{"HuanPi/bulletBlue/PlasmaRed_Big_Projectile", 0, Shape::Bullet},
                      BossEffect{"HuanPi/bulletBlue/PlasmaOceanBlue_Big_Projectile", 0, Shape::Bullet},
                      BossEffect{"HuanPi/bulletBlue/hit/blue_Hit", 5, Shape::Plain},
                      BossEffect{"HuanPi/bulletBlue/hit/red_Hit", 5, Shape::Plain}),
    [](const auto& info) {
        // Keeps what follows the last slash and drops underscores, so
        // "HuanPi/bulletBlue/hit/blue_Hit" becomes "blueHit". Without a slash rfind returns npos,
        // and npos + 1 wraps to 0, which keeps the whole name. Two effects that end in the same
        // word would clash, as case names must be unique.
        std::string n = info.param.name;
        n = n.substr(n.rfind('/') + 1);
        n.erase(std::remove(n.begin(), n.end(), '_'), n.end());
        return n;
    });

TEST_F(ShippedBossAssetsTest, EveryPhaseRowsTriggerEffectResolves) {
    // Counts the rows that name an effect, so a table in which none does fails at the end instead
    // of passing unchecked.
    int named = 0;
    for (const auto& row : BossAttributeTemplate::Lis()) {
        if (row->triggerEffect.empty()) continue;
        SCOPED_TRACE("BossAttributeTemplate " + row->key + " " + row->triggerEffect);
        ++named;
        engine::LogCapture log;
        engine::Transform* t = GameManager::PlayITOEffect(row->triggerEffect, nullptr, 0.0f);
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->GetComponent<engine::ParticleSystem>());
        EXPECT_FALSE(log.Contains("prefab ")) << log.All();
        engine::Object::Destroy(t->gameObject());
    }
    EXPECT_GT(named, 0);
    // One frame at the end serves all the effects destroyed in the loop.
    engine_->Step();
}

// ---- sounds -------------------------------------------------------------------

struct BossSound {
    const char* key;
    bool loops;
};

class BossSoundTest : public ShippedBossAssetsTest, public ::testing::WithParamInterface<BossSound> {};

TEST_P(BossSoundTest, RowAndClipExist) {
    const auto row = SoundTemplate::Tem(GetParam().key);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->IsLoop, GetParam().loops);
    // The asset key comes from the row, so the test follows whatever clip the table names instead
    // of repeating paths here.
    const auto clip = engine::Resources::Load<engine::AudioClip>(row->ClipAssetKey());
    ASSERT_TRUE(clip) << row->ClipAssetKey();
    // Rejects a clip that loads but holds next to no sound.
    EXPECT_GT(clip->length(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossSoundTest,
                         ::testing::Values(BossSound{"1028", false}, BossSound{"1029", true}, BossSound{"1030", true},
                                           BossSound{"1036", false}, BossSound{"1001", false},
                                           BossSound{"1003", false}),
                         [](const auto& info) { return std::string("key") + info.param.key; });

// ---- physics materials --------------------------------------------------------

// A ball of the material dropped from 3 m onto the road: how high it comes
// back up and how far it slides on once it rolls along.
struct BallDrop {
    const char* name;
    const char* material;
    // Bounds, in metres, for the gap under the ball at its highest point after landing. Both ends
    // are allowed values.
    float minRebound, maxRebound;
};

class BossMaterialTest : public ShippedBossAssetsTest, public ::testing::WithParamInterface<BallDrop> {};

TEST_P(BossMaterialTest, LoadsAndBouncesAsItShould) {
    const BallDrop& c = GetParam();
    const auto material = engine::PhysicMaterial::Load(c.material);
    ASSERT_TRUE(material) << c.material;
    engine::GameObject* road = engine::GameObject::Create("road");
    road->SetLayer(GameLayers::Road);
    road->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
    // The box is 1 thick, so a centre at -0.5 puts the road's surface at height 0.
    road->transform()->SetPosition({0, -0.5f, 0});
    engine::GameObject* ball = engine::GameObject::Create("ball");
    ball->transform()->SetPosition({0, 3, 0});
    ball->AddComponent<engine::SphereCollider>()->SetSharedMaterial(material);
    ball->AddComponent<engine::Rigidbody>();
    bool landed = false;
    float rebound = 0.0f;
    // 150 frames are 2.5 s. Under ordinary gravity the fall takes about 0.7 s and the rise after
    // it no longer than that for a rebound up to the drop height, so the peak comes well before
    // the end.
    for (int i = 0; i < 150; ++i) {
        engine_->Step();
        // Takes off the ball's radius of 0.5 to get the gap below it. The ball starts with its
        // centre at 3, so the drop is 2.5.
        const float y = ball->transform()->position().y - 0.5f;
        if (y < 0.05f) landed = true;
        // Counted only from the landing on; otherwise the 2.5 of the start would pass for the
        // rebound.
        if (landed) rebound = std::max(rebound, y);
    }
    ASSERT_TRUE(landed);
    EXPECT_GE(rebound, c.minRebound);
    EXPECT_LE(rebound, c.maxRebound);
}

// In a simple bounce the height returned is the square of the bounciness times the drop: 0.8 would
// give 0.64 * 2.5 = 1.6, inside the range of the high bouncer and far above the other two.
INSTANTIATE_TEST_SUITE_P(Bosses, BossMaterialTest,
                         ::testing::Values(BallDrop{"grenadeStaysDown", "Physic Material/slippy", 0.0f, 0.2f},
                                           BallDrop{"bombBouncesHigh", "Physic Material/bounce", 1.2f, 3.0f},
                                           BallDrop{"fireballHopsALittle", "Physic Material/fireball", 0.0f, 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sent along the road, a fireball has no grip to slow it; a ball of the
// road's own default material turns its slide into a roll and loses speed.
struct RollCase {
    const char* name;
    const char* material;  // empty: the default
    // Measured on the velocity along the road only; spin and sideways drift don't enter into it.
    float minKept, maxKept;  // share of its speed left after a second
};

class BossRollTest : public ShippedBossAssetsTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(BossRollTest, SpeedKeptAlongTheRoad) {
    const RollCase& c = GetParam();
    engine::GameObject* road = engine::GameObject::Create("road");
    road->SetLayer(GameLayers::Road);
    // The road runs from z -40 to 40. A ball sent from 30 at 20 per second is near 10 after the
    // second measured here, still far from the edge.
    road->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 80});
    road->transform()->SetPosition({0, -0.5f, 0});
    engine::GameObject* ball = engine::GameObject::Create("ball");
    // The centre lies one radius above the surface, so the ball starts in contact instead of
    // falling.
    ball->transform()->SetPosition({0, 0.5f, 30});
    auto* sphere = ball->AddComponent<engine::SphereCollider>();
    if (*c.material) {
        const auto material = engine::PhysicMaterial::Load(c.material);
        ASSERT_TRUE(material);
        sphere->SetSharedMaterial(material);
    }
    auto* rb = ball->AddComponent<engine::Rigidbody>();
    engine_->RunFrames(5);  // settle on the road
    // Set after the settling frames, so that the first contact with the road takes nothing from
    // the speed being measured.
    rb->SetVelocity({0, 0, -20});
    engine_->RunFrames(60);
    // The ball travels towards negative z, hence the minus sign: a velocity of -19 gives 0.95.
    const float kept = -rb->velocity().z / 20.0f;
    EXPECT_GE(kept, c.minKept);
    EXPECT_LE(kept, c.maxKept);
}

// A solid ball that goes from sliding to pure rolling keeps 5/7 of its speed, about 0.71, which is
// under the 0.9 allowed for the default material. The 1.01 for the fireball leaves room for small
// numeric error above its full speed.
INSTANTIATE_TEST_SUITE_P(Bosses, BossRollTest,
                         ::testing::Values(RollCase{"fireballKeepsItsSpeed", "Physic Material/fireball", 0.95f, 1.01f},
                                           RollCase{"defaultBallRollsSlower", "", 0.0f, 0.9f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
