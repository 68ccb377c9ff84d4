/*
 * Simulates login and account lookup: each call waits on the worker, then posts its answer to the
 * main-thread queue. A successful login sets a flag that later account answers read. Posted
 * answers hold a weak reference to a token the client owns, so an answer that outlives the client
 * is dropped.
 */
#include "engine/platform/StandaloneTapTapClient.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include <cstdio>
#include <functional>
#include "engine/platform/MainThreadQueue.h"

namespace engine {

StandaloneTapTapClient::StandaloneTapTapClient()
    : alive_(std::make_shared<bool>(true)), worker_(std::make_unique<DelayedWorker>()) {}

StandaloneTapTapClient::~StandaloneTapTapClient() {
    *alive_ = false;
    worker_.reset();
}

void StandaloneTapTapClient::Init(const CoreOptions& core, const std::vector<ComplianceOptions>& modules) {
    initialized_ = !core.clientId.empty();
    if (!initialized_) Debug::LogError("TapTap: no client id; the client stays uninitialised");
    Debug::Log("TapTap: standalone client with " + std::to_string(modules.size()) + " module option(s)");
}

void StandaloneTapTapClient::LoginWithScopes(const std::vector<std::string>& scopes, LoginCallback done) {
    std::shared_ptr<MainThreadQueue> queue = MainThreadQueue::ForCurrentEngine();
    if (!queue || !done) return;
    // Judged when the call is made, so an Init that comes while the login waits does not turn it
    // into a success.
    const bool ok = initialized_ && !scopes.empty();
    std::weak_ptr<bool> alive = alive_;
    worker_->After(kLoginDelay, [this, queue, ok, alive, done = std::move(done)] {
        queue->Post([this, ok, alive, done] {
            // Must come before any member is touched, since `this` may be gone by now.
            if (alive.expired()) return;
            Result result;
            if (!ok) {
                result.kind = Result::Kind::Failed;
                result.message = initialized_ ? "no scope asked for" : "client not initialised";
            } else {
                loggedIn_ = true;
            }
            done(result);
        });
    });
}

void StandaloneTapTapClient::GetCurrentAccount(AccountCallback done) {
    std::shared_ptr<MainThreadQueue> queue = MainThreadQueue::ForCurrentEngine();
    if (!queue || !done) return;
    std::weak_ptr<bool> alive = alive_;
    worker_->After(kAccountDelay, [this, queue, alive, done = std::move(done)] {
        queue->Post([this, alive, done] {
            if (alive.expired()) return;
            std::optional<Account> account;
            // Read at delivery, not at the call: an account asked for together with a login is due
            // after 20 ms, ahead of the login's 150 ms, and comes back as none.
            if (loggedIn_) {
                char id[32];
                // Zero-padded to 16 hex digits, which fit the buffer with the terminator. A hash
                // of 0x1f gives the union id "u000000000000001f" and an open id with the same
                // digits after "o".
                std::snprintf(id, sizeof id, "%016zx", std::hash<std::string>{}(SystemInfo::deviceUniqueIdentifier()));
                account = Account{std::string("u") + id, std::string("o") + id, "Player"};
            }
            // Having no account still counts as Completed; callers must test the optional.
            done(Result{}, account);
        });
    });
}

}  // namespace engine
