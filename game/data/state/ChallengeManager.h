#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/state/Theme.h"

class ActivityChallengeTemplate;
class LevelTemplate;

// The one-life challenge across runs and restarts: the level being played,
// the lives left, whether a challenge runs and the levels completed by the
// last one (its reward waits until the one-life panel pays it).
class ChallengeManager {
public:
    enum class State { waitChallenge = 0, challenging = 1, rewards = 2 };

    static ChallengeManager& instance();
    static void ResetForTests();

    // Flags a start costs (remote "challengeCost", default 3).
    static int cost();

    bool isChallenging() const { return mIsChallenging; }
    void SetIsChallenging(bool value);
    int levelIndex() const { return mLevelIndex; }
    // Clamped to the theme's levels; sets the current level; stored.
    void SetLevelIndex(int value);
    int remainingTimes() const { return mRemainingTimes; }
    void SetRemainingTimes(int value);
    const std::shared_ptr<Theme>& currentTheme() const { return mCurrentTheme; }
    const std::shared_ptr<const LevelTemplate>& currentLevel() const { return mCurrentLevel; }
    const std::shared_ptr<const ActivityChallengeTemplate>& currentChallengeTemplate() const {
        return mCurrentActivityChallengeTemplate;
    }
    void SetCurrentChallengeTemplate(std::shared_ptr<const ActivityChallengeTemplate> row);
    int maxLevelIndex() const { return mMaxLevelIndex; }
    int currentLevelfailedTimes() const;
    void SetCurrentLevelfailedTimes(int value);
    int completedLevelCount() const { return mCompletedLevelCount; }
    void SetCompletedLevelCount(int value);
    State state() const;

    void Start();
    void Stop();
    void Continue();
    void Complete();

    ChallengeManager(const ChallengeManager&) = delete;
    ChallengeManager& operator=(const ChallengeManager&) = delete;

private:
    ChallengeManager();
    void StoreInt(const std::string& key, int value) const;

    bool mDeferSave = false;

    bool mIsChallenging = false;
    int mLevelIndex = 0;
    int mRemainingTimes = 0;
    std::shared_ptr<Theme> mCurrentTheme;
    std::shared_ptr<const LevelTemplate> mCurrentLevel;
    int mMaxLevelIndex = 0;
    std::vector<std::shared_ptr<const LevelTemplate>> mCurrentLevels;
    std::shared_ptr<const ActivityChallengeTemplate> mCurrentActivityChallengeTemplate;
    int mCompletedLevelCount = 0;
};
