#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

// The ad callback queue: the ad client's callbacks arrive on its own thread
// and only enqueue here under the lock; the queue is drained once a frame on
// the main thread, where the game's ad events are raised.
class AdManager : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<AdManager>& d) {
        d.Name("AdManager").Base<engine::MonoBehaviour>();
    }

    AdManager() = default;
    AdManager(const AdManager& other);

    // The one instance, on its own object "AdManager" kept across scene loads.
    static AdManager* Instance();

    // Any thread: the reward outcome, then (main thread) the rewarded-video
    // event and the reward report.
    void OnAdFinishedCallback(bool i);
    // Any thread: the close notice (the ad-closed event).
    void OnAdFinishedCallback();
    // Any thread: the same on the live instance, dropped (false) when there
    // is none (the ad client's handlers call these).
    static bool OnAdFinishedFromAnyThread(bool i);
    static bool OnAdClosedFromAnyThread();
    // Any thread: runs `action` on the main thread at the next drain (false,
    // dropped, when there is no live instance). For the ad stand-in's other
    // callbacks that the game waits for, such as an interstitial's end.
    static bool RunOnMainThreadFromAnyThread(std::function<void()> action);
    // Main thread.
    void HandleAdFinishedOnMainThread(bool i);
    void ProcessThreadSafeCallbackQueue();
    void init() {}

    void Update() override { ProcessThreadSafeCallbackQueue(); }
    void OnDestroy() override;
    size_t pendingCount() const;

private:
    void Enqueue(std::function<void()> action);

    mutable std::mutex queueLock;
    std::vector<std::function<void()>> threadSafeCallbackQueue;
};
