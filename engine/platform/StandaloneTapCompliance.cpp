/*
 * Answers a compliance check with an outcome fixed by the union id, passed from a delayed worker
 * to the main-thread queue, where it reaches whichever callback is registered by then.
 */
#include "engine/platform/StandaloneTapCompliance.h"

#include "engine/core/Log.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {

StandaloneTapCompliance::StandaloneTapCompliance()
    : callback_(std::make_shared<Callback>()), worker_(std::make_unique<DelayedWorker>()) {}

StandaloneTapCompliance::~StandaloneTapCompliance() { worker_.reset(); }

// Overwrites the shared object in place, so a check already waiting reports to the new callback.
void StandaloneTapCompliance::RegisterCallback(Callback callback) { *callback_ = std::move(callback); }

void StandaloneTapCompliance::Startup(const std::string& unionId) {
    std::shared_ptr<MainThreadQueue> queue = MainThreadQueue::ForCurrentEngine();
    // Without an engine queue no check starts and the callback hears nothing.
    if (!queue) return;
    const int code = unionId.empty() ? kInvalidClientOrNetworkError : kLoginSuccess;
    const std::string message = unionId.empty() ? "no account" : "verified adult";
    std::weak_ptr<Callback> weak = callback_;
    worker_->After(kCheckDelay, [queue, weak, code, message] {
        queue->Post([weak, code, message] {
            // The lock fails once the client is destroyed, which drops a late answer.
            std::shared_ptr<Callback> callback = weak.lock();
            if (callback && *callback) (*callback)(code, message);
        });
    });
}

}  // namespace engine
