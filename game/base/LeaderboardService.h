#pragma once
#include <cstdint>
#include <string>

// The platform's leaderboards.
class LeaderboardService {
public:
    virtual ~LeaderboardService() = default;
    virtual bool leaderboardSupported() const = 0;
    virtual void ReportScoreToLeaderboard(int64_t score, const std::string& boardId) = 0;
    // True when the leaderboard view was opened.
    virtual bool ShowLeaderboard() = 0;
};
