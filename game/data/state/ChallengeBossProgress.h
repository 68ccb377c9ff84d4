#pragma once
#include <memory>
#include <string>

class LevelTemplate;
class ThemeTemplate;

// The challenge-boss list's state: which bosses of the boss theme list are
// unlocked and at which level ("boss_" + theme key), and the boss chosen for
// the next challenge-boss run. The boss list panel shows it; the theme
// progress unlocks entries as the player passes themes.
class ChallengeBossProgress {
public:
    static std::string Key(const ThemeTemplate& theme);
    // Rows of the boss theme list whose key is stored.
    static int GetUnlockBossCount();
    // Raises the stored level of entry `index` to `level` (creating it);
    // saves. An index outside the list does nothing.
    static void UnlockBoss(int index, int level);
    // The stored level of entry `index`; -1 while locked or out of range.
    static int BossLevel(int index);

    static std::shared_ptr<const ThemeTemplate>& CurBossThemeTemplate();
    static std::shared_ptr<const LevelTemplate>& CurLevelTemplate();
    static int& CurBossLevel();
    static bool& enterNormalOpen();

    // A challenge-boss run ended: a win raises the boss's level to the one
    // played + 1 (saved); in every case the choice is cleared and the home
    // page reopens the list.
    static void CompleteGame(bool isWin);

    static void ResetForTests();
};
