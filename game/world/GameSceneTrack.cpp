// The analytics of a run in GameScene: its start, revivals, the outcome of
// a continue offer, a won special-mode run and the trial offers.
#include <string>

#include "base/TrackData.h"
#include "data/config/LevelTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "data/state/ChallengeManager.h"
#include "data/state/GameManager.h"
#include "data/state/ShopDataMotorcycle.h"
#include "data/state/ShopDataWeapon.h"
#include "engine/store/PlayerPrefs.h"
#include "services/SDKController.h"
#include "world/GameScene.h"
#include "world/GameWorldMap.h"
#include "world/RunTrackTables.h"

namespace {
// Takes an optional so that the table lookups can be passed straight in; a key without a counter
// gives an empty value and nothing is sent.
void Count(std::optional<TrackData::TrackType> type) {
    if (type) SDKController::Track(*type);
}
}  // namespace

// A scene without a level is reported as a normal one.
std::string GameScene::LevelTypeName() const { return EnumName(currentLevel ? currentLevel->type : LevelType::normal); }

void GameScene::TrackRunStart() {
    const RunItems items = CurrentRunItems();
    // These five values go out with the start event in each mode; the special modes append their
    // own level number before sending.
    GameManager::TrackParams params = {
        {"play_type", LevelTypeName()},
        {"equ1_id", items.weaponKey},
        {"equ2_id", items.motorKey},
        {"playermotorlevel", std::to_string(items.motorLevelIndex)},
        {"playerweaponlevel", std::to_string(items.weaponLevelIndex)},
    };
    // The weapon and motorcycle counters do not depend on the mode, so they are sent ahead of the
    // switch.
    Count(RunTrackTables::WeaponUser(items.weaponKey));
    Count(RunTrackTables::MotorUser(items.motorKey));
    switch (sceneMode()) {
        case SceneMode::normal: GameManager::Track("gt_start_play", params); break;
        case SceneMode::challenge:
            // Level index 0 is reported as "1"; TrackRevival adds the same 1, which keeps the two
            // events comparable.
            params.emplace_back("challenge_lev", std::to_string(ChallengeManager::instance().levelIndex() + 1));
            GameManager::Track("gt_challenge_start", params);
            SDKController::Track(TrackData::TrackType::extremeChallengeUserCount);
            break;
        case SceneMode::newyear:
            params.emplace_back("newyear_lev", std::to_string(GameManager::newyearLotteryTimes()));
            GameManager::Track("gt_newyear_start", params);
            SDKController::Track(TrackData::TrackType::starWarsUserCount);
            break;
        case SceneMode::challenge_boss:
            params.emplace_back("challenge_boss_lev", std::to_string(GameManager::newyearLotteryTimes()));
            GameManager::Track("gt_challenge_boss_start", params);
            // The stored flag separates players from runs: the people counter is sent only while
            // the flag reads 0, the times counter on every boss run. Saving at once keeps the flag
            // if the game closes during the run.
            if (engine::PlayerPrefs::GetInt("isFirstBoss", 0) == 0) {
                engine::PlayerPrefs::SetInt("isFirstBoss", 1);
                engine::PlayerPrefs::Save();
                SDKController::Track(TrackData::TrackType::bossChallengePeopleCount);
            }
            SDKController::Track(TrackData::TrackType::bossChallengeTimes);
            break;
    }
}

// The behavior text is sent only in normal mode. A challenge sends its level and the remaining
// attempts instead, and a boss challenge sends no revival event.
void GameScene::TrackRevival(const std::string& behavior) {
    switch (sceneMode()) {
        case SceneMode::normal:
            GameManager::Track("gt_revive", {{"play_type", LevelTypeName()}, {"method", behavior}});
            break;
        case SceneMode::challenge:
            GameManager::Track("gt_challenge_revive",
                               {{"challenge_lev", std::to_string(ChallengeManager::instance().levelIndex() + 1)},
                                {"remainTimes", std::to_string(ChallengeManager::instance().remainingTimes())}});
            break;
        case SceneMode::newyear:
            GameManager::Track("gt_newyear_revive", "newyear_lev", std::to_string(GameManager::newyearLotteryTimes()));
            break;
        case SceneMode::challenge_boss: break;
    }
}

void GameScene::TrackContinueOutcome(const std::string& behavior) {
    GameWorldMap* worldMap = map();
    // Without a map the run is reported with progress 0.
    const float progress = worldMap ? worldMap->gameProgress : 0;
    switch (sceneMode()) {
        case SceneMode::normal:
        // A boss challenge shares the normal mode's failure event, with the rank and the type of
        // the death as stored in the scene.
        case SceneMode::challenge_boss:
            GameManager::TrackEndPlay(GameManager::EndPlayType::fail, RunTime(), killPlayerCount, progress, deathRank,
                                      deathType, continueTimes, behavior, 0, 0, 0);
            break;
        case SceneMode::challenge:
            GameManager::TrackChallengeEndPlay(false, RunTime(), killPlayerCount, progress, deathRank, deathType,
                                               continueTimes, behavior);
            break;
        case SceneMode::newyear:
            // This mode is measured by the boss's remaining HP fraction, so kills, track progress
            // and rank are not passed.
            GameManager::TrackNewyearEndPlay(false, RunTime(), BossHPFraction(), continueTimes, behavior);
            break;
    }
}

// Sends nothing in the normal and boss challenge modes. A won challenge reports full progress, the
// host's current rank in place of deathRank, and "none" for both the death type and the behavior.
void GameScene::TrackModeWon() {
    if (sceneMode() == SceneMode::challenge)
        GameManager::TrackChallengeEndPlay(true, RunTime(), killPlayerCount, 1.0f, HostRank(), "none", continueTimes,
                                           "none");
    else if (sceneMode() == SceneMode::newyear)
        GameManager::TrackNewyearEndPlay(true, RunTime(), BossHPFraction(), continueTimes, "result");
}

void GameScene::TrackTrialOffer() {
    // The weapon cast is tried first, and any other offer is counted as a motorcycle. Casting a
    // null pointer gives null, so with no offer both branches are passed over.
    if (auto weapon = std::dynamic_pointer_cast<ShopDataWeapon>(lastTrialShopData))
        Count(RunTrackTables::WeaponTrial(weapon->key));
    else if (lastTrialShopData)
        Count(RunTrackTables::MotorTrial(lastTrialShopData->key));
}
