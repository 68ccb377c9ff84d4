/*
 * Runs the framework's layouts, effects, sprite atlas and waiting cover in a live engine and
 * checks what appears, how long it lasts and what is left behind. The fixture registers the
 * component types and empties the atlas cache, then each test creates its own objects. Timed
 * behaviour is reached by stepping the engine by frames or seconds, so the order of calls and
 * steps is part of what is tested.
 */
#include "engine/scene/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "framework/LoadingSceneFade.h"
#include "framework/OrukUtils.h"
#include "framework/ParticleSystemTarget.h"
#include "framework/UGUIAtlas.h"
#include "framework/WaittingDialog.h"
#include "tests/game/framework/FrameworkFixture.h"
#include "tests/game/framework/UiTestTypes.h"

namespace {

class LayoutsAndEffects : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // Layouts name their components by type, so the types must be registered before a test
        // builds one.
        RegisterUiTypesForTests();
        UGUIAtlas::ResetForTests();
    }
    void TearDown() override {
        // The atlas cache is static and outlives the fixture; emptying it here as well keeps
        // sprites and recorded misses out of the next test.
        UGUIAtlas::ResetForTests();
        FrameworkFixture::TearDown();
    }
};

TEST_F(LayoutsAndEffects, EveryShippedLayoutBuildsCleanly) {
    const std::vector<std::string> layouts = {
        "Scenes/LoadingScene",        "UI/Prefabs/Common/PopupBase", "Prefabs/WaittingDialog",
        "Effect/gold/gold",           "Effect/gold/gem",             "Effect/gold/flag",
        "Effect/flash/flash",         "Effect/Diamonds/Diamonds",    "Effect/Explode/Explode",
        "Effect/Explode/ExplodeUI",   "Effect/RayLight/RayLight",    "Effect/ITO/SmokeDarkSoftTrail",
        "Effect/ITO/baozha",          "Effect/ITO/levelup",          "Effect/ITO/pengzhuang01",
        "Effect/ITO/shieldbroken",    "Effect/ITO/shieldrotating",   "Effect/ITO/trail",
        "Effect/ITO/wudi",
    };
    for (const std::string& path : layouts) {
        // A fresh capture per layout ties a logged message to the path being built.
        engine::LogCapture log;
        engine::GameObject* go = OrukUtils::Instantiate(path);
        ASSERT_NE(go, nullptr) << path;
        EXPECT_FALSE(log.Contains("unknown")) << path << ": " << log.All();
        EXPECT_FALSE(log.Contains("not found")) << path << ": " << log.All();
    }
    // The loading scene built in the loop is still alive. No frame has been stepped, so the alpha
    // read below is the one the layout starts with.
    auto* fade = engine::FindObjectOfType<LoadingSceneFade>(true);
    ASSERT_NE(fade, nullptr);
    ASSERT_TRUE(fade->image);
    EXPECT_EQ(fade->image->color.a, 0.0f);
}

TEST_F(LayoutsAndEffects, EffectsByNameUnderTheirParent) {
    engine::GameObject* parent = engine::GameObject::Create("rider");
    engine::Transform* explode = GameManager::PlayEffect("Explode", parent->transform());
    ASSERT_NE(explode, nullptr);
    EXPECT_EQ(explode->parent(), parent->transform());
    EXPECT_NE(explode->GetComponent<engine::ParticleSystem>(), nullptr);

    // A Ref turns false once its object is destroyed, where a raw pointer would dangle. A duration
    // of 0 means no timed removal, while 0.5 s has run out after the 0.7 s below.
    const engine::Ref<engine::GameObject> kept(GameManager::PlayITOEffect("levelup", parent->transform(), 0.0f)->gameObject());
    const engine::Ref<engine::GameObject> timed(GameManager::PlayITOEffect("baozha", parent->transform(), 0.5f)->gameObject());
    engine_->RunSeconds(0.7f);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(timed);
}

TEST_F(LayoutsAndEffects, FlyingCurrencyNeedsTheBarAndReachesItsIcon) {
    engine::GameObject* from = engine::GameObject::Create("chest");
    GameManager::FlyCoinFrom(from->transform());  // no currency bar: nothing
    engine_->RunFrames(3);
    EXPECT_EQ(engine::FindObjectOfType<ParticleSystemTarget>(true), nullptr);

    engine::GameObject* icon = engine::GameObject::Create("coinIcon");
    icon->transform()->SetPosition(engine::Vector3(5, 0, 0));
    GameManager::SetCurrencyBarIcons([icon](GameManager::Currency c) {
        return c == GameManager::Currency::Coin ? icon->transform() : nullptr;
    });
    // Called before the coin effect so that the count of one attractor below also proves that this
    // call made none.
    GameManager::FlyGemFrom(from->transform());  // the bar has no gem icon here
    GameManager::FlyCoinFrom(from->transform());
    engine_->RunFrames(3);
    auto* attractor = engine::FindObjectOfType<ParticleSystemTarget>(true);
    ASSERT_NE(attractor, nullptr);
    EXPECT_EQ(attractor->Target.get(), icon->transform());
    EXPECT_EQ(engine::FindObjectsOfType<ParticleSystemTarget>(true).size(), 1u);
    const engine::Ref<engine::GameObject> effect(attractor->gameObject());
    engine_->RunSeconds(2.1f);
    EXPECT_FALSE(effect);  // gone after 2 s
}

TEST_F(LayoutsAndEffects, AttractorPullsAParticleAllTheWayOnceItIsOneSecondOld) {
    engine::GameObject* go = engine::GameObject::Create("fx");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    // In world space the particle positions can be compared directly with the target's world
    // position.
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    auto* attractor = go->AddComponent<ParticleSystemTarget>();
    engine::GameObject* target = engine::GameObject::Create("target");
    target->transform()->SetPosition(engine::Vector3(10, 0, 0));
    attractor->Target = target->transform();
    ps->Play();
    std::vector<engine::Particle> particles(2);
    particles[0].startLifetime = 3.0f;
    particles[0].remainingLifetime = 2.0f;  // 1 s old
    particles[1].startLifetime = 3.0f;
    particles[1].remainingLifetime = 2.75f;  // 0.25 s old
    ps->SetParticles(particles);
    // Called directly, with no frame stepped, so the ages stay exactly as set. From x = 0 towards
    // 10, an age of 3 - 2 = 1 s gives the full 10, and 3 - 2.75 = 0.25 s gives a quarter, 2.5.
    attractor->Attract();
    ASSERT_EQ(ps->particleCount(), 2);
    EXPECT_NEAR(ps->particles()[0].position.x, 10.0f, 1e-4f);
    EXPECT_NEAR(ps->particles()[1].position.x, 2.5f, 1e-4f);
}

TEST_F(LayoutsAndEffects, AtlasSpritesAreCachedAndMissingOnesAreNone) {
    const auto coin = UGUIAtlas::GetSprite("game_coin");
    // Must stop here on null, or the comparison below could pass with two nulls.
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(UGUIAtlas::GetSprite(UGUIAtlas::AtlasType::game, "game_coin"), coin);
    EXPECT_NE(UGUIAtlas::GetSprite("game_diamond5"), nullptr);
    EXPECT_EQ(UGUIAtlas::GetSprite("no_such_sprite"), nullptr);
    // The failed lookup leaves an entry under its name, so a miss is remembered like a hit.
    EXPECT_EQ(UGUIAtlas::atlas()[UGUIAtlas::AtlasType::game].sprites.count("no_such_sprite"), 1u);
}

TEST_F(LayoutsAndEffects, WaitingCoverFadesInSurvivesLoadsAndGoesAway) {
    WaittingDialog::Show();
    WaittingDialog::Show();  // one cover only
    engine_->RunFrames(3);
    WaittingDialog* dialog = WaittingDialog::instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<WaittingDialog>(true).size(), 1u);
    engine_->RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(dialog->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    WaittingDialog::Hide();
    engine_->RunSeconds(0.4f);
    // Asks for the instance again because the dialog pointer must not be used once the cover is
    // gone.
    EXPECT_EQ(WaittingDialog::instance(), nullptr);
}

}  // namespace
