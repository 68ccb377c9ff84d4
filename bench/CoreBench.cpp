// Frame cost of the core loop with many updating scripts.
#include <benchmark/benchmark.h>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace {

// The smallest useful script: one multiply and add per Update, so the frame time is mostly the
// engine's own cost of calling it.
class Spinner : public engine::MonoBehaviour {
public:
    float angle = 0.0f;
    void Update() override { angle += engine::Time::deltaTime() * 90.0f; }
};

void BM_FrameWith10000UpdatingComponents(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    // The first frame with the new components runs before timing starts.
    engine.Step();
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10000UpdatingComponents)->Unit(benchmark::kMicrosecond);

// Each pass creates a thousand objects, destroys them and steps one frame, all inside the timing,
// so the frame that follows the destruction is counted too.
void BM_CreateAndDestroy1000Objects(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            auto* go = engine::GameObject::Create("temp");
            go->AddComponent<Spinner>();
            engine::Object::Destroy(go);
        }
        engine.Step();
    }
}
BENCHMARK(BM_CreateAndDestroy1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
