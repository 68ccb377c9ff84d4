/*
 * Holds the shared list of top-level tweens and steps them from an engine hook. Tweens that die
 * during a pass stay in the list until Sweep runs at its end, so the indexes of the running loop
 * stay valid.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

TweenManager::~TweenManager() {
    // The hook captures this manager, so it must not outlive it.
    if (engine_ && hookId_) engine_->RemoveHook(hookId_);
}

TweenManager* TweenManager::Current() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    TweenManager& manager = engine->Service<TweenManager>();
    if (!manager.engine_) manager.Attach(*engine);
    return &manager;
}

void TweenManager::Attach(Engine& engine) {
    engine_ = &engine;
    hookId_ = engine.AddHook(Engine::HookPoint::BeforeLateUpdate, [this] { Update(); }, "tweens");
}

bool TweenManager::Live(const Tween& tween) { return tween.IsActive() && !tween.IsNested(); }

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::Update() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    updating_ = true;
    // Only the tweens that existed when the pass began; callbacks may add more.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer: a callback may add tweens and make the vector move its storage.
        std::shared_ptr<Tween> tween = tweens_[i];
        // A callback earlier in this pass may have killed this tween or put it into a sequence.
        if (!Live(*tween)) continue;
        tween->Update(tween->isIndependentUpdate() ? unscaled : scaled);
    }
    updating_ = false;
    Sweep();
}

int TweenManager::Kill(const std::function<bool(const Tween&)>& match, bool complete) {
    // Matches are collected first because Kill runs callbacks that may change tweens_.
    std::vector<std::shared_ptr<Tween>> hits;
    for (const auto& tween : tweens_)
        if (Live(*tween) && match(*tween)) hits.push_back(tween);
    for (const auto& tween : hits) tween->Kill(complete);
    // Erasing during a pass would shift the entries under Update, which sweeps by itself when
    // done.
    if (!updating_) Sweep();
    return static_cast<int>(hits.size());
}

bool TweenManager::Any(const std::function<bool(const Tween&)>& match) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const std::shared_ptr<Tween>& t) { return Live(*t) && match(*t); });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const std::shared_ptr<Tween>& t) { return Live(*t); }));
}

// Also lets go of tweens that were added to a sequence, since Live rejects nested ones.
void TweenManager::Sweep() {
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !Live(*t); });
}

}  // namespace engine::tween
