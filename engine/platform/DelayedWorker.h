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
//
// A run that must replay frame for frame (the headless automatic player)
// switches every worker to the stepped clock instead: delays count in the
// seconds the caller steps (the engine's unscaled time) and the due tasks
// run on the thread that steps, in due order, so each answer lands on a
// frame decided by game time, however loaded the machine is.
class DelayedWorker {
public:
    DelayedWorker();
    ~DelayedWorker();
    DelayedWorker(const DelayedWorker&) = delete;
    DelayedWorker& operator=(const DelayedWorker&) = delete;

    void After(std::chrono::milliseconds delay, std::function<void()> task);

    // Before any task is queued: every worker's delays count in stepped seconds.
    static void UseSteppedClock(bool on);
    static bool steppedClock();
    // The stepped clock reads `seconds`; every task due by then runs here.
    static void StepTo(double seconds);

private:
    struct Task {
        std::chrono::steady_clock::time_point due;
        double steppedDue = 0;
        unsigned long order;
        std::function<void()> run;
    };
    void Loop();
    // The task first due by the stepped clock (end() when none); under mutex_.
    std::vector<Task>::iterator EarliestStepped();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Task> tasks_;
    unsigned long nextOrder_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
