/*
 * Saves the live preferences, reopens the written file in a second store and compares what it
 * finds there with the run's figures. Compare stops at the first difference, so a wrong play count
 * hides a wrong coin balance until it is put right.
 */
#include "devtools/AutoPlayerStoreCheck.h"

#include "data/state/GameManager.h"
#include "data/state/TaskManager.h"
#include "data/state/ThemeManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PlayerPrefsStore.h"

namespace {

std::string Mismatch(const char* what, long long stored, long long expected) {
    return std::string(what) + " is " + std::to_string(stored) + " on disk, the run gives " + std::to_string(expected);
}

}  // namespace

std::string AutoPlayerStoreCheck::Compare(const Expected& e) {
    engine::PlayerPrefsStore& live = engine::PlayerPrefs::Store();
    if (!engine::PlayerPrefs::Save()) return "the store could not be saved";
    const auto file = live.File();
    if (file.empty()) return "the store has no file";
    engine::PlayerPrefsStore disk;
    if (!disk.Open(file)) return "the saved store could not be read back";
    const int playTimes = disk.GetInt("gamePlayTimes", 0);
    if (playTimes != e.playTimes) return Mismatch("the play count", playTimes, e.playTimes);
    if (ThemeManager::Instance().playTimes != e.playTimes)
        return Mismatch("the play count in play", ThemeManager::Instance().playTimes, e.playTimes);
    // The fallback is the balance in memory, so a key absent from the file passes when the game
    // itself agrees with the run.
    const int coins = disk.GetInt("coin", GameManager::coin());
    if (coins != e.coins) return Mismatch("the coin balance", coins, e.coins);
    const int gems = disk.GetInt("gem", GameManager::gem());
    if (gems != e.gems) return Mismatch("the gem balance", gems, e.gems);
    // Either currency may carry the payout: coins staying at 100 while gems go from 5 to 6 passes.
    if (e.wonWithReward && coins <= e.coinsBefore && gems <= e.gemsBefore) return "a won level paid neither coins nor gems";
    for (const char* key : {TaskManager::task_archives_key, TaskManager::task_seekindex_key}) {
        // Read both as text and as a number, so a difference in either form is caught.
        if (live.GetString(key) != disk.GetString(key) || live.GetInt(key) != disk.GetInt(key))
            return std::string("the task progress \"") + key + "\" on disk differs from the game's";
    }
    return {};
}
