// Costs of freeing many objects at once and of frames that carry many
// scripts which have not started yet.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace {

class Counter : public engine::MonoBehaviour {
public:
    int frames = 0;
    void Update() override { ++frames; }
};

// 10,000 objects destroyed in one frame: as separate roots (range 0) or as
// the children of one parent that is destroyed (range 1).
void BM_Free10000ObjectsInOneFrame(benchmark::State& state) {
    const bool underOneParent = state.range(0) == 1;
    constexpr int kCount = 10000;
    engine::Engine engine;
    std::vector<engine::GameObject*> objects;
    objects.reserve(kCount);
    for (auto _ : state) {
        state.PauseTiming();
        objects.clear();
        engine::GameObject* parent = underOneParent ? engine::GameObject::Create("parent") : nullptr;
        engine::Transform* parentTransform = parent ? parent->transform() : nullptr;
        for (int i = 0; i < kCount; ++i) {
            engine::GameObject* go = engine::GameObject::Create("temp", parentTransform);
            go->AddComponent<Counter>();
            objects.push_back(go);
        }
        engine.Step();
        state.ResumeTiming();
        if (parent) {
            engine::Object::Destroy(parent);
        } else {
            for (engine::GameObject* go : objects) engine::Object::Destroy(go);
        }
        engine.Step();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Free10000ObjectsInOneFrame)->Arg(0)->Arg(1)->ArgName("underOneParent")->Unit(benchmark::kMillisecond);

// One frame with a few running scripts next to 10,000 that are disabled and
// so have not started.
void BM_FrameWith10000UnstartedBehaviours(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < 100; ++i) engine::GameObject::Create("running")->AddComponent<Counter>();
    for (int i = 0; i < 10000; ++i) {
        auto* c = engine::GameObject::Create("waiting")->AddComponent<Counter>();
        c->SetEnabled(false);
    }
    engine.Step();
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10000UnstartedBehaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
