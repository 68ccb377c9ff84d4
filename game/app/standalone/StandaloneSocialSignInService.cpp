/*
 * Starts the engine's sign-in and refuses Facebook logins at once.
 */
#include "app/standalone/StandaloneSocialSignInService.h"

#include "engine/platform/SocialSignIn.h"

void StandaloneSocialSignInService::Login() {
    // The result is discarded, so callers learn nothing from Login itself.
    engine::SocialSignIn::Authenticate([](bool, const std::string&) {});
}

void StandaloneSocialSignInService::FacebookLogin(const TovuApplication::FacebookCallback& callback) {
    if (callback) callback(false, "none");
}
