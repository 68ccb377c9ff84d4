// Processor time per frame of animated skinned riders, headless: the
// animator samples and blends, then each figure's skin is posed.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/model/ModelFormats.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"

namespace {

// Thirty figures are built and one frame is stepped outside the clock. Each timed pass then steps
// the engine once and asks every skin for its posed vertices, so the time covers a whole frame
// plus the vertex work on the processor.
void BM_Pose30AnimatedSkinnedRiders(benchmark::State& state) {
    engine::RegisterModelFormats();
    engine::Engine engine;
    auto prefab = engine::PrefabLibrary::Load("Models/Test/Figure");
    auto controller = engine::Resources::Load<engine::AnimatorController>("Models/Test/Figure");
    // Both loads are checked before any figure is built. SkipWithError marks the run as failed,
    // and the return leaves before the timed loop.
    if (!prefab || !controller) {
        state.SkipWithError("the test figure is missing");
        return;
    }
    std::vector<engine::SkinnedMeshRenderer*> skins;
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* rider = engine::Instantiate(prefab.get());
        // Six columns and five rows, one unit apart: i = 8 stands at x = 8 % 6 = 2, z = 8 / 6 = 1.
        rider->transform()->SetPosition(engine::Vector3(static_cast<float>(i % 6), 0, static_cast<float>(i / 6)));
        auto* animator = rider->AddComponent<engine::Animator>();
        animator->SetController(controller);
        // Even riders get Waving true and odd ones false, fifteen of each, so the figures do not
        // all share one controller state.
        animator->SetBool("Waving", i % 2 == 0);
        skins.push_back(rider->GetComponentInChildren<engine::SkinnedMeshRenderer>());
    }
    // The first frame after the figures are created is left out of the timing.
    engine.Step();
    size_t vertices = 0;
    for (auto _ : state) {
        engine.Step();
        // Adding up the sizes gives DoNotOptimize a value that depends on every PosedVertices
        // call.
        for (const auto* skin : skins) vertices += skin->PosedVertices().size();
        benchmark::DoNotOptimize(vertices);
    }
    // Thirty items per pass, so the reported rate is riders per second, not frames.
    state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_Pose30AnimatedSkinnedRiders)->Unit(benchmark::kMicrosecond);

// The part the window needs each frame: animation plus skin matrices.
void BM_Animate30RidersForTheGraphicsCard(benchmark::State& state) {
    engine::RegisterModelFormats();
    engine::Engine engine;
    auto prefab = engine::PrefabLibrary::Load("Models/Test/Figure");
    auto controller = engine::Resources::Load<engine::AnimatorController>("Models/Test/Figure");
    if (!prefab || !controller) {
        state.SkipWithError("the test figure is missing");
        return;
    }
    std::vector<engine::SkinnedMeshRenderer*> skins;
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* rider = engine::Instantiate(prefab.get());
        // These riders keep the prefab's own position and leave the controller's parameters alone.
        rider->AddComponent<engine::Animator>()->SetController(controller);
        skins.push_back(rider->GetComponentInChildren<engine::SkinnedMeshRenderer>());
    }
    for (auto _ : state) {
        engine.Step();
        // Only the matrices are asked for, so PosedVertices is never called in this loop.
        for (const auto* skin : skins) benchmark::DoNotOptimize(skin->SkinMatrices());
    }
    state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_Animate30RidersForTheGraphicsCard)->Unit(benchmark::kMicrosecond);

}  // namespace
