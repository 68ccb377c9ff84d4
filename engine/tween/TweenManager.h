#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::tween {

class Tween;

// Owns and runs the tweens of one engine: every frame after Update and
// before LateUpdate (the engine's BeforeLateUpdate hook), each playing tween
// advances by the scaled frame time, or the unscaled one when it was set to
// independent update. Tweens made earlier in the frame (in Start, Update, a
// routine) take their first step in this pass; tweens made by tween callbacks
// during the pass start on the next frame.
class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the running engine (hooked into its frame on first use);
    // null without an engine.
    static TweenManager* Current();

    void Add(std::shared_ptr<Tween> tween);
    void Update();

    // Every live top-level tween for which `match` holds; tweens inside
    // sequences are left to their sequence. Returns how many were killed.
    int Kill(const std::function<bool(const Tween&)>& match, bool complete);
    bool Any(const std::function<bool(const Tween&)>& match) const;
    // Live top-level tweens.
    int ActiveCount() const;

private:
    void Attach(Engine& engine);
    void Sweep();
    static bool Live(const Tween& tween);

    std::vector<std::shared_ptr<Tween>> tweens_;
    Engine* engine_ = nullptr;
    int hookId_ = 0;
    bool updating_ = false;
};

}  // namespace engine::tween
