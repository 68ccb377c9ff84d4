/*
 * Reloads the player's grade data on opening and pays out claimed grades. A claim passes two
 * checks, the reward state and the design row, before anything changes; then the grade is marked,
 * the event raised and the rewards added.
 */
#include "activities/GradeRewardScene.h"

#include <algorithm>
#include <string>

#include "base/EventController.h"
#include "data/state/GameManager.h"
#include "data/state/GradeDesignData.h"
#include "data/state/PlayerGamingGradeData.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

void GradeRewardScene::Awake() {
    // The list replaces the shared scene set-up; it reads the ladder and the
    // player's states afresh each time the scene opens.
    PlayerGamingGradeData::_Ins().LoadData();
}

bool GradeRewardScene::ClaimGradeReward(int gradeIndex, engine::Transform* from) {
    PlayerGamingGradeData& grades = PlayerGamingGradeData::_Ins();
    // Reward states count from 0 while grades count from 1: grade 3 reads state 2. The other calls
    // here take the grade number unchanged.
    if (grades.GetRewardState(gradeIndex - 1) != GamingGradeData::claimable) return false;
    const DesignGradeData* row = GradeDesignData::Find(gradeIndex);
    if (!row) {
        engine::Debug::LogError("GradeRewardScene: no design row for grade " + std::to_string(gradeIndex));
        return false;
    }
    grades.GetGradeReward(gradeIndex);
    EventController::getGradeRewardEvent().Invoke(gradeIndex);
    // Types and counts are parallel lists, and the shorter one sets the limit: three types with
    // two counts pay two rewards.
    const size_t rewards = std::min(row->rewardType.size(), row->rewardCount.size());
    for (size_t i = 0; i < rewards; ++i) {
        const int count = row->rewardCount[i];
        switch (row->rewardType[i]) {
            case 0:
                if (from) GameManager::FlyFlagFrom(from);
                GameManager::AddFlag(count, "");
                break;
            case 1:
                if (from) GameManager::FlyCoinFrom(from);
                GameManager::AddCoin(count, "");
                break;
            case 2:
                if (from) GameManager::FlyGemFrom(from);
                GameManager::AddGem(count, "");
                break;
            // An unlisted type is passed over and the remaining rewards are still paid.
            default: break;
        }
    }
    return true;
}
