/*
 * Passes work between threads through a vector guarded by a mutex: Post appends to it, and Drain
 * takes the whole batch and runs it. Each engine keeps one queue in its service slot.
 */
#include "engine/platform/MainThreadQueue.h"

#include "engine/scene/Engine.h"

namespace engine {
namespace {

// The per-engine slot that owns the queue and its frame hook.
struct QueueSlot {
    std::shared_ptr<MainThreadQueue> queue;
};

}  // namespace

std::shared_ptr<MainThreadQueue> MainThreadQueue::ForCurrentEngine() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    QueueSlot& slot = engine->Service<QueueSlot>();
    if (!slot.queue) {
        slot.queue = std::make_shared<MainThreadQueue>();
        // The hook does not extend the queue's life, and does nothing once the queue is gone.
        std::weak_ptr<MainThreadQueue> weak = slot.queue;
        engine->AddHook(Engine::HookPoint::FrameStart, [weak] {
            if (auto queue = weak.lock()) queue->Drain();
        });
    }
    return slot.queue;
}

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        // Swapping under the lock and running outside it lets work call Post without deadlock.
        ready.swap(work_);
    }
    for (auto& work : ready) work();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return work_.size();
}

}  // namespace engine
