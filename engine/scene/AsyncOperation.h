#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Base of every asynchronous operation (scene load, asset load, web request).
// Routines await it by polling isDone() once per frame; completion callbacks
// run on the main thread when the operation finishes.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }

    // Runs at once when already done.
    void OnCompleted(std::function<void()> callback);

    // For implementers.
    void SetProgress(float p) { progress_ = p; }
    void Complete();
    void Fail(std::string error);

private:
    bool done_ = false;
    bool failed_ = false;
    float progress_ = 0.0f;
    std::string error_;
    std::vector<std::function<void()>> callbacks_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
