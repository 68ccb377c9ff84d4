/*
 * Carries ad results from whatever thread reports them to the main thread. The static entry points
 * find the live manager under LiveLock and queue an action; ProcessThreadSafeCallbackQueue, to be
 * called on the main thread, runs what has been queued. The locks are taken in the order LiveLock,
 * then queueLock, and new code must keep to it to avoid a deadlock.
 */
#include "services/AdManager.h"

#include "base/EventController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "services/SDKController.h"

namespace {

// Used without a lock, so for the main thread only; other threads go through Live().
engine::Ref<AdManager>& Singleton() {
    static engine::Ref<AdManager> instance;
    return instance;
}

// The live instance for other threads, guarded by its own lock.
std::mutex& LiveLock() {
    static std::mutex lock;
    return lock;
}

AdManager*& Live() {
    static AdManager* live = nullptr;
    return live;
}

// The close notice: one shared action without state.
const std::function<void()>& CloseAction() {
    static const std::function<void()> action = [] { EventController::adsVideoCloseEvent().Invoke(); };
    return action;
}

}  // namespace

// Copies the base part only: a mutex can't be copied, and the copy starts with an empty queue.
AdManager::AdManager(const AdManager& other) : engine::MonoBehaviour(other) {}

AdManager* AdManager::Instance() {
    if (AdManager* live = Singleton().get()) return live;
    engine::GameObject* go = engine::GameObject::Create("AdManager");
    engine::Object::DontDestroyOnLoad(go);
    Singleton() = go->AddComponent<AdManager>();
    std::lock_guard lock(LiveLock());
    Live() = Singleton().get();
    return Live();
}

void AdManager::OnDestroy() {
    // Waits for a report in progress on another thread to finish queuing; later ones find no
    // instance and return false.
    std::lock_guard lock(LiveLock());
    if (Live() == this) Live() = nullptr;
    if (Singleton().get() == this) Singleton() = nullptr;
}

bool AdManager::OnAdFinishedFromAnyThread(bool i) {
    // Held throughout the call, so the manager can't complete OnDestroy between the check and the
    // use.
    std::lock_guard lock(LiveLock());
    if (!Live()) return false;
    Live()->OnAdFinishedCallback(i);
    return true;
}

bool AdManager::OnAdClosedFromAnyThread() {
    std::lock_guard lock(LiveLock());
    if (!Live()) return false;
    Live()->OnAdFinishedCallback();
    return true;
}

bool AdManager::RunOnMainThreadFromAnyThread(std::function<void()> action) {
    std::lock_guard lock(LiveLock());
    if (!Live()) return false;
    Live()->Enqueue(std::move(action));
    return true;
}

void AdManager::OnAdFinishedCallback(bool i) {
    // Nothing of this object is touched off the main thread.
    Enqueue([i] {
        // Looked up again when the action runs, since the manager may have been destroyed or
        // replaced since it was queued.
        if (AdManager* live = Singleton().get()) live->HandleAdFinishedOnMainThread(i);
    });
}

void AdManager::OnAdFinishedCallback() { Enqueue(CloseAction()); }

void AdManager::HandleAdFinishedOnMainThread(bool i) {
    EventController::rewardVideoWatchOverEvent().Invoke(i);
    SDKController::AdSuccess();
}

void AdManager::Enqueue(std::function<void()> action) {
    std::lock_guard lock(queueLock);
    threadSafeCallbackQueue.push_back(std::move(action));
}

void AdManager::ProcessThreadSafeCallbackQueue() {
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(queueLock);
        // Swapping keeps the lock short and lets the actions run outside it, so they can queue
        // more without deadlocking; what they add waits for the next call.
        actions.swap(threadSafeCallbackQueue);
    }
    // Empty functions are skipped because calling one would throw std::bad_function_call.
    for (const auto& action : actions)
        if (action) action();
}

size_t AdManager::pendingCount() const {
    std::lock_guard lock(queueLock);
    return threadSafeCallbackQueue.size();
}
