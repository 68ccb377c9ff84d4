#pragma once
#include <string>

// After a run, the store as saved on disk must hold what the game shows and
// what the run earned: the play count, the coin and gem balances, and the
// task progress.
class AutoPlayerStoreCheck {
public:
    struct Expected {
        int playTimes = 0;
        int coins = 0;
        int gems = 0;
        bool wonWithReward = false;  // a won normal level pays coins or, on a gem level, gems
        int coinsBefore = 0;
        int gemsBefore = 0;
    };
    // Saves, reads the file back through a second store and compares; the
    // first mismatch, or empty.
    static std::string Compare(const Expected& expected);
};
