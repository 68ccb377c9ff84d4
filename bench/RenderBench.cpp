/*
 * Times the drawing of one fixed scene on a render device. Setup opens the device, creates camera,
 * sun, props and HUD as ordinary engine objects, and steps the engine once. After that the timed
 * loop calls only the device, so object creation and engine frames stay out of the figure. The
 * draw call count is reported beside the time.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/graphics/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistration.h"

namespace {
using namespace engine;

// A race-like frame: 200 meshes of mixed primitives and materials under a
// shadow-casting sun, and a 100-element HUD (80 panels, 20 labels), drawn
// into a hidden 360 x 640 window. Each iteration renders and waits for the
// GPU, so the time is the whole frame.
void BM_RenderFrame(benchmark::State& state) {
    RegisterRenderComponents();
    RegisterUiComponents();
    // Declared before the device, so on return the device handle is destroyed first and the engine
    // after it.
    Engine engine;
    RenderDeviceOptions o;
    o.width = 360;
    o.height = 640;
    o.hidden = true;
    o.vsync = false;
    o.allowOffscreen = true;
    std::string why;
    auto device = RenderDevice::Create(o, &why);
    // Returning here keeps the null device from being used; the run is reported as skipped, with
    // the reason from Create.
    if (!device) {
        state.SkipWithError(("no OpenGL context: " + why).c_str());
        return;
    }
    auto* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 6, -12});
    camGo->transform()->LookAt(Vector3(0, 0, 20));
    camGo->AddComponent<Camera>();
    auto* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>()->shadows = LightShadows::Hard;
    const char* kinds[] = {"box", "sphere", "cylinder", "capsule", "cone"};
    std::shared_ptr<Material> materials[4];
    // Red rises 0.3, 0.5, 0.7, 0.9 over the four. The last one is half transparent, so a quarter
    // of the props (50) are blended.
    for (int i = 0; i < 4; ++i) {
        materials[i] = std::make_shared<Material>(i == 3 ? "Unlit/Transparent" : "Standard");
        materials[i]->color = Color(0.3f + 0.2f * static_cast<float>(i), 0.5f, 0.8f, i == 3 ? 0.5f : 1.0f);
    }
    // Ten props to a row, 20 rows: x runs from -10 to 8 and z from 0 to 57. As 5 shapes and 4
    // materials share no factor, all 20 pairings occur, ten times each.
    for (int i = 0; i < 200; ++i) {
        auto* go = GameObject::Create("prop");
        go->transform()->SetPosition({static_cast<float>(i % 10 - 5) * 2.0f, 0.5f, static_cast<float>(i / 10) * 3.0f});
        go->AddComponent<MeshFilter>()->SetMesh(Mesh::PrimitiveByName(kinds[i % 5]));
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(materials[i % 4]);
    }
    auto* canvasGo = GameObject::Create("HUD");
    canvasGo->ReplaceTransform<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    for (int i = 0; i < 100; ++i) {
        auto* go = GameObject::Create("element", canvasGo->transform());
        auto* rt = go->ReplaceTransform<RectTransform>();
        rt->SetSizeDelta({60, 26});
        // Steps of 64 and 28 leave gaps of 4 and 2 between the 60 x 26 elements, so none overlap.
        rt->SetAnchoredPosition({static_cast<float>(i % 5 - 2) * 64.0f, static_cast<float>(i / 5 - 10) * 28.0f});
        if (i % 5 == 4) {
            auto* t = go->AddComponent<Text>();
            t->text = "1234";
            t->fontSize = 16;
            t->color = Color::white();
        } else {
            go->AddComponent<Image>()->color = Color(1, 1, 1, 0.6f);
        }
    }
    engine.Step();
    // MOTO_BENCH_SHOT=file.png keeps a picture of the benchmark frame.
    if (const char* shot = std::getenv("MOTO_BENCH_SHOT")) {
        device->Render();
        device->SaveScreenshot(shot);
    }
    for (auto _ : state) {
        device->Render();
        device->Finish();
    }
    state.counters["draw_calls"] = device->renderer().stats().drawCalls;
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

}  // namespace
