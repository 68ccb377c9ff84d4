// Every effect the shipped data or the race names is found by the loader that
// spawns it and is a particle effect (or, for skid marks, a line): the sprint
// flames of each vehicle row, its wheel trail and skid mark, each theme's tire
// dust, each weapon's swing or muzzle and its hit, the gun's bullet streak, and
// the fixed effects of combat, shields, sprints, pickups and the win.
#include <algorithm>
#include <string>
#include <vector>

#include "data/config/ConfigManager.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "data/state/GameManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "game/world/WorldFixture.h"

namespace {

class ShippedEffectsTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        ConfigManager::ResetForTests();
        ConfigManager::SetTextSourceForTests(nullptr);
        engine::Application::SetSystemLanguage("English");
        parent_ = engine::GameObject::Create("holder")->transform();
    }
    void TearDown() override {
        ConfigManager::ResetForTests();
        engine::Application::SetSystemLanguage("");
        WorldFixture::TearDown();
    }

    // Spawns through the game's loader the way the race does; true when the
    // effect exists, plays particles and its prefab reads cleanly.
    static ::testing::AssertionResult Spawns(engine::Transform* t, const std::string& what,
                                             const engine::LogCapture& log) {
        if (!t) return ::testing::AssertionFailure() << what << " does not resolve";
        auto* ps = t->GetComponent<engine::ParticleSystem>();
        if (!ps) return ::testing::AssertionFailure() << what << " has no particle system on its root";
        if (log.Contains("prefab ") || log.Contains("Material "))
            return ::testing::AssertionFailure() << what << " reads with complaints: " << log.All();
        // A burst or a rate, on the root or a child: an effect that shows something.
        bool emits = false;
        for (auto* p : t->GetComponentsInChildren<engine::ParticleSystem>(true))
            emits = emits || p->emission.rateOverTime > 0.0f || !p->emission.bursts.empty();
        if (!emits) return ::testing::AssertionFailure() << what << " never emits a particle";
        engine::Object::Destroy(t->gameObject());
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult SpawnsIto(const std::string& name) {
        engine::LogCapture log;
        return Spawns(GameManager::PlayITOEffect(name, parent_, 0.0f), "effect \"" + name + "\"", log);
    }

    static ::testing::AssertionResult Instantiates(const std::string& path, bool line) {
        engine::LogCapture log;
        const engine::Ref<engine::GameObject> prefab = engine::Resources::LoadPrefab(path);
        if (!prefab) return ::testing::AssertionFailure() << "\"" << path << "\" does not resolve";
        engine::GameObject* go = engine::Instantiate(prefab, nullptr);
        if (!line) return Spawns(go->transform(), "\"" + path + "\"", log);
        auto* lr = go->GetComponent<engine::LineRenderer>();
        if (!lr) return ::testing::AssertionFailure() << "\"" << path << "\" has no line renderer";
        if (!lr->useWorldSpace) return ::testing::AssertionFailure() << "\"" << path << "\" is not in world space";
        if (lr->positionCount() != 0) return ::testing::AssertionFailure() << "\"" << path << "\" starts with points";
        if (lr->startWidth <= 0.0f || lr->startColor.a <= 0.0f)
            return ::testing::AssertionFailure() << "\"" << path << "\" draws nothing";
        engine::Object::Destroy(go);
        return ::testing::AssertionSuccess();
    }

    // No system loops, and the last particle is gone before the effect is
    // removed after `life` seconds.
    static ::testing::AssertionResult EndsWithin(engine::Transform* t, float life) {
        for (auto* ps : t->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            const std::string& name = ps->gameObject()->name;
            if (ps->main.loop) return ::testing::AssertionFailure() << name << " loops";
            float lastEmit = ps->emission.rateOverTime > 0.0f ? ps->main.duration : 0.0f;
            for (const auto& b : ps->emission.bursts) lastEmit = std::max(lastEmit, b.time);
            const float end =
                ps->main.startDelay + lastEmit + std::max(ps->main.startLifetime, ps->main.startLifetimeMax);
            if (end >= life) return ::testing::AssertionFailure() << name << " still shows at " << end << " s";
        }
        return ::testing::AssertionSuccess();
    }

    engine::Transform* parent_ = nullptr;
};

TEST_F(ShippedEffectsTest, EveryVehicleRowsEffectsResolve) {
    const auto& rows = MotorcycleTemplate::Lis();
    ASSERT_FALSE(rows.empty());
    for (const auto& m : rows) {
        SCOPED_TRACE("MotorcycleTemplate " + m->key);
        ASSERT_FALSE(m->accelerateEffect.empty());
        EXPECT_TRUE(SpawnsIto(m->accelerateEffect));
        if (m->capacity == MotorCapacity::acc) {
            EXPECT_TRUE(SpawnsIto(m->accelerateEffect + "_acc"));
        }
        if (!m->tireTrace.empty()) {
            EXPECT_TRUE(Instantiates(m->tireTrace, true));
        }
        if (!m->trailEffect.empty()) {
            EXPECT_TRUE(Instantiates(m->trailEffect, false));
        }
        // A sprint flame waits for the sprint: it must not flare up when the vehicle is built.
        engine::Transform* t = GameManager::PlayITOEffect(m->accelerateEffect, parent_, 0.0f);
        ASSERT_TRUE(t);
        for (auto* ps : t->GetComponentsInChildren<engine::ParticleSystem>(true)) EXPECT_FALSE(ps->main.playOnAwake);
        engine::Object::Destroy(t->gameObject());
    }
    engine_->Step();
}

TEST_F(ShippedEffectsTest, EveryThemesTireEffectResolves) {
    const auto& themes = ThemeTemplate::Lis();
    ASSERT_FALSE(themes.empty());
    for (const auto& theme : themes) {
        SCOPED_TRACE("ThemeTemplate " + theme->key);
        EXPECT_TRUE(SpawnsIto(theme->defaultTireEffect));
    }
    engine_->Step();
}

TEST_F(ShippedEffectsTest, EveryWeaponsHitEffectResolvesAndEndsBeforeItIsRemoved) {
    const auto& weapons = WeaponTemplate::Lis();
    ASSERT_FALSE(weapons.empty());
    for (const auto& w : weapons) {
        SCOPED_TRACE("WeaponTemplate " + w->key);
        ASSERT_FALSE(w->hitEffect.empty());
        EXPECT_TRUE(SpawnsIto(w->hitEffect));
        // A hit spawns its effect for one second: every particle is gone by then.
        engine::Transform* t = GameManager::PlayITOEffect(w->hitEffect, parent_, 1.0f);
        ASSERT_TRUE(t);
        EXPECT_TRUE(EndsWithin(t, 1.0f));
    }
    engine_->Step();
}

TEST_F(ShippedEffectsTest, EveryWeaponsAttackEffectResolvesHangsUnderItsFirstChildAndEndsInTime) {
    const auto& weapons = WeaponTemplate::Lis();
    ASSERT_FALSE(weapons.empty());
    int withEffect = 0;
    for (const auto& w : weapons) {
        if (w->attackEffect.empty()) continue;  // bare hands swing without a trail
        SCOPED_TRACE("WeaponTemplate " + w->key);
        ++withEffect;
        EXPECT_TRUE(SpawnsIto(w->attackEffect));
        // The attack spawns it for two seconds and sizes and mirrors its first
        // child to the weapon and the target's side: all that shows hangs there.
        engine::Transform* t = GameManager::PlayITOEffect(w->attackEffect, parent_, 2.0f);
        ASSERT_TRUE(t);
        ASSERT_GT(t->childCount(), 0);
        const size_t all = t->GetComponentsInChildren<engine::ParticleSystem>(true).size();
        const size_t mirrored = t->GetChild(0)->GetComponentsInChildren<engine::ParticleSystem>(true).size();
        EXPECT_EQ(mirrored + 1, all);
        auto* root = t->GetComponent<engine::ParticleSystem>();
        ASSERT_TRUE(root);
        EXPECT_EQ(root->emission.rateOverTime, 0.0f);
        EXPECT_TRUE(root->emission.bursts.empty());
        EXPECT_TRUE(EndsWithin(t, 2.0f));
    }
    EXPECT_GT(withEffect, 0);
    engine_->Step();
}

TEST_F(ShippedEffectsTest, GunTracerPlaysAsSoonAsItIsSpawned) {
    // The tracer is flown and removed by the shot; nothing else starts it.
    engine::LogCapture log;
    engine::Transform* t = GameManager::PlayITOEffect("saoshedandao", parent_, 0.0f);
    ASSERT_TRUE(t);
    const engine::Ref<engine::Transform> ref(t);
    for (auto* ps : t->GetComponentsInChildren<engine::ParticleSystem>(true))
        EXPECT_TRUE(ps->main.playOnAwake) << ps->gameObject()->name;
    engine_->Step();
    ASSERT_TRUE(ref);
    EXPECT_TRUE(t->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(Spawns(t, "the gun tracer", log));
    engine_->Step();
}

// The effects the race spawns by fixed name.
struct NamedEffect {
    const char* name;
    bool ito;    // spawned by name under Effect/ITO/, else from its own folder
    float life;  // seconds until the game removes it; 0 when it stays until stopped
};

class NamedEffectTest : public ShippedEffectsTest, public ::testing::WithParamInterface<NamedEffect> {};

TEST_P(NamedEffectTest, SpawnsThroughTheGamesLoader) {
    const NamedEffect e = GetParam();
    engine::LogCapture log;
    engine::Transform* t = e.ito ? GameManager::PlayITOEffect(e.name, parent_, 0.0f)
                                 : GameManager::PlayEffect(e.name, parent_);
    if (e.life > 0.0f && t) {
        EXPECT_TRUE(EndsWithin(t, e.life));
    }
    EXPECT_TRUE(Spawns(t, e.name, log));
    engine_->Step();
}

INSTANTIATE_TEST_SUITE_P(
    Race, NamedEffectTest,
    ::testing::Values(NamedEffect{"wudi", true, 0.0f}, NamedEffect{"shieldrotating", true, 0.0f},
                      NamedEffect{"shieldbroken", true, 2.0f}, NamedEffect{"SmokeDarkSoftTrail", true, 0.0f},
                      NamedEffect{"pengzhuang01", true, 0.0f}, NamedEffect{"baozha", true, 3.0f},
                      NamedEffect{"trail", true, 0.0f}, NamedEffect{"levelup", true, 2.0f},
                      NamedEffect{"tire_mud", true, 0.0f}, NamedEffect{"saoshedandao", true, 0.0f},
                      NamedEffect{"suduxian", true, 0.0f}, NamedEffect{"victory", true, 3.0f},
                      NamedEffect{"Explode", false, 0.0f}, NamedEffect{"RayLight", false, 0.0f}),
    [](const ::testing::TestParamInfo<NamedEffect>& info) { return std::string(info.param.name); });

}  // namespace
