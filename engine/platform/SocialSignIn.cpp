/*
 * Answers each sign-in with failure and a fixed reason before Authenticate returns; an empty
 * callback is allowed, and the attempt still counts. The score and leaderboard calls return false
 * and do nothing else.
 */
#include "engine/platform/SocialSignIn.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
int sAttempts = 0;
}

void SocialSignIn::Authenticate(const std::function<void(bool, const std::string&)>& callback) {
    ++sAttempts;
    static const std::string reason = "social sign-in is not available on this platform";
    Debug::Log("SocialSignIn: " + reason);
    if (callback) callback(false, reason);
}

bool SocialSignIn::authenticated() { return false; }
int SocialSignIn::attempts() { return sAttempts; }
bool SocialSignIn::ReportScore(int64_t, std::string_view) { return false; }
bool SocialSignIn::ShowLeaderboard() { return false; }
void SocialSignIn::ResetForTests() { sAttempts = 0; }

}  // namespace engine
