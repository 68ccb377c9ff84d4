#include "services/AdManager.h"

#include "base/EventController.h"

AdManager::AdManager(const AdManager& other) : engine::MonoBehaviour(other) {}

void AdManager::OnRewardedVideoEnd(bool watched) {
    Enqueue([watched] { EventController::rewardVideoWatchOverEvent().Invoke(watched); });
}

void AdManager::OnAdVideoClosed() {
    Enqueue([] { EventController::adsVideoCloseEvent().Invoke(); });
}

void AdManager::Enqueue(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
}

void AdManager::Drain() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(queue_);
    }
    for (auto& action : ready) action();
}

size_t AdManager::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}
