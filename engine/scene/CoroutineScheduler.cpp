/*
 * Owns the started routines and resumes them phase by phase. Start runs a routine to its first
 * suspension; later Resume calls drop it if its owner is gone or inactive, or run it when its wait
 * is met. `routines_` owns the entries in start order and `byId_` points into it, so both must
 * change together. A resumed routine may start, stop or clear routines, so the code looks entries
 * up again by id after running one.
 */
#include "engine/scene/CoroutineScheduler.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Time.h"

namespace engine {

CoroutineScheduler::~CoroutineScheduler() { Clear(); }

void CoroutineScheduler::Clear() {
    // Destroying a coroutine that is not suspended is undefined behaviour, so a running one is
    // skipped.
    for (auto& e : routines_)
        if (e->handle && !e->running) e->handle.destroy();
    routines_.clear();
    byId_.clear();
}

CoroutineHandle CoroutineScheduler::Start(MonoBehaviour* owner, Coroutine routine) {
    Coroutine::Handle h = routine.Release();
    if (!h) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->handle = h;
    entry->owner = owner;
    if (owner) entry->ownerToken = owner->LifetimeToken();
    // Lets a co_await inside this routine name it as the parent in StartChild.
    h.promise().id = entry->id;
    Entry* e = entry.get();
    byId_[e->id] = e;
    routines_.push_back(std::move(entry));
    // Saved because Run frees the entry if the routine ends at once. The handle still carries the
    // id then, and IsRunning reports false for it.
    uint64_t id = e->id;
    // The frame now running, even when no fixed step has resumed routines yet
    // this frame: a routine started now waits for the next frame.
    currentFrame_ = std::max<int64_t>(currentFrame_, Time::state().frameCount);
    Run(*e, currentFrame_);
    return CoroutineHandle{id};
}

bool CoroutineScheduler::StartChild(uint64_t parentId, Coroutine::Handle child) {
    auto it = byId_.find(parentId);
    MonoBehaviour* owner = it == byId_.end() ? nullptr : it->second->owner;
    CoroutineHandle h = Start(owner, Coroutine(child));
    // The child has already ended or been stopped, so the parent goes on without suspending.
    if (!IsRunning(h)) return false;
    // Start added to the map (the old iterator may be stale after a rehash).
    if (auto p = byId_.find(parentId); p != byId_.end()) {
        Entry* parent = p->second;
        parent->handle.promise().wait = WaitState{};
        parent->handle.promise().wait.kind = WaitState::Kind::Routine;
        parent->handle.promise().wait.routine = h.id;
    }
    return true;
}

void CoroutineScheduler::Stop(CoroutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it == byId_.end()) return;
    // A routine that stops itself is still executing and can't be destroyed yet: the flag makes
    // Run drop it once it suspends, while IsRunning reports false from now on.
    it->second->stopRequested = true;
    if (!it->second->running) Drop(handle.id);
}

void CoroutineScheduler::StopAll(const MonoBehaviour* owner) {
    // Ids are gathered first because Stop may erase from `routines_`.
    std::vector<uint64_t> ids;
    for (auto& e : routines_)
        if (e->owner == owner) ids.push_back(e->id);
    for (uint64_t id : ids) Stop(CoroutineHandle{id});
}

bool CoroutineScheduler::IsRunning(CoroutineHandle handle) const {
    auto it = byId_.find(handle.id);
    return it != byId_.end() && !it->second->stopRequested;
}

bool CoroutineScheduler::OwnerAlive(const Entry& e) const {
    if (!e.owner) return true;
    // The token is tested before `owner` is dereferenced, as the pointer dangles once the owner is
    // freed.
    if (e.ownerToken.expired() || e.owner->IsDestroying()) return false;
    GameObject* go = e.owner->gameObject();
    // An inactive object ends its routines at the next Resume; they are not paused.
    return go && go->activeInHierarchy();
}

bool CoroutineScheduler::Ready(const Entry& e, Phase phase, int64_t frame, double time, double realTime) const {
    const WaitState& w = e.handle.promise().wait;
    using K = WaitState::Kind;
    switch (phase) {
        // Fixed steps ignore `lastFrame`, so a routine can resume in several steps of one frame.
        case Phase::Fixed: return w.kind == K::FixedUpdate;
        case Phase::EndOfFrame: return w.kind == K::EndOfFrame;
        case Phase::Frame: break;
    }
    // At most one frame-phase resume per frame: a routine started in frame 7 has `lastFrame` 7 and
    // is first considered in frame 8.
    if (e.lastFrame >= frame) return false;
    switch (w.kind) {
        case K::None:
        case K::NextFrame: return true;
        case K::Seconds: return time >= w.until;
        case K::RealSeconds: return realTime >= w.until;
        case K::Predicate: return !w.ready || w.ready();
        // Ids are not reused, so a missing one means the routine ended or was stopped. A parent
        // sits before its child in the list, so when the child ends in a frame pass the parent
        // wakes a frame later.
        case K::Routine: return byId_.find(w.routine) == byId_.end();
        case K::Operation: return !w.operation || w.operation->isDone();
        default: return false;
    }
}

void CoroutineScheduler::Run(Entry& e, int64_t frame) {
    e.lastFrame = frame;
    e.running = true;
    // Cleared before resuming, so what is found afterwards was stored by the new suspension.
    e.handle.promise().wait = WaitState{};
    uint64_t id = e.id;
    e.handle.resume();
    // The entry may have been moved in the vector but stays at its address.
    auto it = byId_.find(id);
    // The routine may have called Clear, which frees the entry; `e` must not be touched after the
    // resume.
    if (it == byId_.end()) return;
    Entry& self = *it->second;
    self.running = false;
    if (self.handle.done() || self.stopRequested) Drop(id);
}

void CoroutineScheduler::Drop(uint64_t id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    Entry* e = it->second;
    // Unlisted before the frame is destroyed: destructors of the routine's locals may call Stop,
    // which then finds nothing to drop twice.
    byId_.erase(it);
    if (e->handle) e->handle.destroy();
    e->handle = {};
    // Searched only now, since those destructors may have changed the vector.
    auto pos = std::find_if(routines_.begin(), routines_.end(), [e](const auto& p) { return p.get() == e; });
    if (pos != routines_.end()) routines_.erase(pos);
}

void CoroutineScheduler::Resume(Phase phase, int64_t frame, double time, double realTime) {
    currentFrame_ = frame;
    // Walks a snapshot of ids, as running a routine can change `routines_`. Routines started
    // during this pass are not visited in it.
    std::vector<uint64_t> ids;
    ids.reserve(routines_.size());
    for (auto& e : routines_) ids.push_back(e->id);
    for (uint64_t id : ids) {
        auto it = byId_.find(id);
        if (it == byId_.end()) continue;
        Entry& e = *it->second;
        if (e.running) continue;
        if (!OwnerAlive(e)) {
            Drop(id);
            continue;
        }
        if (Ready(e, phase, frame, time, realTime)) Run(e, frame);
    }
}

}  // namespace engine
