/*
 * Gives callers a chainable way to fill a SequenceTween without owning it. Each building call goes
 * through On, which locks the sequence, forwards the call and returns the handle; the sequence
 * itself decides whether the addition is accepted.
 */
#pragma once
#include <memory>

#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenHandle.h"

namespace engine::tween {

// Handle of a sequence (see SequenceTween): build it with the calls below
// before its first frame, then control it like any tween.
class SequenceHandle : public TweenOptions<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const std::shared_ptr<SequenceTween>& sequence) : TweenOptions(sequence) {}

    // A child that no longer exists arrives as null, which the sequence logs and ignores.
    SequenceHandle& Append(const TweenRef& tween) { return On([&](SequenceTween& s) { s.Append(tween.lock()); }); }
    SequenceHandle& Prepend(const TweenRef& tween) { return On([&](SequenceTween& s) { s.Prepend(tween.lock()); }); }
    SequenceHandle& Join(const TweenRef& tween) { return On([&](SequenceTween& s) { s.Join(tween.lock()); }); }
    SequenceHandle& Insert(float atPosition, const TweenRef& tween) {
        return On([&](SequenceTween& s) { s.Insert(atPosition, tween.lock()); });
    }
    SequenceHandle& AppendInterval(float seconds) { return On([&](SequenceTween& s) { s.AppendInterval(seconds); }); }
    SequenceHandle& PrependInterval(float seconds) {
        return On([&](SequenceTween& s) { s.PrependInterval(seconds); });
    }
    // Capturing fn by reference is fine because On runs the lambda before it returns.
    SequenceHandle& AppendCallback(Callback fn) { return On([&](SequenceTween& s) { s.AppendCallback(std::move(fn)); }); }
    SequenceHandle& PrependCallback(Callback fn) {
        return On([&](SequenceTween& s) { s.PrependCallback(std::move(fn)); });
    }
    SequenceHandle& InsertCallback(float atPosition, Callback fn) {
        return On([&](SequenceTween& s) { s.InsertCallback(atPosition, std::move(fn)); });
    }

private:
    // Does nothing when the sequence is gone. The cast is unchecked and relies on tween_ holding a
    // SequenceTween, as the constructor above ensures.
    template <class F>
    SequenceHandle& On(F&& f) {
        if (auto t = tween_.lock()) f(static_cast<SequenceTween&>(*t));
        return *this;
    }
};

}  // namespace engine::tween
