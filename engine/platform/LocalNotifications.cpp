/*
 * Appends each scheduled text to a pending list that shrinks only when it is cleared or reset,
 * since no timer runs here. Scheduling does not depend on registration.
 */
#include "engine/platform/LocalNotifications.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

struct NotificationState {
    bool registered = false;
    std::vector<LocalNotifications::Pending> pending;
    int clears = 0;
};

NotificationState& State() {
    static NotificationState state;
    return state;
}

}  // namespace

void LocalNotifications::Register() { State().registered = true; }
bool LocalNotifications::registered() { return State().registered; }

void LocalNotifications::Schedule(std::string_view text, double waitSeconds) {
    State().pending.push_back({std::string(text), waitSeconds});
    // The cast drops the fraction in the log only: 90.7 is logged as 90 s, while the record keeps
    // 90.7.
    Debug::LogVerbose("LocalNotifications: in " + std::to_string(static_cast<long long>(waitSeconds)) + " s: " +
                      std::string(text));
}

void LocalNotifications::ClearAll() {
    NotificationState& s = State();
    s.pending.clear();
    // Counts calls, so clearing an empty list still adds one.
    ++s.clears;
}

const std::vector<LocalNotifications::Pending>& LocalNotifications::pending() { return State().pending; }
int LocalNotifications::clearCount() { return State().clears; }
void LocalNotifications::ResetForTests() { State() = NotificationState{}; }

}  // namespace engine
