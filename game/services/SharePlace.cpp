/*
 * Turns a share occasion into its name by using the enum value as the index into a fixed table.
 */
#include "services/SharePlace.h"

#include <array>

std::string_view SharePlaceName(SharePlace place) {
    static constexpr std::array<std::string_view, 10> names = {
        "None",           "NormalOver",      "DefeatBoss", "StarWarPrize",          "StarWarBigPrize",
        "ChallengePrize", "ChallengeAllClearPrize", "WeaponUnlockNewFeature", "MotorUnlockNewFeature", "DailyShare",
    };
    // The table must follow the enum's order. The cast turns -1 into a huge number, so negative
    // values give an empty name too.
    const auto i = static_cast<size_t>(place);
    return i < names.size() ? names[i] : std::string_view{};
}
