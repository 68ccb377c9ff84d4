#include <benchmark/benchmark.h>

#include "data/config/PublishSettingData.h"
#include "engine/core/Json.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/run/EngineAreas.h"
#include "world/GameWorldMap.h"
#include "world/WorldComponents.h"

namespace {
using engine::Json;

// A city track of `segments` 40 m pieces with a cone and a gem row on each.
Json Track(int segments) {
    Json segs = Json::array();
    Json elems = Json::array();
    for (int i = 0; i < segments; ++i) {
        const double z = 40.0 * i;
        segs.push_back({{"path", "MapSegments/city/road_straight"}, {"posZ", z}, {"posX", 0.0}, {"posY", 0.0},
                        {"length", 40.0}});
        elems.push_back({{"path", "Entities/MapElement/Obstacle/cone"}, {"px", 1.0}, {"pz", z + 10.0}, {"py", 0.0}});
        for (int g = 0; g < 3; ++g)
            elems.push_back(
                {{"path", "Entities/MapElement/Treasure/gem"}, {"px", -2.0}, {"py", 1.0}, {"pz", z + 20.0 + g * 2.0}});
    }
    return {{"MapSegments", segs}, {"MapElements", elems}};
}

// One frame of streaming (free, enter, road cycling, progress) with the
// player riding 0.5 m a frame; the cost must not grow with the track.
void BM_TrackStreamingFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::RegisterEngineAreas();
    RegisterWorldComponents();
    PublishSettingData::SetForTests(PublishSettingSO{});
    auto* map = engine::GameObject::Create("GameWorldMap")->AddComponent<GameWorldMap>();
    map->Serialize(Track(static_cast<int>(state.range(0))), false);
    while (!map->mapElementsLoaded()) engine.Step();
    engine::GameObject* host = engine::GameObject::Create("Host");
    map->SetHostTransform(host->transform());
    map->Play();
    float z = 0;
    for (auto _ : state) {
        z += 0.5f;
        host->transform()->SetLocalPosition({0, 0, z});
        map->LateUpdate();
        benchmark::DoNotOptimize(map->gameProgress);
    }
    PublishSettingData::ResetForTests();
}
BENCHMARK(BM_TrackStreamingFrame)->Arg(25)->Arg(100)->Arg(400)->Iterations(3000);

}  // namespace
