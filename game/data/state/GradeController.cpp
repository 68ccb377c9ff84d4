/*
 * Turns the stored star total and the grade ladder into what the badge shows. Awake fills in the
 * unset references and hooks up the reward button; Start then runs Refresh, which relies on those
 * references. Refresh takes the star count from PlayerGamingGradeData, lets GradeDesignData turn
 * it into a grade, and writes the texts, stars, reward icon and red dot, passing over widgets that
 * were not found.
 */
#include "data/state/GradeController.h"

#include <algorithm>

#include "data/state/GradeDesignData.h"
#include "data/state/PlayerGamingGradeData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/LoadingScene.h"
#include "framework/OrukUtils.h"
#include "framework/UGUIAtlas.h"

void GradeController::Awake() {
    // Has to come before the listener is added, since rewardBtn may only be found here.
    FindChildren();
    if (rewardBtn) rewardBtn->onClick.AddListener(this, &GradeController::OnClickRewardBtn);
}

void GradeController::FindChildren() {
    engine::GameObject* self = gameObject();
    if (!gradeLevelImage) gradeLevelImage = OrukUtils::FindComponent<engine::Image>(self, "gradeLevelImage");
    if (!gradeLevelText) gradeLevelText = OrukUtils::FindComponent<engine::Text>(self, "gradeLevelText");
    if (!gradeNameText) gradeNameText = OrukUtils::FindComponent<engine::Text>(self, "gradeNameText");
    for (size_t i = 0; i < starObjs.size(); ++i)
        if (!starObjs[i]) starObjs[i] = OrukUtils::FindGameObjectByNameInAllChildren(self, "star" + std::to_string(i));
    if (!gradeRewardImage) gradeRewardImage = OrukUtils::FindComponent<engine::Image>(self, "gradeRewardImage");
    if (!rewardBtn) rewardBtn = OrukUtils::FindComponent<engine::Button>(self, "rewardBtn");
    if (!redPotObj) redPotObj = OrukUtils::FindGameObjectByNameInAllChildren(self, "redPot");
    // The order must match the indexes used by the reward switch in Refresh.
    static const char* kRewardSprites[] = {"game_coin", "game_diamond", "home_flag1"};
    for (size_t i = 0; i < rewardSprites.size(); ++i)
        if (!rewardSprites[i]) rewardSprites[i] = UGUIAtlas::GetSprite(kRewardSprites[i]);
}

void GradeController::Start() { Refresh(); }

void GradeController::OnClickRewardBtn() { LoadingScene::GotoScene("GradeRewardScene", "LoadingScene"); }

void GradeController::Refresh() {
    PlayerGamingGradeData& progress = PlayerGamingGradeData::_Ins();
    const int stars = progress.GetStarCount();
    const int grade = GradeDesignData::GetGradeIndex(stars);
    const DesignGradeData* row = GradeDesignData::Find(grade);
    // Without a row, as with an empty ladder, no slot shows; a grade with more stars than the
    // badge has slots is capped.
    const int slots = row ? std::min(row->showStarCount, static_cast<int>(starObjs.size())) : 0;
    const int total = GradeDesignData::GetTotalStar(grade);

    if (gradeLevelText) gradeLevelText->text = std::to_string(grade);
    // The row is tested first because GetGradeName logs an error for a grade without one.
    if (gradeNameText) gradeNameText->text = row ? GradeDesignData::GetGradeName(grade) : std::string();

    // With grades of 3, 4 and 5 stars, a player with 5 stars is in grade 2, whose total is 7: 2
    // are missing, so 4 - 2 = 2 slots are lit.
    const int missing = total - stars;
    // At the top grade the total can be passed: every slot is lit then.
    const int lit = missing < 1 ? (grade == GradeDesignData::count() ? slots : 0) : std::max(0, slots - missing);
    for (int i = 0; i < static_cast<int>(starObjs.size()); ++i) {
        engine::GameObject* star = starObjs[static_cast<size_t>(i)].get();
        if (!star) continue;
        // Slots beyond the grade's star count are hidden; shown but unearned ones turn black
        // below.
        star->SetActive(i < slots);
        if (auto* image = star->GetComponent<engine::Image>())
            image->color = i < lit ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1);
    }

    // At the top grade there is no next row, so the icon keeps the sprite it has.
    if (const DesignGradeData* next = GradeDesignData::Find(grade + 1); next && gradeRewardImage && !next->rewardType.empty()) {
        switch (next->rewardType.front()) {
            case 1: gradeRewardImage->sprite = rewardSprites[0]; break;
            case 2: gradeRewardImage->sprite = rewardSprites[1]; break;
            case 0: gradeRewardImage->sprite = rewardSprites[2]; break;
            default: break;
        }
    }
    if (redPotObj) redPotObj->SetActive(progress.HasNoGetReward());
}
