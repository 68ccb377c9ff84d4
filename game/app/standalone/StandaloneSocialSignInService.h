#pragma once
#include "base/SocialSignInService.h"

// Social sign-in through the engine's stand-in (which reports the service
// unreachable); no Facebook account.
class StandaloneSocialSignInService : public SocialSignInService {
public:
    void Login() override;
    bool FacebookHasAuthorized() const override { return false; }
    std::string FacebookUserId() const override { return "none"; }
    void FacebookLogin(const TovuApplication::FacebookCallback& callback) override;
    void FacebookLogout() override {}
};
