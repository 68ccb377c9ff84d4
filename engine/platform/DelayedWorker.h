#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// One background thread that runs tasks after a delay in real time, in
// due order. The platform stand-ins use it to answer later and from another
// thread, as the real clients do. Destroying it drops what has not run yet
// and joins the thread.
class DelayedWorker {
public:
    DelayedWorker();
    ~DelayedWorker();
    DelayedWorker(const DelayedWorker&) = delete;
    DelayedWorker& operator=(const DelayedWorker&) = delete;

    void After(std::chrono::milliseconds delay, std::function<void()> task);

private:
    struct Task {
        std::chrono::steady_clock::time_point due;
        unsigned long order;
        std::function<void()> run;
    };
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Task> tasks_;
    unsigned long nextOrder_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
