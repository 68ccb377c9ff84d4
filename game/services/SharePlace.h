#pragma once
#include <string_view>

// Share occasions; a value's name is the storage key of its last share date.
enum class SharePlace : int {
    None = 0,
    NormalOver = 1,
    DefeatBoss = 2,
    StarWarPrize = 3,
    StarWarBigPrize = 4,
    ChallengePrize = 5,
    ChallengeAllClearPrize = 6,
    WeaponUnlockNewFeature = 7,
    MotorUnlockNewFeature = 8,
    DailyShare = 9,
};

std::string_view SharePlaceName(SharePlace place);
