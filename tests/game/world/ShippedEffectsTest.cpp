// Every effect the shipped data or the race names is found by the loader that
// spawns it and is a particle effect (or, for skid marks, a line): the sprint
// flames of each vehicle row, its wheel trail and skid mark, each theme's tire
// dust, each weapon's hit, and the fixed effects of combat, shields and pickups.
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
        for (auto* ps : t->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            EXPECT_FALSE(ps->main.loop) << ps->gameObject()->name;
            EXPECT_LT(ps->main.startDelay + std::max(ps->main.startLifetime, ps->main.startLifetimeMax), 1.0f)
                << ps->gameObject()->name;
        }
    }
    engine_->Step();
}

// The effects the race spawns by fixed name.
struct NamedEffect {
    const char* name;
    bool ito;  // spawned by name under Effect/ITO/, else from its own folder
};

class NamedEffectTest : public ShippedEffectsTest, public ::testing::WithParamInterface<NamedEffect> {};

TEST_P(NamedEffectTest, SpawnsThroughTheGamesLoader) {
    const NamedEffect e = GetParam();
    engine::LogCapture log;
    engine::Transform* t = e.ito ? GameManager::PlayITOEffect(e.name, parent_, 0.0f)
                                 : GameManager::PlayEffect(e.name, parent_);
    EXPECT_TRUE(Spawns(t, e.name, log));
    engine_->Step();
}

INSTANTIATE_TEST_SUITE_P(
    Race, NamedEffectTest,
    ::testing::Values(NamedEffect{"wudi", true}, NamedEffect{"shieldrotating", true},
                      NamedEffect{"shieldbroken", true}, NamedEffect{"SmokeDarkSoftTrail", true},
                      NamedEffect{"pengzhuang01", true}, NamedEffect{"baozha", true}, NamedEffect{"trail", true},
                      NamedEffect{"levelup", true}, NamedEffect{"tire_mud", true}, NamedEffect{"Explode", false},
                      NamedEffect{"RayLight", false}),
    [](const ::testing::TestParamInfo<NamedEffect>& info) { return std::string(info.param.name); });

}  // namespace
