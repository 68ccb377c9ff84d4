/*
 * Drives the clock and life cycle that tweens share. Update, called once per frame, and
 * GotoNested, called for a child of a sequence, turn their time into seconds since the delay ended
 * and hand it to Goto. Goto splits that into a loop number and a position, has the derived class
 * show it through ApplyAt, and fires the callbacks. Nothing here clears killed_ once it is set,
 * and it is tested again after steps that can run outside code, because a callback may kill the
 * tween or free its target.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace engine::tween {
namespace {
// Frame times add up in float: a 1 s tween stepped 60 times by 1/60 s must
// still end on the 60th frame.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

// Leaves loops_ at -1 or at least 1, never 0, so loops_ > 0 is enough to tell a finite run from an
// endless one.
void Tween::SetLoops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : (count == 0 ? 1 : count);
    loopType_ = type;
}

void Tween::SetId(std::string id) {
    idKind_ = IdKind::String;
    stringId_ = std::move(id);
}

// The last SetId wins: idKind_ decides which id is compared, so a tween answers to a string or to
// a number, not both.
void Tween::SetId(int id) {
    idKind_ = IdKind::Int;
    intId_ = id;
    stringId_.clear();
}

void Tween::SetTarget(const Object* target) {
    hasTarget_ = target != nullptr;
    target_ = target;
    if (target)
        targetToken_ = target->LifetimeToken();
    else
        targetToken_.reset();
}

// The address alone is not enough: a new object may sit where a freed one was, and the expired
// token tells them apart.
bool Tween::HasTarget(const Object* target) const {
    return hasTarget_ && target != nullptr && target_ == target && !targetToken_.expired();
}

bool Tween::IsTargetAlive() const { return !hasTarget_ || !targetToken_.expired(); }

void Tween::From(bool /*relative*/) {
    Debug::LogWarning("Tween: From() only applies to value tweens; ignored");
}

// An empty callback still returns whether the tween may go on. One that throws is logged and the
// tween keeps running.
bool Tween::Fire(const Callback& fn) {
    if (killed_) return false;
    if (!IsTargetAlive()) {
        killed_ = true;
        return false;
    }
    if (fn) {
        // A copy: the callback may set a new callback on this very tween.
        Callback call = fn;
        try {
            call();
        } catch (const std::exception& e) {
            Debug::LogException(std::string("Tween callback failed: ") + e.what());
        } catch (...) {
            Debug::LogException("Tween callback failed");
        }
        // The callback may have freed the target: nothing more may touch it.
        if (!IsTargetAlive()) killed_ = true;
    }
    return !killed_;
}

void Tween::EnsureStarted() {
    if (started_) return;
    // Set before Startup, so a call that comes back here from a getter does not capture the start
    // values twice.
    started_ = true;
    Startup();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (nested_) {
        Debug::LogWarning("Tween: a tween inside a sequence is controlled by its sequence; Kill ignored");
        return;
    }
    if (complete) Complete();
    // With auto-kill on, Complete has already ended in Kill(false) through Finish; going on would
    // fire OnKill a second time.
    if (killed_) return;
    killed_ = true;
    if (onKill_ && IsTargetAlive()) {
        Callback call = onKill_;
        try {
            call();
        } catch (const std::exception& e) {
            Debug::LogException(std::string("Tween OnKill failed: ") + e.what());
        }
    }
}

void Tween::Complete() {
    if (killed_ || complete_ || nested_) return;
    if (!IsTargetAlive()) {
        killed_ = true;
        return;
    }
    delayDone_ = true;
    if (loops_ > 0) {
        elapsed_ = static_cast<double>(duration_) * loops_;
        Goto(elapsed_);
        if (!complete_ && !killed_) Finish();
        return;
    }
    // Endless loops: the end of the loop being played.
    Goto(elapsed_);
    if (killed_) return;
    // A 1 s endless tween at 2.3 s is in loop 2 at 0.3 s; it is shown at the end of loop 2 and
    // Finish counts 3 loops.
    ApplyAt(loopIndex_, duration_);
    if (killed_) return;
    position_ = duration_;
    Finish();
}

void Tween::Pause() {
    if (!nested_) playing_ = false;
}

void Tween::Play() {
    if (!nested_) playing_ = true;
}

void Tween::Restart() {
    if (killed_ || nested_) return;
    // A tween that has not started has no start values to show. started_ and startFired_ stay set,
    // so a restarted tween keeps its captured values and does not fire OnStart again.
    if (started_ && IsTargetAlive()) {
        completedLoops_ = 0;
        loopIndex_ = 0;
        position_ = 0.0f;
        OnRewind();
    }
    elapsed_ = 0.0;
    delayElapsed_ = 0.0;
    delayDone_ = false;
    complete_ = false;
    playing_ = true;
}

void Tween::OnRewind() { ApplyAt(0, 0.0f); }

float Tween::Elapsed(bool includeLoops) const {
    if (!includeLoops) return position_;
    return static_cast<float>(static_cast<double>(loopIndex_) * duration_ + position_);
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

float Tween::NestedDuration() const { return delay_ + duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_); }

void Tween::Update(float deltaTime) {
    if (killed_ || !playing_ || complete_) return;
    if (!IsTargetAlive()) {
        killed_ = true;
        return;
    }
    double dt = deltaTime > 0.0f ? deltaTime : 0.0;
    if (!delayDone_) {
        delayElapsed_ += dt;
        if (delayElapsed_ + kTimeEpsilon < delay_) return;
        // The time left over goes into the animation: with a 0.5 s delay and 0.2 s frames, the
        // third frame reaches 0.6 s and plays 0.1 s.
        dt = delayElapsed_ > delay_ ? delayElapsed_ - delay_ : 0.0;
        delayDone_ = true;
    }
    elapsed_ += dt;
    Goto(elapsed_);
}

void Tween::GotoNested(float localTime) {
    if (killed_) return;
    double t = static_cast<double>(localTime) - delay_;
    if (t < 0.0) {
        // Before its place in the sequence, an unstarted child is left alone so that it does not
        // capture its start values early. One that has started goes back to its first position.
        if (!started_) return;
        t = 0.0;
    }
    elapsed_ = t;
    Goto(t);
}

bool Tween::Begin() {
    if (killed_) return false;
    if (!IsTargetAlive()) {
        killed_ = true;
        return false;
    }
    EnsureStarted();
    if (killed_) return false;
    // Kept apart from started_ because From() captures the values early, while OnStart must wait
    // for the first run.
    if (!startFired_) {
        startFired_ = true;
        if (!Fire(onStart_)) return false;
    }
    return true;
}

void Tween::Goto(double time) {
    if (!Begin()) return;
    // Inside a sequence endless loops play once.
    const int loops = (loops_ < 0 && nested_) ? 1 : loops_;
    const double d = duration_;
    bool complete = false;
    int loop = 0;
    float pos = 0.0f;
    // A tween without length ends on its first run; this branch also keeps the division below from
    // dividing by zero.
    if (d <= 0.0) {
        complete = true;
        loop = loops > 0 ? loops - 1 : 0;
    } else if (loops > 0 && time + kTimeEpsilon >= d * loops) {
        complete = true;
        loop = loops - 1;
        // The end belongs to the last loop: three loops of 0.5 s at 1.5 s give loop 2 at 0.5 s,
        // not loop 3 at 0.
        pos = duration_;
    } else {
        const double t = time > 0.0 ? time : 0.0;
        loop = static_cast<int>(std::floor((t + kTimeEpsilon) / d));
        // For 0.5 s loops, 1.2 s gives loop 2 at 0.2 s. A time just short of a boundary is counted
        // into the next loop, which makes p slightly negative, hence the clamp below.
        double p = t - loop * d;
        pos = static_cast<float>(p < 0.0 ? 0.0 : (p > d ? d : p));
    }

    // Loops passed since the last update end one by one.
    while (completedLoops_ < loop) {
        // A long frame may pass several loops; each is shown at its end first, so OnStepComplete
        // sees the final value of its own loop.
        ApplyAt(completedLoops_, duration_);
        if (killed_) return;
        ++completedLoops_;
        if (!Fire(onStepComplete_)) return;
        OnLoopBegin(completedLoops_);
        if (killed_) return;
    }
    if (loop < completedLoops_) completedLoops_ = loop;  // a sequence played backwards
    loopIndex_ = loop;
    position_ = pos;
    // A child moved back before its end can finish again later.
    if (!complete) complete_ = false;
    ApplyAt(loop, pos);
    if (killed_) return;
    if (!Fire(onUpdate_)) return;
    if (complete && !complete_) Finish();
}

void Tween::Finish() {
    complete_ = true;
    // Goto counts only the loops before the last one, so the final loop is added here, ahead of
    // the callbacks that may read the count.
    completedLoops_ = loops_ > 0 ? loops_ : completedLoops_ + 1;
    if (!Fire(onStepComplete_)) return;
    if (!Fire(onComplete_)) return;
    // Without auto-kill the tween stays complete and Update skips it until Restart.
    if (autoKill_ && !nested_) Kill(false);
}

}  // namespace engine::tween
