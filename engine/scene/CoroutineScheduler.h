#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Coroutine.h"

namespace engine {

class MonoBehaviour;

// Runs routines for the engine: starts them, resumes them at the right point
// of the frame, and ends them with their owner.
class CoroutineScheduler {
public:
    enum class Phase { Fixed, Frame, EndOfFrame };

    CoroutineScheduler() = default;
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    // Runs the routine until its first suspension.
    CoroutineHandle Start(MonoBehaviour* owner, Coroutine routine);
    // Starts `child` for the same owner as the routine `parentId`; true when
    // the child is still running (the parent then waits for it).
    bool StartChild(uint64_t parentId, Coroutine::Handle child);

    void Stop(CoroutineHandle handle);
    void StopAll(const MonoBehaviour* owner);
    bool IsRunning(CoroutineHandle handle) const;
    size_t Count() const { return routines_.size(); }

    void Resume(Phase phase, int64_t frame, double time, double realTime);
    void Clear();

private:
    struct Entry {
        uint64_t id = 0;
        Coroutine::Handle handle;
        MonoBehaviour* owner = nullptr;
        std::weak_ptr<const void> ownerToken;
        int64_t lastFrame = -1;
        bool running = false;
        bool stopRequested = false;
    };
    bool Ready(const Entry& e, Phase phase, int64_t frame, double time, double realTime) const;
    bool OwnerAlive(const Entry& e) const;
    void Run(Entry& e, int64_t frame);
    void Drop(uint64_t id);

    std::vector<std::unique_ptr<Entry>> routines_;
    std::unordered_map<uint64_t, Entry*> byId_;
    uint64_t nextId_ = 1;
    int64_t currentFrame_ = 0;
};

}  // namespace engine
