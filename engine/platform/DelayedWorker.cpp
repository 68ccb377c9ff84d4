#include "engine/platform/DelayedWorker.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// The stepped clock: the live workers, so StepTo can run their due tasks.
struct SteppedClock {
    std::atomic_bool on{false};
    std::mutex mutex;
    double now = 0;
    std::vector<DelayedWorker*> workers;
};

SteppedClock& Clock() {
    static SteppedClock clock;
    return clock;
}

}  // namespace

DelayedWorker::DelayedWorker() : thread_([this] { Loop(); }) {
    SteppedClock& clock = Clock();
    std::lock_guard lock(clock.mutex);
    clock.workers.push_back(this);
}

DelayedWorker::~DelayedWorker() {
    {
        SteppedClock& clock = Clock();
        std::lock_guard lock(clock.mutex);
        std::erase(clock.workers, this);
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        tasks_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void DelayedWorker::UseSteppedClock(bool on) { Clock().on = on; }

bool DelayedWorker::steppedClock() { return Clock().on; }

void DelayedWorker::After(std::chrono::milliseconds delay, std::function<void()> task) {
    if (!task) return;
    double steppedNow = 0;
    if (steppedClock()) {
        SteppedClock& clock = Clock();
        std::lock_guard lock(clock.mutex);
        steppedNow = clock.now;
    }
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        tasks_.push_back({std::chrono::steady_clock::now() + delay,
                          steppedNow + std::chrono::duration<double>(delay).count(), nextOrder_++, std::move(task)});
    }
    wake_.notify_all();
}

std::vector<DelayedWorker::Task>::iterator DelayedWorker::EarliestStepped() {
    return std::min_element(tasks_.begin(), tasks_.end(), [](const Task& a, const Task& b) {
        return a.steppedDue != b.steppedDue ? a.steppedDue < b.steppedDue : a.order < b.order;
    });
}

void DelayedWorker::StepTo(double seconds) {
    SteppedClock& clock = Clock();
    {
        std::lock_guard lock(clock.mutex);
        clock.now = seconds;
    }
    // One task at a time, the earliest due of all workers (the first made
    // on a tie), the clock's lock let go while it runs: a task may make or
    // destroy a worker, or queue another task.
    while (true) {
        std::function<void()> run;
        {
            std::lock_guard lock(clock.mutex);
            DelayedWorker* from = nullptr;
            double due = seconds;
            for (DelayedWorker* worker : clock.workers) {
                std::lock_guard own(worker->mutex_);
                const auto first = worker->EarliestStepped();
                if (first == worker->tasks_.end() || first->steppedDue > due || (from && first->steppedDue == due))
                    continue;
                from = worker;
                due = first->steppedDue;
            }
            if (!from) return;
            std::lock_guard own(from->mutex_);
            const auto first = from->EarliestStepped();
            run = std::move(first->run);
            from->tasks_.erase(first);
        }
        run();
    }
}

void DelayedWorker::Loop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty() || steppedClock()) {
            // Stepped: the tasks run where the clock is stepped.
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
