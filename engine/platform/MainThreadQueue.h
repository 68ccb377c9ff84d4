#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Work handed from a platform client's own thread to the main thread. The
// queue of the running engine is drained at the start of every frame; a
// client keeps its shared pointer, so posting after the engine is gone is
// harmless (the work is dropped with the queue).
class MainThreadQueue {
public:
    // The queue of the current engine, made and hooked into its frame start
    // on first use (main thread). Null without a running engine.
    static std::shared_ptr<MainThreadQueue> ForCurrentEngine();

    // Any thread.
    void Post(std::function<void()> work);
    // Main thread: runs what was posted before the call, in order. Work
    // posted meanwhile waits for the next drain.
    void Drain();
    size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> work_;
};

}  // namespace engine
