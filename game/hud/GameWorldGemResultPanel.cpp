#include "hud/GameWorldGemResultPanel.h"

#include <string>

#include "data/config/ConfigEnums.h"
#include "data/config/LevelTemplate.h"
#include "data/state/GameManager.h"
#include "engine/scene/GameObject.h"
#include "hud/HudView.h"

void GameWorldGemResultPanel::Create(engine::Transform* parent, std::shared_ptr<const LevelTemplate> level,
                                     int continueTimes, float gameTime, int gemCount, Callback callback) {
    engine::GameObject* go = HudView::Root("GameSceneGemResultPanel", parent, 0.6f);
    auto* panel = go->AddComponent<GameWorldGemResultPanel>();
    panel->Init(std::move(level), continueTimes, gameTime, gemCount);
    panel->onResultCompleted = std::move(callback);
}

void GameWorldGemResultPanel::Init(std::shared_ptr<const LevelTemplate> level, int continueTimes, float gameTime,
                                   int gemCount) {
    level_ = std::move(level);
    continueTimes_ = continueTimes;
    gameTime_ = gameTime;
    gemCount_ = gemCount;
    HudView::Label("gems", transform(), "+" + std::to_string(gemCount) + " gems", 56, engine::Vector2(0, 150));
    HudView::Button("nothanksBtn", transform(), "Collect", engine::Vector2(0, -120), [this] { GetRewards(1); });
}

void GameWorldGemResultPanel::GetRewards(int multiple) {
    if (paid_) return;
    paid_ = true;
    const LevelType type = level_ ? level_->type : LevelType::bonus;
    GameManager::AddGem(multiple * gemCount_, EnumName(type) + "_result" + (multiple < 2 ? "" : "_ad"));
    GameManager::TrackEndPlay(GameManager::EndPlayType::success, gameTime_, 0, 1.0f, 0, "none", continueTimes_, "none",
                              gemCount_, multiple, 0);
    if (onResultCompleted) onResultCompleted(this);
}
