/*
 * Turns hand-fed samples into one frame's list, while held_ remembers between calls which pointers
 * are still down.
 */
#include "engine/ui/PointerInput.h"

#include <algorithm>

namespace engine {

std::vector<PointerSample> PointerFeed::Take() {
    std::vector<PointerSample> out = std::move(pending_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    pending_.clear();
    for (const PointerSample& s : out) {
        auto it = std::find_if(held_.begin(), held_.end(), [&](const PointerSample& h) { return h.id == s.id; });
        const bool down = s.phase == PointerPhase::Began || s.phase == PointerPhase::Moved ||
                          s.phase == PointerPhase::Stationary;
        if (down) {
            if (it == held_.end())
                held_.push_back(s);
            else
                *it = s;
        } else if (it != held_.end()) {
            // Ended, Canceled and Hover release the pointer, so it is not repeated below.
            held_.erase(it);
        }
    }
    for (const PointerSample& h : held_) {
        const bool seen = std::any_of(out.begin(), out.end(), [&](const PointerSample& s) { return s.id == h.id; });
        if (seen) continue;
        PointerSample s = h;
        s.phase = PointerPhase::Stationary;
        // Otherwise one scroll step would repeat every frame the pointer is held.
        s.scrollDelta = Vector2::zero();
        out.push_back(s);
    }
    return out;
}

}  // namespace engine
