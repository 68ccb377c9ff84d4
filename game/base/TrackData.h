/*
 * Gives the counted analytics events fixed numbers and a way to turn a number into the event's
 * text id. The enumerators run from 0 to 63 without a gap, which lets a value serve as an index
 * into a table of kTrackTypeCount entries. Enumerator, count and text therefore have to change
 * together.
 */
#pragma once
#include <array>
#include <string_view>

// Names of the counted analytics events.
class TrackData {
public:
    // Each value's name is the id of the event sent for it.
    enum class TrackType : int {
        // Numbers are written out, so reordering the lines changes nothing. A new event can take
        // 64 at the end without renumbering the others.
        bossChallengePeopleCount = 0,
        bossChallengeTimes = 1,
        doubleRewardClaimTimes = 2,
        bigKnifeUserCount = 3,
        bigKnifeTrial = 4,
        bigEyeUserCount = 5,
        yellowDuckUserCount = 6,
        tractorUserCount = 7,
        revenue = 8,
        fearlessUserCount = 9,
        fearlessTrialTimes = 10,
        dailyTaskCompletionCount = 11,
        starWarsUserCount = 12,
        extremeChallengeUserCount = 13,
        nitrogenWheelchairUserCount = 14,
        nitrogenWheelchairTrial = 15,
        registration = 16,
        pirateCannonUserCount = 17,
        gameRevivalTimes = 18,
        hamStickUserCount = 19,
        wolfClubUserCount = 20,
        tigerMountainUserCount = 21,
        mysteryShopExchangeCount = 22,
        mysteryShopCriticalExchangeTimes = 23,
        mysteryShopFrenzyExchangeTimes = 24,
        mysteryShopGoldCoinExchangeTimes = 25,
        mysteryShopDiamondExchangeTimes = 26,
        // Level and sign-in events do not follow numeric order: the first level is 27, the second
        // 36 and the third 32. Pick the enumerator by name; adding to a base number gives a
        // different event.
        firstLevelUserCount = 27,
        firstDaySignInCount = 28,
        seventhLevelUserCount = 29,
        seventySecondLevelUserCount = 30,
        seventhDaySignInCount = 31,
        thirdLevelUserCount = 32,
        thirtySixthLevelUserCount = 33,
        thirdDaySignInCount = 34,
        ninthLevelUserCount = 35,
        secondLevelUserCount = 36,
        secondDaySignInCount = 37,
        fifthLevelUserCount = 38,
        fifthDaySignInCount = 39,
        eighthLevelUserCount = 40,
        sixthLevelUserCount = 41,
        sixtyLevelUserCount = 42,
        sixthDaySignInCount = 43,
        eleventhLevelUserCount = 44,
        thirteenthLevelUserCount = 45,
        twelfthLevelUserCount = 46,
        fifteenthLevelUserCount = 47,
        tenthLevelUserCount = 48,
        fourteenthLevelUserCount = 49,
        fourthLevelUserCount = 50,
        fortyEighthLevelUserCount = 51,
        fourthDaySignInCount = 52,
        blueEagleUserCount = 53,
        expeditionUserCount = 54,
        expeditionTrial = 55,
        bottleUserCount = 56,
        bottleTrialTimes = 57,
        wolverineClawTrial = 58,
        rustUserCount = 59,
        sawHammerTrial = 60,
        bootUserCount = 61,
        leaperUserCount = 62,
        golfUserCount = 63,
    };
    // One more than the last value, 63. It must grow with the enumeration: adding 64 makes it 65.
    static constexpr int kTrackTypeCount = 64;

    // The event id of a value; empty for a value outside the enumeration.
    static std::string_view Name(TrackType type);
};
