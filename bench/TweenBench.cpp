/*
 * Measures what a steady load of tweens costs, first in the tween manager alone and then in a full
 * engine step. Both benchmarks build the same scene, whose tweens loop without end, so the load
 * does not shrink however many iterations run. The live tween count is reported with each time,
 * which shows whether the load held.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {
using namespace engine;
using namespace engine::tween;

// A busy screen: 1,000 endless tweens of the kinds the game runs at once
// (UI fades, moving and pulsing objects, a few sequences).
struct BusyScene {
    Engine engine{EngineOptions{1.0f / 60.0f}};
    // The tween lambdas keep references to these elements, so the vector must not be resized once
    // they exist.
    std::vector<float> values = std::vector<float>(400, 0.0f);

    BusyScene() {
        for (float& v : values)
            To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.7f).SetLoops(-1, LoopType::Yoyo);
        for (int i = 0; i < 300; ++i) {
            Transform* t = GameObject::Create("mover")->transform();
            DOLocalMove(t, Vector3(static_cast<float>(i), 2.0f, 0.0f), 1.3f).SetLoops(-1, LoopType::Yoyo);
        }
        for (int i = 0; i < 200; ++i) {
            Transform* t = GameObject::Create("pulse")->transform();
            DOScale(t, 1.2f, 0.4f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
        }
        // The rotation runs beside the move, so one round lasts 0.5 + 0.2 = 0.7 seconds. These 100
        // sequences bring the total to 400 + 300 + 200 + 100.
        for (int i = 0; i < 100; ++i) {
            Transform* t = GameObject::Create("seq")->transform();
            Sequence()
                .Append(DOLocalMoveY(t, 1.0f, 0.5f))
                .Join(DOLocalRotate(t, Vector3(0, 90, 0), 0.5f))
                .AppendInterval(0.2f)
                .AppendCallback([] {})
                .SetLoops(-1);
        }
        engine.Step();
    }
};

void BM_TweenFrame1000Live(benchmark::State& state) {
    BusyScene scene;
    // Fetched after the scene, which holds the engine, has been built.
    TweenManager* manager = TweenManager::Current();
    for (auto _ : state) manager->Update();
    state.counters["tweens"] = ActiveTweenCount();
}
BENCHMARK(BM_TweenFrame1000Live);

// The same inside whole engine frames (time, hooks and the rest of the loop).
void BM_EngineFrameWith1000Tweens(benchmark::State& state) {
    BusyScene scene;
    for (auto _ : state) scene.engine.Step();
    state.counters["tweens"] = ActiveTweenCount();
}
BENCHMARK(BM_EngineFrameWith1000Tweens);

}  // namespace
