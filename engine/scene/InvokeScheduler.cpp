/*
 * Keeps a flat list of calls by method name and makes those that are due. Cancelling only flags an
 * entry; Run erases flagged entries, and those whose owner was freed, after its calls are done.
 * Methods called from Run may therefore add or cancel entries themselves.
 */
#include "engine/scene/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {

void InvokeScheduler::Add(MonoBehaviour* owner, const std::string& method, double due, float rate) {
    entries_.push_back(Entry{owner, owner->LifetimeToken(), method, due, rate, false, nextOrder_++});
}

void InvokeScheduler::Cancel(const MonoBehaviour* owner, const std::string& method) {
    for (auto& e : entries_)
        if (e.owner == owner && e.method == method) e.cancelled = true;
}

void InvokeScheduler::CancelAll(const MonoBehaviour* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.cancelled = true;
}

bool InvokeScheduler::IsInvoking(const MonoBehaviour* owner, const std::string& method) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.owner == owner && e.method == method && !e.token.expired();
    });
}

bool InvokeScheduler::IsInvoking(const MonoBehaviour* owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.owner == owner && !e.token.expired(); });
}

void InvokeScheduler::Run(double time) {
    // Calls due now, in due order; calls added while running wait for the next frame.
    std::vector<size_t> due;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].cancelled && entries_[i].due <= time) due.push_back(i);
    // Equal due times run in the order they were added.
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        if (entries_[a].due != entries_[b].due) return entries_[a].due < entries_[b].due;
        return entries_[a].order < entries_[b].order;
    });
    // Order numbers are kept instead of positions: if a called method clears the list, the look-up
    // below simply finds nothing.
    std::vector<uint64_t> orders;
    for (size_t i : due) orders.push_back(entries_[i].order);
    for (uint64_t order : orders) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.order == order; });
        if (it == entries_.end() || it->cancelled) continue;
        // The token is tested first, so a freed owner is not dereferenced.
        if (it->token.expired() || it->owner->IsDestroying()) {
            it->cancelled = true;
            continue;
        }
        // Owner and method are copied out and the entry is updated before the call, because the
        // method may add entries and so invalidate `it`.
        MonoBehaviour* owner = it->owner;
        std::string method = it->method;
        if (it->rate >= 0.0f) {
            // Counts from the last due time, not from `time`, so late frames cause no drift. Due
            // 1.0 with rate 0.5, run at 1.7: one call now, the next due at 1.5 and made by the
            // following Run. The minimum step lets a rate of 0 advance too.
            it->due += std::max(it->rate, 0.0001f);
        } else {
            it->cancelled = true;
        }
        if (!owner->CallMethod(method))
            Debug::LogError("Invoke: " + owner->name + " has no method named \"" + method + "\"");
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.cancelled || e.token.expired(); }),
                   entries_.end());
}

}  // namespace engine
