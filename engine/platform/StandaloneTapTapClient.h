#pragma once
#include <chrono>
#include <memory>

#include "engine/platform/DelayedWorker.h"
#include "engine/platform/TapTapClient.h"

namespace engine {

// The TapTap client of a build without the platform: there is no login
// screen, so a login completes a moment later with the local player's
// account (its union id derived from the device id); answers come from a
// worker thread through the main-thread queue.
class StandaloneTapTapClient : public TapTapClient {
public:
    static constexpr std::chrono::milliseconds kLoginDelay{150};
    static constexpr std::chrono::milliseconds kAccountDelay{20};

    StandaloneTapTapClient();
    ~StandaloneTapTapClient() override;

    void Init(const CoreOptions& core, const std::vector<ComplianceOptions>& modules) override;
    bool initialized() const override { return initialized_; }
    void LoginWithScopes(const std::vector<std::string>& scopes, LoginCallback done) override;
    void GetCurrentAccount(AccountCallback done) override;

private:
    bool initialized_ = false;
    bool loggedIn_ = false;
    std::shared_ptr<bool> alive_;
    std::unique_ptr<DelayedWorker> worker_;
};

}  // namespace engine
