/*
 * Holds the queue of named calls: Add and the cancel methods edit it, and Run makes the calls due
 * by the given time.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class MonoBehaviour;

// Delayed and repeating calls by method name, on scaled time.
class InvokeScheduler {
public:
    void Add(MonoBehaviour* owner, const std::string& method, double due, float rate);
    void Cancel(const MonoBehaviour* owner, const std::string& method);
    void CancelAll(const MonoBehaviour* owner);
    bool IsInvoking(const MonoBehaviour* owner, const std::string& method) const;
    bool IsInvoking(const MonoBehaviour* owner) const;
    void Run(double time);
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        MonoBehaviour* owner;
        // Tells whether `owner` still exists; the raw pointer must not be followed once this has
        // expired.
        std::weak_ptr<const void> token;
        std::string method;
        double due;
        float rate;  // < 0: once
        bool cancelled = false;
        // Unique and rising: settles ties and finds an entry again during Run.
        uint64_t order;
    };
    std::vector<Entry> entries_;
    uint64_t nextOrder_ = 0;
};

}  // namespace engine
