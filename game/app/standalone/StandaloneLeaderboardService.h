#pragma once
#include "base/LeaderboardService.h"

// Leaderboards through the platform's social user; this build supports none,
// so reports are dropped and the view never opens.
class StandaloneLeaderboardService : public LeaderboardService {
public:
    bool leaderboardSupported() const override { return false; }
    void ReportScoreToLeaderboard(int64_t score, const std::string& boardId) override;
    bool ShowLeaderboard() override;
};
