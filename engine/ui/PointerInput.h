#pragma once
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// What the event system needs to know about a pointer in one frame: the
// touch phases of the input layer (Hover is a mouse without a button down).
enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled, Hover };

struct PointerSample {
    int id = 0;
    Vector2 position;  // pixels, origin bottom-left
    PointerPhase phase = PointerPhase::Began;
    Vector2 scrollDelta;
};

// Pointers fed by hand (tests, tools): samples given during a frame are
// handed to the event system at the start of the next one, in order; a
// pointer held down without news reads as Stationary.
class PointerFeed {
public:
    void Push(const PointerSample& sample) { pending_.push_back(sample); }
    // The samples of this frame; held pointers without a sample come last as Stationary.
    std::vector<PointerSample> Take();
    bool empty() const { return pending_.empty() && held_.empty(); }
    void Clear() {
        pending_.clear();
        held_.clear();
    }

private:
    std::vector<PointerSample> pending_;
    std::vector<PointerSample> held_;
};

}  // namespace engine
