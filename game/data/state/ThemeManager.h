#pragma once
#include <memory>
#include <vector>

#include "data/state/Theme.h"

class LevelTemplate;

// The normal mode's progress: the play count (normal levels completed)
// turned into the theme and level to play next, over the channel's theme
// ring, with failures per level and the level milestones reported.
class ThemeManager {
public:
    // The singleton, made on first use (the configuration row must be chosen).
    static ThemeManager& Instance();
    static void ResetForTests();

    int playTimes = 0;  // in memory; CompleteGame and JumpToPreLevel store it
    std::shared_ptr<Theme> currentTheme;
    std::shared_ptr<const LevelTemplate> currentLevel;
    int currentLevelIndexInTheme = 0;
    int currentThemeIndexInThemeList = 0;
    std::vector<std::shared_ptr<Theme>> themes;

    int totalLevelCount() const { return mTotalLevelCount; }
    // Completed passes through all levels.
    int cycleIndex() const;
    // Failures at the level of the current play count ("failedTimes_{n}").
    int currentLevelfailedTimes() const;
    void SetCurrentLevelfailedTimes(int value);  // saves

    void RefreshData();
    // A normal-mode level was won.
    void CompleteGame();
    void JumpToPreLevel();

    ThemeManager(const ThemeManager&) = delete;
    ThemeManager& operator=(const ThemeManager&) = delete;

private:
    ThemeManager();
    static std::unique_ptr<ThemeManager>& Slot();
    void TrackCompletion() const;

    int mTotalLevelCount = 0;
};
