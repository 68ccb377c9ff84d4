#include "engine/platform/DelayedWorker.h"

#include <algorithm>

namespace engine {

DelayedWorker::DelayedWorker() : thread_([this] { Loop(); }) {}

DelayedWorker::~DelayedWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        tasks_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void DelayedWorker::After(std::chrono::milliseconds delay, std::function<void()> task) {
    if (!task) return;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        tasks_.push_back({std::chrono::steady_clock::now() + delay, nextOrder_++, std::move(task)});
    }
    wake_.notify_all();
}

void DelayedWorker::Loop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto first = std::min_element(tasks_.begin(), tasks_.end(), [](const Task& a, const Task& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (first->due > std::chrono::steady_clock::now()) {
            // A copy: the wait lets go of the lock, and a task added meanwhile
            // may move the vector's elements.
            const auto due = first->due;
            wake_.wait_until(lock, due);
            continue;
        }
        std::function<void()> run = std::move(first->run);
        tasks_.erase(first);
        lock.unlock();
        run();
        lock.lock();
    }
}

}  // namespace engine
