/*
 * Keeps entries sorted by start time and plays them by moving one position, timeline_, forward or
 * backward over them. The building calls check Locked or Accept, then go through Place, Shift or
 * Extend to keep order and duration in step. During playback ApplyAt turns a loop position into a
 * timeline position, and MoveTimeline brings children there and fires the callbacks passed on the
 * way.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine::tween {

SequenceTween::SequenceTween() : Tween(0.0f) { ease_ = Ease::Linear; }

bool SequenceTween::Locked(const char* operation) const {
    // A killed sequence is locked as well, even if it never began.
    if (!HasBegun() && !killed()) return false;
    Debug::LogError(std::string("Sequence.") + operation + ": the sequence is already running; ignored");
    return true;
}

bool SequenceTween::Accept(const std::shared_ptr<Tween>& tween, const char* operation) {
    if (Locked(operation)) return false;
    const char* problem = nullptr;
    // The null test comes first because the later ones dereference the tween.
    if (!tween)
        problem = "no tween";
    else if (tween.get() == this)
        problem = "a sequence cannot hold itself";
    else if (tween->IsNested())
        problem = "the tween is already in a sequence";
    else if (tween->HasBegun() || !tween->IsActive())
        problem = "the tween has already run";
    if (problem) {
        Debug::LogError(std::string("Sequence.") + operation + ": " + problem + "; ignored");
        return false;
    }
    // Marking makes a second attempt to add the same tween fail, here or in another sequence.
    tween->MarkNested();
    return true;
}

void SequenceTween::Place(Entry entry) {
    // upper_bound puts an entry behind those with the same time, so equal times play in the order
    // they were placed.
    auto pos = std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                                [](float at, const Entry& e) { return at < e.at; });
    lastPlaced_ = entry.at;
    if (entry.tween) Extend(entry.at + entry.tween->NestedDuration());
    // Needed for callbacks: one inserted at 5 in a 3 second sequence makes it 5 seconds long.
    Extend(entry.at);
    entries_.insert(pos, std::move(entry));
}

// Moving all entries by the same amount keeps them sorted.
void SequenceTween::Shift(float seconds) {
    for (Entry& e : entries_) e.at += seconds;
    lastPlaced_ += seconds;
    SetDuration(duration() + seconds);
}

void SequenceTween::Extend(float end) {
    if (end > duration()) SetDuration(end);
}

void SequenceTween::Append(const std::shared_ptr<Tween>& tween) {
    if (!Accept(tween, "Append")) return;
    Place(Entry{duration(), tween, {}});
}

void SequenceTween::Prepend(const std::shared_ptr<Tween>& tween) {
    if (!Accept(tween, "Prepend")) return;
    // The gap must be opened before placing: a 2 second child in front of 3 seconds of content
    // moves that content to 2 and makes the total 5.
    Shift(tween->NestedDuration());
    Place(Entry{0.0f, tween, {}});
}

void SequenceTween::Join(const std::shared_ptr<Tween>& tween) {
    if (!Accept(tween, "Join")) return;
    Place(Entry{lastPlaced_, tween, {}});
}

void SequenceTween::Insert(float atPosition, const std::shared_ptr<Tween>& tween) {
    if (!Accept(tween, "Insert")) return;
    Place(Entry{std::max(0.0f, atPosition), tween, {}});
}

void SequenceTween::AppendInterval(float seconds) {
    if (Locked("AppendInterval") || seconds <= 0.0f) return;
    // A following Join starts with the interval, not after it: with 2 seconds placed and 1
    // appended, Join lands at 2 and Append at 3.
    lastPlaced_ = duration();
    SetDuration(duration() + seconds);
}

void SequenceTween::PrependInterval(float seconds) {
    if (Locked("PrependInterval") || seconds <= 0.0f) return;
    Shift(seconds);
    lastPlaced_ = 0.0f;
}

void SequenceTween::AppendCallback(Callback fn) {
    if (Locked("AppendCallback")) return;
    Place(Entry{duration(), nullptr, std::move(fn)});
}

void SequenceTween::PrependCallback(Callback fn) {
    if (Locked("PrependCallback")) return;
    Place(Entry{0.0f, nullptr, std::move(fn)});
}

void SequenceTween::InsertCallback(float atPosition, Callback fn) {
    if (Locked("InsertCallback")) return;
    Place(Entry{std::max(0.0f, atPosition), nullptr, std::move(fn)});
}

void SequenceTween::Startup() {
    // Children's options may have changed after they were placed.
    for (const Entry& e : entries_)
        if (e.tween) Extend(e.at + e.tween->NestedDuration());
}

void SequenceTween::ApplyAt(int loop, float position) {
    const float d = duration();
    float t = position;
    if (loopType() == LoopType::Yoyo && (loop % 2) == 1) t = d - position;
    // The ease applies after the Yoyo mirroring. With d = 4, position 1 of an odd loop becomes 3,
    // and InQuad makes that 2.25. The clamp cuts off the overshoot of Back and Elastic.
    if (d > 0.0f && ease_ != Ease::Linear) t = std::clamp(EvaluateEase(ease_, t / d) * d, 0.0f, d);
    MoveTimeline(t);
}

void SequenceTween::MoveTimeline(float to) {
    const float from = timeline_;
    timeline_ = to;
    // Going forward, callbacks in (from, to] fire, so one at the old position does not fire twice.
    // The initial -1 lets a callback at 0 fire.
    if (to >= from) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            // Copies: a callback may not add entries (locked) but keep it simple and safe.
            const float at = entries_[i].at;
            if (at > to) break;
            if (const auto child = entries_[i].tween) {
                if (at + child->NestedDuration() <= from) continue;  // already at its end
                child->GotoNested(to - at);
            } else if (at > from) {
                if (!Fire(entries_[i].callback)) return;
            }
            if (killed()) return;
        }
        return;
    }
    // Going back runs in reverse order, so where children overlap on one value the earliest writes
    // last. Callbacks in [to, from) fire.
    for (size_t i = entries_.size(); i-- > 0;) {
        const float at = entries_[i].at;
        if (at > from) continue;  // never reached
        if (const auto child = entries_[i].tween) {
            if (at + child->NestedDuration() < to) continue;  // stays at its end
            child->GotoNested(to - at);
        } else if (at >= to && at < from) {
            if (!Fire(entries_[i].callback)) return;
        }
        if (killed()) return;
    }
}

void SequenceTween::RewindChildren() {
    for (size_t i = entries_.size(); i-- > 0;) {
        const auto child = entries_[i].tween;
        // The target lies before the child's start even with its delay: a delay of 0.5 gives -1.5.
        // Callbacks do not fire here.
        if (child && child->HasStarted()) child->GotoNested(-1.0f - child->Delay());
        if (killed()) return;
    }
    timeline_ = -1.0f;
}

void SequenceTween::OnLoopBegin(int /*loop*/) {
    // A Yoyo loop continues from where the last one ended, so its children must keep their state.
    if (loopType() != LoopType::Yoyo) RewindChildren();
}

void SequenceTween::OnRewind() { RewindChildren(); }

}  // namespace engine::tween
