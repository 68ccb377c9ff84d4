/*
 * Gives a test its own engine on a 1280 x 720 screen, with assets read from the UI test data, and
 * puts the shared screen and asset settings back afterwards. The builders then make canvases,
 * rectangles and images; the pointers they return are not for the test to delete. A derived
 * fixture that overrides SetUp has to call this one first, since the engine exists only from then
 * until TearDown.
 */
#pragma once
// A fresh engine with a known screen for every UI test, and small builders.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/AssetPaths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistration.h"

namespace uitest {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        engine::Screen::Reset();
        engine::Screen::SetResolution(1280, 720);
        // Saved before they are replaced. The roots are static and would otherwise leak into later
        // tests in the same program.
        savedRoots_ = engine::AssetPaths::Roots();
        engine::AssetPaths::SetRoots({std::string(MOTO_TEST_SOURCE_DIR) + "/tests/engine/ui/data"});
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f});
    }
    void TearDown() override {
        // The engine goes first, while the screen and roots are still those it ran with.
        engine_.reset();
        engine::AssetPaths::SetRoots(savedRoots_);
        engine::Screen::Reset();
    }

    // A screen-space overlay canvas with a raycaster.
    engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int order = 0) {
        auto* go = engine::GameObject::Create(name);
        // Swapped in before the canvas is added, so that the canvas's transform is a
        // RectTransform; tests cast it to one.
        go->ReplaceTransform<engine::RectTransform>();
        auto* c = go->AddComponent<engine::Canvas>();
        c->sortingOrder = order;
        go->AddComponent<engine::GraphicRaycaster>();
        return c;
    }
    // A rectangle under `parent` with fixed anchors at the parent's centre.
    static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                           engine::Vector2 size = {100, 100}, engine::Vector2 pos = {0, 0}) {
        auto* go = engine::GameObject::Create(name, parent);
        auto* rt = go->ReplaceTransform<engine::RectTransform>();
        // With both anchors in one point sizeDelta is the size itself, and the position is counted
        // from the parent's centre.
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    static engine::Image* MakeImage(const std::string& name, engine::Transform* parent,
                                    engine::Vector2 size = {100, 100}, engine::Vector2 pos = {0, 0}) {
        return MakeRect(name, parent, size, pos)->gameObject()->AddComponent<engine::Image>();
    }
    // Hits under a screen point, top-most first, as names.
    static std::string TopHit(engine::Vector2 p) {
        std::vector<engine::RaycastResult> hits;
        engine::EventSystem::current()->RaycastAll(p, hits);
        return hits.empty() ? std::string("<none>") : hits.front().gameObject->name;
    }

    // Valid between SetUp and TearDown; outside them there is no engine to refer to.
    engine::Engine& engine() { return *engine_; }

private:
    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::filesystem::path> savedRoots_;
};

}  // namespace uitest
