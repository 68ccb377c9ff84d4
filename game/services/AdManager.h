#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

// The ad callback queue: callbacks of the ad client arrive on other threads,
// are queued under a lock and raised on the main thread once per frame.
class AdManager : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<AdManager>& d) { d.Name("AdManager").Base<engine::MonoBehaviour>(); }

    AdManager() = default;
    AdManager(const AdManager& other);

    // Any thread.
    void OnRewardedVideoEnd(bool watched);
    void OnAdVideoClosed();
    void Enqueue(std::function<void()> action);

    // Main thread: runs what was queued, in order.
    void Drain();
    void Update() override { Drain(); }
    size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};
