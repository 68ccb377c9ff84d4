#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine::tween {

// A timeline of tweens, intervals and callbacks played as one tween.
// Children must be fresh (never run) and are owned by the sequence from then
// on: their own loops play inside their slot (endless counts once), their
// delays take part of the slot, and their time base is the sequence's.
// Nothing can be added once the sequence has begun. The sequence's own ease
// (Linear unless set) bends the whole timeline. A child whose target is freed
// stops on its own; the rest of the sequence plays on.
class SequenceTween : public Tween {
public:
    SequenceTween();

    void Append(const std::shared_ptr<Tween>& tween);
    void Prepend(const std::shared_ptr<Tween>& tween);
    // At the same time as the last tween, interval or callback placed.
    void Join(const std::shared_ptr<Tween>& tween);
    void Insert(float atPosition, const std::shared_ptr<Tween>& tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(Callback fn);
    void PrependCallback(Callback fn);
    void InsertCallback(float atPosition, Callback fn);

protected:
    void Startup() override;
    void ApplyAt(int loop, float position) override;
    void OnLoopBegin(int loop) override;
    void OnRewind() override;

private:
    struct Entry {
        float at = 0.0f;
        std::shared_ptr<Tween> tween;  // or a callback
        Callback callback;
    };

    bool Accept(const std::shared_ptr<Tween>& tween, const char* operation);
    bool Locked(const char* operation) const;
    void Place(Entry entry);
    void Shift(float seconds);
    void Extend(float end);
    void MoveTimeline(float to);
    void RewindChildren();

    std::vector<Entry> entries_;
    float lastPlaced_ = 0.0f;
    float timeline_ = -1.0f;  // last position shown in this loop; -1: none yet
};

}  // namespace engine::tween
