/*
 * Gives animation tests a running engine with one object, plus clips and controllers built in
 * memory from JSON. SetUp runs before each test and creates the engine ahead of the object. From
 * there a test can pass clips to Controller, hand the result to Use, step the engine and read the
 * outcome with X.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace animation_test {

// A clip moving the root's local x from `from` to `to` over `seconds`.
inline std::shared_ptr<engine::AnimationClip> SlideClip(float from, float to, float seconds = 1.0f,
                                                        const char* wrap = "Loop", const char* path = "") {
    const engine::Json doc = {{"name", "slide"},
                              {"wrapMode", wrap},
                              {"curves",
                               {{{"path", path},
                                 {"property", "position"},
                                 {"keys", {{0.0f, from, 0.0f, 0.0f}, {seconds, to, 0.0f, 0.0f}}}}}}};
    return engine::AnimationClip::FromJson(doc, "slide");
}

struct AnimatorFixture : ::testing::Test {
    std::unique_ptr<engine::Engine> engine;
    // Plain pointers that the fixture does not delete; animator stays null until a test calls Use.
    engine::GameObject* go = nullptr;
    engine::Animator* animator = nullptr;

    void SetUp() override {
        engine::RegisterAnimationComponents();
        engine::Time::Reset();
        engine::EngineOptions o;
        // A frame lasts 0.1 s, so ten of them play a default SlideClip once.
        o.frameDelta = 0.1f;
        engine = std::make_unique<engine::Engine>(o);
        go = engine::GameObject::Create("Rider");
    }
    void TearDown() override {
        engine.reset();
        engine::Time::Reset();
    }

    // A controller from JSON whose states get the given clips by state name.
    std::shared_ptr<engine::AnimatorController> Controller(
        const std::string& json, const std::map<std::string, std::shared_ptr<engine::AnimationClip>>& clips) {
        auto c = engine::AnimatorController::FromJson(engine::Json::parse(json), "test");
        EXPECT_TRUE(c);
        for (auto& layer : c->layers)
            for (auto& s : layer.states)
                if (auto it = clips.find(s.name); it != clips.end()) {
                    // States are matched by name in every layer, and a state missing from the map
                    // is left as the JSON made it. The loop flag follows the clip, so the wrap
                    // mode given to SlideClip decides it.
                    s.motion.clip = it->second;
                    s.loop = it->second->isLooping();
                }
        return c;
    }
    void Use(const std::shared_ptr<engine::AnimatorController>& c) {
        animator = go->AddComponent<engine::Animator>();
        animator->SetController(c);
    }
    float X() const { return go->transform()->localPosition().x; }
};

}  // namespace animation_test
