/*
 * Builds one table of named ways to open the HUD's end-of-run and pause panels, so a test can loop
 * over them and treat them alike. An entry first sets whatever manager state its panel depends on,
 * then creates the panel under the layer it is given. That state is process-wide and stays after
 * the panel is open, so a caller that wants entries independent of each other has to reset it
 * between them.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "activities/ChallengeBossPanel.h"
#include "data/config/LevelTemplate.h"
#include "data/state/ChallengeManager.h"
#include "data/state/GameManager.h"
#include "data/state/ShopManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "hud/GameWorldChallengeBossDeadPanel.h"
#include "hud/GameWorldDeadPanel.h"
#include "hud/GameWorldGemResultPanel.h"
#include "hud/GameWorldLotteryResultPanel.h"
#include "hud/GameWorldOneLifeDeadPanel.h"
#include "hud/GameWorldOneLifeResultPanel.h"
#include "hud/GameWorldResultPanel.h"
#include "hud/PausePage.h"

// Every state a run-end panel can open in, opened as the game opens it,
// for the tests that look at all of them (text fitting, screen shapes).
struct HudPanelState {
    // Tells the states apart where rootName cannot: "continue" and "revenge" open the same root
    // object, as do the two gem results.
    const char* name;
    const char* rootName;  // the panel's root object
    // Returns nothing, so the caller finds the opened panel by rootName under the layer it passed
    // in.
    std::function<void(engine::Transform*)> open;
};

// Sets only the type and leaves the other fields at their defaults. Each call makes a new object,
// so changing one level cannot affect another state.
inline std::shared_ptr<LevelTemplate> LevelOfType(LevelType type) {
    auto level = std::make_shared<LevelTemplate>();
    level->type = type;
    return level;
}

// The same offers every run: a fresh shop and a fixed random sequence.
inline void Offers() {
    ShopManager::ResetForTests();
    // Seeded just before the panel opens, because a random draw in between would shift the
    // sequence and change the offers.
    engine::Random::InitState(5);
}

// The table is built on the first call and then shared, so the returned reference stays valid for
// the rest of the run. Building it opens nothing: the setup inside an entry runs when its open
// function is called.
inline const std::vector<HudPanelState>& HudPanelStates() {
    static const std::vector<HudPanelState> states = {
        {"continue", "GameSceneContinuePanel",
         [](engine::Transform* layer) { GameWorldDeadPanel::Create(layer, 1250, false, nullptr, nullptr); }},
        {"revenge", "GameSceneContinuePanel",
         [](engine::Transform* layer) { GameWorldDeadPanel::Create(layer, 98765, true, nullptr, nullptr); }},
        {"result", "GameSceneResultPanel",
         [](engine::Transform* layer) {
             GameWorldResultPanel::Create(layer, 60.0f, 0, 2, 2, 13, 12, 0.2f, nullptr, nullptr);
         }},
        {"gemsBonus", "GameSceneGemResultPanel",
         [](engine::Transform* layer) {
             // Differs from the boss entry below in the level type and in the amount, 36 against
             // 360.
             GameWorldGemResultPanel::Create(layer, LevelOfType(LevelType::bonus), 0, 40.0f, 36, nullptr);
         }},
        {"gemsBoss", "GameSceneGemResultPanel",
         [](engine::Transform* layer) {
             GameWorldGemResultPanel::Create(layer, LevelOfType(LevelType::boss), 0, 40.0f, 360, nullptr);
         }},
        {"challengeNext", "GameSceneChallengeResultPanel",
         [](engine::Transform* layer) {
             // Create gets only the layer, so the challenge and its level index have to be set in
             // the manager beforehand.
             ChallengeManager::instance().Start();
             ChallengeManager::instance().SetLevelIndex(0);
             GameWorldOneLifeResultPanel::Create(layer);
         }},
        {"challengeLast", "GameSceneChallengeResultPanel",
         [](engine::Transform* layer) {
             ChallengeManager::instance().Start();
             // Asked from the manager, so this entry stays on the last level if the number of
             // levels changes.
             ChallengeManager::instance().SetLevelIndex(ChallengeManager::instance().maxLevelIndex());
             GameWorldOneLifeResultPanel::Create(layer);
         }},
        {"pause", "PausePanel", [](engine::Transform* layer) { PausePage::Create(layer, nullptr, nullptr); }},
        {"bossContinue", "GameSceneChallengeBossContinuePanel",
         [](engine::Transform* layer) {
             Offers();
             // Assigned through the returned reference and before Create, whose arguments carry no
             // level.
             ChallengeBossPanel::CurLevelTemplate() = LevelTemplate::Tem("742");
             GameWorldChallengeBossDeadPanel::Create(layer, nullptr, nullptr);
         }},
        {"oneLifeContinue", "GameSceneChallengeContinuePanel",
         [](engine::Transform* layer) {
             Offers();
             ChallengeManager::instance().Start();
             // A challenge already under way: index 3 with 2 remaining times, set after the start
             // and before the panel opens.
             ChallengeManager::instance().SetLevelIndex(3);
             ChallengeManager::instance().SetRemainingTimes(2);
             GameWorldOneLifeDeadPanel::Create(layer, nullptr, nullptr);
         }},
        {"lottery", "GameSceneLotteryResultPanel",
         [](engine::Transform* layer) {
             Offers();
             // Set before Create for the same reason as above: the count is not among its
             // arguments.
             GameManager::SetNewyearLotteryTimes(3);
             GameWorldLotteryResultPanel::Create(layer);
         }},
    };
    return states;
}

