/*
 * Passes scores and view requests to the engine's social user, but only when leaderboards are
 * supported and the user is signed in.
 */
#include "app/standalone/StandaloneLeaderboardService.h"

#include "engine/platform/SocialSignIn.h"

void StandaloneLeaderboardService::ReportScoreToLeaderboard(int64_t score, const std::string& boardId) {
    if (leaderboardSupported() && engine::SocialSignIn::authenticated())
        engine::SocialSignIn::ReportScore(score, boardId);
}

bool StandaloneLeaderboardService::ShowLeaderboard() {
    // Support is tested first, so without it the sign-in state is not even asked for.
    if (!leaderboardSupported() || !engine::SocialSignIn::authenticated()) return false;
    engine::SocialSignIn::ShowLeaderboard();
    return true;
}
