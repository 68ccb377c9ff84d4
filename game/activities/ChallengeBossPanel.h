#pragma once
#include <memory>

#include "data/state/ChallengeBossProgress.h"

// The challenge-boss list. Its selection state and the unlocked bosses are
// kept by ChallengeBossProgress; the list itself opens from the home page.
class ChallengeBossPanel {
public:
    static int GetUnlockBossCount() { return ChallengeBossProgress::GetUnlockBossCount(); }
    static void UnlockBoss(int index, int level) { ChallengeBossProgress::UnlockBoss(index, level); }
    static std::shared_ptr<const ThemeTemplate>& CurBossThemeTemplate() {
        return ChallengeBossProgress::CurBossThemeTemplate();
    }
    static std::shared_ptr<const LevelTemplate>& CurLevelTemplate() { return ChallengeBossProgress::CurLevelTemplate(); }
    static int& CurBossLevel() { return ChallengeBossProgress::CurBossLevel(); }
    static bool& enterNormalOpen() { return ChallengeBossProgress::enterNormalOpen(); }
    static void CompleteGame(bool isWin) { ChallengeBossProgress::CompleteGame(isWin); }
};
