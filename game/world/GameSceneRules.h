#pragma once
#include "data/config/ConfigEnums.h"

class ConstantTemplate;

// The game scene's decisions that follow from numbers alone: steering by
// drag, the combo banner's row, which step follows a death or a finish in
// each mode, the star-war level and what the home page shows for a play
// count.
class GameSceneRules {
public:
    // Steering: a drag across the whole screen width moves the goal by this many units.
    static constexpr float kDragWidthUnits = 16.0f;
    static float DragGoalDelta(float pixels, float screenWidth);

    // Row of the combo-kill table for the comb-th kill, clamped to the table;
    // -1 when the table is empty.
    static int CombKillRow(int comb, int rowCount);

    // Entry of the star-war theme's level list for a lottery count; -1 without levels.
    static int NewyearLevelIndex(int lotteryTimes, int levelCount);

    // The delayed step after a finish, and after a death, by mode (0 normal,
    // 1 challenge, 2 newyear, 3 challenge_boss).
    static const char* CompletionStep(int sceneMode);
    static const char* ContinueStep(int sceneMode);
    // The result panel of a won normal-mode level.
    static const char* NormalResultStep(LevelType type);

    // What the home page shows for the play count a (finished normal runs).
    struct HomePage {
        bool attributePanel = false;
        bool signin = false;
        bool task = false;
        bool exchange = false;
        bool challengeShown = false;   // shown (maybe locked)
        bool newyearShown = false;
        bool challengeActive = false;  // unlocked
        bool newyearActive = false;
        bool hideDragHint = false;
    };
    static HomePage HomePageFor(int playTimes, const ConstantTemplate* constant);
};
