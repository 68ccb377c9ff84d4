/*
 * Covers small framework parts that share little: component registration and copying, MD5 digests
 * and the spring motion of a vector grid. The component and grid tests run on the engine from
 * FrameworkFixture, while the digest test needs no fixture.
 */
#include <thread>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "framework/CryptUtils.h"
#include "framework/VectorGrid.h"
#include "tests/game/framework/FrameworkFixture.h"
#include "tests/game/framework/UiTestTypes.h"

namespace {

class FrameworkPieces : public FrameworkFixture {};

TEST_F(FrameworkPieces, EveryComponentIsRegisteredOnceAndCopiesWithInstantiate) {
    RegisterUiTypesForTests();
    RegisterFrameworkComponents();  // again: no harm
    const std::vector<std::string> names = {
        "Sound2D",          "LoadingSceneFade", "LoadingBlankScene",          "ParticleSystemTarget",
        "PopupPanel",       "CustomButton",     "UGUIEvent",                  "ScrollRectDrag",
        "ScreenAdapter",    "WaittingDialog",   "CanvasScalerAdjust",         "StateMachineBehaviour4DotX",
        "Oruk.SpringSkeleton", "Oruk.SpringBone", "Oruk.SpringCollider",      "VectorGrid",
        "VectorGridForce",
    };
    auto& registry = engine::ComponentRegistry::Instance();
    engine::GameObject* original = engine::GameObject::Create("original");
    original->SetActive(false);  // copies only, no creation steps
    for (const std::string& name : names) {
        // The registration check is fatal because the next line creates a component from the same
        // name.
        ASSERT_TRUE(registry.IsRegistered(name)) << name;
        original->AddComponent(registry.Create(name));
    }
    engine::GameObject* copy = engine::Instantiate(original, nullptr);
    ASSERT_NE(copy, nullptr);
    // The copy must have as many components as the original; a type that Instantiate failed to
    // copy would lower the count.
    EXPECT_EQ(copy->components().size(), original->components().size());
}

TEST(CryptUtilsTest, DigestsDirectlyAndOnAWorkerThread) {
    EXPECT_EQ(CryptUtils::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The digest is computed off this thread, so result is read only once isDone reports true; the
    // loop yields meanwhile.
    CryptUtils::MD5Thread worker("abc");
    while (!worker.isDone()) std::this_thread::yield();
    EXPECT_EQ(worker.result(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(FrameworkPieces, VectorGridIsPushedAndRelaxesBack) {
    auto* grid = engine::GameObject::Create("grid")->AddComponent<VectorGrid>();
    ASSERT_EQ(grid->points.size(), 16u * 9u);
    auto* force = engine::GameObject::Create("push")->AddComponent<VectorGridForce>();
    force->strength = 50.0f;
    force->transform()->SetPosition(engine::Vector3(7.5f, 4.0f, 0.0f));
    engine_->RunSeconds(0.2f);
    float moved = 0.0f;
    // The largest distance from rest is enough here, as a push need not reach all 144 points.
    for (const auto& p : grid->points) moved = std::max(moved, (p.position - p.rest).magnitude());
    EXPECT_GT(moved, 0.01f);
    // Destroying the whole object removes the force, so the points can return; after five
    // simulated seconds each must be within 0.01 of its rest position.
    engine::Object::Destroy(force->gameObject());
    engine_->RunSeconds(5.0f);
    for (const auto& p : grid->points) EXPECT_LT((p.position - p.rest).magnitude(), 0.01f);
}

}  // namespace
