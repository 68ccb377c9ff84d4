/*
 * Abstract sign-in operations that the application bridge reaches through one of its service
 * slots; only FacebookLogin takes a callback for its result.
 */
#pragma once
#include <string>

#include "base/TovuApplication.h"

// The platform's social sign-in and the Facebook account.
class SocialSignInService {
public:
    virtual ~SocialSignInService() = default;
    virtual void Login() = 0;
    virtual bool FacebookHasAuthorized() const = 0;
    virtual std::string FacebookUserId() const = 0;
    virtual void FacebookLogin(const TovuApplication::FacebookCallback& callback) = 0;
    virtual void FacebookLogout() = 0;
};
