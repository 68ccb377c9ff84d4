// Layout, hit-testing and mesh building of a 500-element screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Creates a UI object of the given size. The size is a size delta: once a caller spreads the
// anchors, that axis counts relative to the anchor span, which is why some callers pass 0 or
// negative numbers.
RectTransform* Rect_(const std::string& name, Transform* parent, Vector2 size) {
    auto* rt = GameObject::Create(name, parent)->ReplaceTransform<RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

// A shop-like screen: a header row, a grid of 160 cards (card, icon, price
// text) and a bar of buttons: about 500 UI objects.
struct Screen500 {
    // Initialised before the constructor body runs, since the body creates objects in it.
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    Canvas* canvas = nullptr;
    // Every image and text on the screen: 8 tabs plus 3 for each of 160 cards, 488 in all. The
    // pointers do not own the components.
    std::vector<Graphic*> graphics;

    Screen500() {
        Screen::SetResolution(1920, 1080);
        auto* go = GameObject::Create("Canvas");
        go->ReplaceTransform<RectTransform>();
        canvas = go->AddComponent<Canvas>();
        auto* scaler = go->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        // Both axes give the same ratio, 1920 / 1280 = 1080 / 720 = 1.5, so the scale does not
        // depend on which axis the scaler favours.
        scaler->referenceResolution = {1280, 720};
        go->AddComponent<GraphicRaycaster>();
        RectTransform* header = Rect_("Header", go->transform(), {0, 80});
        // Anchored along the whole top edge with the pivot on it, so the 80 units of height hang
        // downward.
        header->SetAnchors({0, 1}, {1, 1});
        header->SetPivot({0.5f, 1});
        header->gameObject()->AddComponent<HorizontalLayoutGroup>()->spacing = 8;
        for (int i = 0; i < 8; ++i) {
            RectTransform* tab = Rect_("Tab" + std::to_string(i), header, {100, 60});
            graphics.push_back(tab->gameObject()->AddComponent<Image>());
            tab->gameObject()->AddComponent<Button>();
        }
        RectTransform* grid = Rect_("Grid", go->transform(), {-40, -200});
        // Stretched over the whole canvas, less 40 in width and 200 in height.
        grid->SetAnchors({0, 0}, {1, 1});
        auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
        g->cellSize = {70, 90};
        g->spacing = {6, 6};
        for (int i = 0; i < 160; ++i) {
            RectTransform* card = Rect_("Card" + std::to_string(i), grid, {70, 90});
            graphics.push_back(card->gameObject()->AddComponent<Image>());
            card->gameObject()->AddComponent<Button>();
            RectTransform* icon = Rect_("Icon", card, {48, 48});
            graphics.push_back(icon->gameObject()->AddComponent<Image>());
            RectTransform* price = Rect_("Price", card, {0, 20});
            price->SetAnchors({0, 0}, {1, 0});
            auto* t = price->gameObject()->AddComponent<Text>();
            t->text = std::to_string(100 + i * 5);
            // Keeps the price out of hit tests, leaving 328 graphics that can be hit: tabs, cards
            // and icons.
            t->raycastTarget = false;
            graphics.push_back(t);
        }
        // One frame before any timing, so the first frame of the new objects is not measured.
        engine->Step();
    }
};

// Nothing on the screen changes between iterations, so this is the cost of a forced update of a
// settled layout. Items are counted as graphics (488), not as UI objects.
void BM_UiLayout500(benchmark::State& state) {
    Screen500 s;
    for (auto _ : state) Canvas::ForceUpdateCanvases();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.graphics.size()));
}
BENCHMARK(BM_UiLayout500)->Unit(benchmark::kMicrosecond);

// Sweeps a point along the middle of the screen in steps of 37 pixels: 37, 74 and so on to 1924,
// then back to 0. The varying x keeps the test from hitting the same elements each time, and the
// hit list is reused between calls.
void BM_UiRaycast500(benchmark::State& state) {
    Screen500 s;
    std::vector<RaycastResult> hits;
    float x = 0;
    for (auto _ : state) {
        x = x > 1900 ? 0 : x + 37;
        EventSystem::current()->RaycastAll(Vector2(x, 540), hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_UiRaycast500)->Unit(benchmark::kMicrosecond);

// Even frames press and odd frames release, so a tap takes two iterations. The point moves 30
// pixels each frame, from 200 to 1670, so a release lands 30 pixels right of its press.
void BM_UiFrameWithTouch500(benchmark::State& state) {
    Screen500 s;
    int frame = 0;
    for (auto _ : state) {
        const Vector2 p(200.0f + (frame % 50) * 30.0f, 500.0f);
        EventSystem::current()->InjectTouch(0, p, frame % 2 ? PointerPhase::Ended : PointerPhase::Began);
        s.engine->Step();
        ++frame;
    }
}
BENCHMARK(BM_UiFrameWithTouch500)->Unit(benchmark::kMicrosecond);

// Builds each graphic's mesh directly, with no engine step. The vertex sum gives the results a
// use, so the work cannot be optimised away.
void BM_UiCanvasMeshes500(benchmark::State& state) {
    Screen500 s;
    size_t verts = 0;
    for (auto _ : state)
        for (Graphic* g : s.graphics) verts += g->GenerateCanvasMesh().vertices.size();
    benchmark::DoNotOptimize(verts);
}
BENCHMARK(BM_UiCanvasMeshes500)->Unit(benchmark::kMicrosecond);

}  // namespace
