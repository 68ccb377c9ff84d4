#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {
class Object;
}

namespace engine::tween {

class SequenceTween;

// A running animation owned by the TweenManager (or by the sequence it was
// added to). Game code holds it through a TweenHandle.
//
// Life cycle: made playing; waits its delay; on its first run captures its
// start values (late, so changes made during the delay count) and fires
// OnStart; then OnUpdate every frame, OnStepComplete at the end of every loop
// and OnComplete at the very end, after which it is killed (OnKill) unless
// auto-kill is off. A tween whose target object has been freed stops
// without firing anything.
class Tween {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- options -------------------------------------------------------------
    void SetDelay(float seconds) { delay_ = seconds > 0.0f ? seconds : 0.0f; }
    void SetEase(Ease ease) { ease_ = ease; }
    // count -1 loops for ever; 0 is read as 1.
    void SetLoops(int count, LoopType type);
    void SetRelative(bool relative) { relative_ = relative; }
    // True: runs on unscaled time, so it keeps going while the time scale is 0.
    void SetIndependentUpdate(bool independent) { independentUpdate_ = independent; }
    void SetId(std::string id);
    void SetId(int id);
    // The tween stops silently once target is freed; Kill/IsTweening by target find it.
    void SetTarget(const Object* target);
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void OnStart(Callback fn) { onStart_ = std::move(fn); }
    void OnUpdate(Callback fn) { onUpdate_ = std::move(fn); }
    void OnStepComplete(Callback fn) { onStepComplete_ = std::move(fn); }
    void OnComplete(Callback fn) { onComplete_ = std::move(fn); }
    void OnKill(Callback fn) { onKill_ = std::move(fn); }
    // Starts from `value` (now) and ends at the value the target has now.
    virtual void From(bool relative);

    // ---- control ---------------------------------------------------------------
    // complete: jump to the end (OnComplete) before stopping; otherwise the
    // value stays where it is.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    // Back to the start values, the delay runs again, playing.
    void Restart();

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return nested_; }
    // Time played since the delay ended: the whole run, or within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or every loop (infinite for endless loops).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const { return completedLoops_; }
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    Ease ease() const { return ease_; }
    bool isRelative() const { return relative_; }
    bool isIndependentUpdate() const { return independentUpdate_; }
    bool autoKill() const { return autoKill_; }

    bool HasStringId(const std::string& id) const { return idKind_ == IdKind::String && stringId_ == id; }
    bool HasIntId(int id) const { return idKind_ == IdKind::Int && intId_ == id; }
    bool HasTarget(const Object* target) const;
    // False once a target was set and it has been freed.
    bool IsTargetAlive() const;

    // ---- driven by the manager and by sequences --------------------------------
    void Update(float deltaTime);
    // Delay plus every loop; endless loops count once (a sequence child).
    float NestedDuration() const;
    // A sequence child at `localTime` seconds from where it was placed.
    void GotoNested(float localTime);
    void MarkNested() { nested_ = true; }
    bool HasStarted() const { return started_; }
    // Has had its first run (OnStart fired).
    bool HasBegun() const { return startFired_; }

protected:
    explicit Tween(float duration) : duration_(duration > 0.0f ? duration : 0.0f) {}

    // First run: capture the start values.
    virtual void Startup() {}
    // Show the state at `position` seconds into loop number `loop`.
    virtual void ApplyAt(int loop, float position) = 0;
    // A new loop begins (not called for the first one).
    virtual void OnLoopBegin(int /*loop*/) {}
    // Restart() rewinds: show the start state again.
    virtual void OnRewind();

    // Runs a callback unless the target is gone; false when the tween should stop.
    bool Fire(const Callback& fn);
    void KillSilently() { killed_ = true; }
    void SetDuration(float duration) { duration_ = duration > 0.0f ? duration : 0.0f; }
    float duration() const { return duration_; }
    bool killed() const { return killed_; }
    void EnsureStarted();

    Ease ease_ = kDefaultEase;

private:
    friend class SequenceTween;
    enum class IdKind { None, String, Int };

    bool Begin();
    void Goto(double time);
    void Finish();

    float duration_ = 0.0f;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool relative_ = false;
    bool independentUpdate_ = false;
    bool autoKill_ = true;

    IdKind idKind_ = IdKind::None;
    std::string stringId_;
    int intId_ = 0;
    bool hasTarget_ = false;
    const Object* target_ = nullptr;
    std::weak_ptr<const void> targetToken_;

    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    // Running state.
    bool playing_ = true;
    bool killed_ = false;
    bool nested_ = false;
    bool started_ = false;
    bool startFired_ = false;
    bool complete_ = false;
    bool delayDone_ = false;
    double delayElapsed_ = 0.0;
    double elapsed_ = 0.0;  // since the delay ended
    int completedLoops_ = 0;
    int loopIndex_ = 0;       // loop being played
    float position_ = 0.0f;  // within the current loop
};

}  // namespace engine::tween
