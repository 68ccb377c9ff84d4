/*
 * Keeps a per-thread stack of active copies, linked through previous_; nested contexts must end in
 * reverse order.
 */
#include "engine/scene/CloneContext.h"

namespace engine {
namespace {
thread_local CloneContext* gCurrent = nullptr;
}

CloneContext::CloneContext() : previous_(gCurrent) { gCurrent = this; }
CloneContext::~CloneContext() { gCurrent = previous_; }
CloneContext* CloneContext::Current() { return gCurrent; }

Object* CloneContext::Lookup(const Object* source) const {
    auto it = sources_.find(source);
    return it == sources_.end() ? nullptr : it->second;
}

void CloneContext::Forget(const void* slot) {
    for (CloneContext* c = gCurrent; c; c = c->previous_)
        if (!c->fixups_.empty()) c->fixups_.erase(slot);
}

void CloneContext::Finish() {
    // Moved out first, so a Forget call during a fix-up cannot erase from the map being walked.
    auto fixups = std::move(fixups_);
    fixups_.clear();
    for (auto& [slot, f] : fixups) f();
}

}  // namespace engine
