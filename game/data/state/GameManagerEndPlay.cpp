// GameManager: the analytics events sent when a run ends, in each mode.
#include <string>

#include "data/config/ConfigEnums.h"
#include "data/config/LevelTemplate.h"
#include "data/state/ChallengeManager.h"
#include "data/state/GameManager.h"
#include "data/state/ShopDataMotorcycle.h"
#include "data/state/ShopDataWeapon.h"
#include "data/state/ShopManager.h"
#include "data/state/ThemeManager.h"

namespace {

// Whole seconds, half a second rounding up.
std::string Seconds(float duration) { return std::to_string(static_cast<int>(duration + 0.5f)); }

// A null level is read as LevelType::None before the switch, so it is never dereferenced. Null,
// None and Quantity all leave the switch and give "None". The cases are listed without a default,
// which lets a compiler warn when a new level type has no name yet.
std::string LevelTypeName(const LevelTemplate* level) {
    switch (level ? level->type : LevelType::None) {
        case LevelType::bonus: return "bonus";
        case LevelType::boss: return "boss";
        case LevelType::normal: return "normal";
        case LevelType::None:
        case LevelType::Quantity: break;
    }
    return "None";
}

// Challenge and new-year runs know only these two results; "incomplete" can come only from
// EndPlayTypeName, for runs reported through TrackEndPlay.
std::string Result(bool success) { return success ? "success" : "fail"; }

}  // namespace

// The views point at string literals, so they stay valid for the whole program. A value outside
// the three cases gives an empty view, which TrackEndPlay would send as an empty "result".
std::string_view GameManager::EndPlayTypeName(EndPlayType type) {
    switch (type) {
        case EndPlayType::incomplete: return "incomplete";
        case EndPlayType::success: return "success";
        case EndPlayType::fail: return "fail";
    }
    return {};
}

// One finished run gives two events: the first holds the level type, result and gear, the second
// the death, the continues and the coins. The percentage is accepted but not sent.
void GameManager::TrackEndPlay(EndPlayType endPlayType, float duration, int kill_num, float /*percentage*/, int rank,
                               const std::string& deathType, int continueTimes, const std::string& behavior,
                               int leveldiamond, int multipleCoin, int levelEndCoin) {
    ThemeManager& themes = ThemeManager::Instance();
    const ShopManager& shop = ShopManager::Instance();
    // Either selection may be null. The event is still sent then, with an empty id and level "0"
    // for that piece of gear.
    const ShopDataWeapon* weapon = shop.selectedWeapon();
    const ShopDataMotorcycle* motorcycle = shop.selectedMotorcycle();
    // The rank comes in counted from 0 and goes out counted from 1, so 0 is sent as "1". Seconds
    // rounds the duration: 12.4 becomes "12" and 12.5 becomes "13".
    Track("gt_end_play", TrackParams{{"play_type", LevelTypeName(themes.currentLevel.get())},
                                     {"result", std::string(EndPlayTypeName(endPlayType))},
                                     {"duration", Seconds(duration)},
                                     {"kill_num", std::to_string(kill_num)},
                                     {"rank", std::to_string(rank + 1)},
                                     {"equ1_id", weapon ? weapon->key : ""},
                                     {"equ2_id", motorcycle ? motorcycle->key : ""},
                                     {"playermotorlevel", std::to_string(motorcycle ? motorcycle->level : 0)},
                                     {"playerweaponlevel", std::to_string(weapon ? weapon->level : 0)}});
    // The fail count is read from ThemeManager at this moment and not passed in, so it matters
    // whether the caller changes that counter before or after this call.
    Track("gt_end_result_play", TrackParams{{"deathType", deathType},
                                            {"continueTimes", std::to_string(continueTimes)},
                                            {"behavior", behavior},
                                            {"leveldiamond", std::to_string(leveldiamond)},
                                            {"multipleCoin", std::to_string(multipleCoin)},
                                            {"levelEndCoin", std::to_string(levelEndCoin)},
                                            {"failTimes", std::to_string(themes.currentLevelfailedTimes())}});
}

// A run that was left early has no death, behavior or coins to report, so "none" and zeros fill
// those fields and both events keep the same set of keys as for a finished run.
void GameManager::TrackEndPlay_Incomplete(float duration, int kill_num, float percentage, int rank,
                                          int continueTimes) {
    TrackEndPlay(EndPlayType::incomplete, duration, kill_num, percentage, rank, "none", continueTimes, "none", 0, 0, 0);
}

void GameManager::TrackChallengeEndPlay(bool success, float duration, int kill_num, float /*percentage*/, int rank,
                                        const std::string& deathType, int continueTimes, const std::string& behavior) {
    const ChallengeManager& challenge = ChallengeManager::instance();
    // The level index counts from 0 and is sent from 1, so index 4 is reported as "5". Gear and
    // coins are not part of this event, and the percentage is dropped here too.
    Track("gt_challenge_end", TrackParams{{"challenge_lev", std::to_string(challenge.levelIndex() + 1)},
                                          {"result", Result(success)},
                                          {"duration", Seconds(duration)},
                                          {"kill_num", std::to_string(kill_num)},
                                          {"rank", std::to_string(rank + 1)},
                                          {"deathType", deathType},
                                          {"continueTimes", std::to_string(continueTimes)},
                                          {"behavior", behavior},
                                          {"failTimes", std::to_string(challenge.currentLevelfailedTimes())}});
}

void GameManager::TrackNewyearEndPlay(bool success, float duration, float /*percentage*/, int continueTimes,
                                      const std::string& behavior) {
    // The level counter is sent as stored, without the + 1 that challenge_lev gets. The fail count
    // is stored under a key built from the same counter, so advancing the counter before this call
    // would report the next level and its own fail count.
    Track("gt_newyear_end", TrackParams{{"newyear_lev", std::to_string(newyearLotteryTimes())},
                                        {"result", Result(success)},
                                        {"duration", Seconds(duration)},
                                        {"continueTimes", std::to_string(continueTimes)},
                                        {"behavior", behavior},
                                        {"failTimes", std::to_string(newyearBeastCurrentLevelfailedTimes())}});
}
