/*
 * Runs completion callbacks once, whether the operation succeeds or fails.
 */
#include "engine/scene/AsyncOperation.h"

#include "engine/core/Log.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (!callback) return;
    if (done_) {
        callback();
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1.0f;
    // Also frees the operation from the references to itself that AssetLoadOperation::Completed
    // keeps in its callbacks.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    // A callback may drop the last outside reference.
    auto keepAlive = weak_from_this().lock();
    for (auto& cb : callbacks) {
        try {
            cb();
        } catch (const std::exception& e) {
            Debug::LogException(std::string("completion callback failed: ") + e.what());
        }
    }
}

void AsyncOperation::Fail(std::string error) {
    if (done_) return;
    // Set before Complete, so callbacks already see the failure.
    failed_ = true;
    error_ = std::move(error);
    Complete();
}

}  // namespace engine
