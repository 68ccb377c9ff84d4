/*
 * Turns plain numbers into the scene's decisions, with no state kept between calls, so the same
 * arguments give the same answer. Table lookups answer -1 for an empty table, which callers must
 * test before indexing. Mode lookups return a step's name and treat an unknown mode as normal.
 */
#include "world/GameSceneRules.h"

#include <algorithm>

#include "data/config/ConstantTemplate.h"

float GameSceneRules::DragGoalDelta(float pixels, float screenWidth) {
    if (screenWidth <= 0) return 0;
    return pixels * kDragWidthUnits / screenWidth;
}

int GameSceneRules::CombKillRow(int comb, int rowCount) {
    if (rowCount <= 0) return -1;
    // With 5 rows, kill 1 gives row 0, kill 3 gives row 2, and kill 9 stays on row 4.
    return std::clamp(comb - 1, 0, rowCount - 1);
}

int GameSceneRules::NewyearLevelIndex(int lotteryTimes, int levelCount) {
    if (levelCount <= 0) return -1;
    const int index = lotteryTimes % levelCount;
    // The remainder takes the sign of lotteryTimes: with 5 levels, 7 gives 2, while -1 leaves -1
    // and is moved to 4.
    return index < 0 ? index + levelCount : index;
}

const char* GameSceneRules::CompletionStep(int sceneMode) {
    switch (sceneMode) {
        case 1: return "OnShowChallengeResult";
        case 2: return "OnShowNewyearLotteryResult";
        case 3: return "OnShowChallengeBossResult";
        default: return "OnShowRateInGame";
    }
}

const char* GameSceneRules::ContinueStep(int sceneMode) {
    switch (sceneMode) {
        case 1: return "OnShowChallengeContinuePanel";
        case 2: return "OnShowNewyearContinuePanel";
        case 3: return "OnShowChallengeBossContinuePanel";
        default: return "OnShowContinuePanel";
    }
}

const char* GameSceneRules::NormalResultStep(LevelType type) {
    return type == LevelType::bonus || type == LevelType::boss ? "OnShowGemResult" : "OnShowResultPanel";
}

GameSceneRules::HomePage GameSceneRules::HomePageFor(int a, const ConstantTemplate* c) {
    // Without a constant table the thresholds are those of a default-constructed one.
    ConstantTemplate none;
    if (!c) c = &none;
    HomePage page;
    page.attributePanel = a >= c->Home_AttributePanel_OpenLevel;
    page.signin = a >= c->Home_Signin_OpenLevel;
    page.task = a >= c->Home_Task_OpenLevel;
    page.exchange = a >= c->Home_Exchange_OpenLevel;
    page.challengeShown = a > 0;
    page.newyearShown = a > 0;
    page.challengeActive = a >= c->Home_Challenge_OpenLevel;
    page.newyearActive = a >= c->Home_Newyear_OpenLevel;
    page.hideDragHint = a > 2;
    return page;
}
