#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Stand-in for the platform's social sign-in and leaderboards. There is no
// platform account here: sign-in always reports that it is unavailable.
class SocialSignIn {
public:
    // Calls back at once with (false, reason).
    static void Authenticate(const std::function<void(bool, const std::string&)>& callback);
    static bool authenticated();
    static int attempts();
    // False: nothing is reported without a signed-in account.
    static bool ReportScore(int64_t score, std::string_view boardId);
    static bool ShowLeaderboard();
    static void ResetForTests();
};

}  // namespace engine
