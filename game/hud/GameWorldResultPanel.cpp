#include "hud/GameWorldResultPanel.h"

#include <string>

#include "data/config/ConfigEnums.h"
#include "data/config/LevelTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/ThemeManager.h"
#include "engine/scene/GameObject.h"
#include "hud/GameWorldDeadPanel.h"
#include "hud/HudView.h"

namespace {
std::string LevelTypeName() {
    const auto& level = ThemeManager::Instance().currentLevel;
    return (EnumName(level ? level->type : LevelType::normal));
}
}  // namespace

void GameWorldResultPanel::Create(engine::Transform* parent, float gameTime, int continueTimes, int gemCount, int rank,
                                  int defeatPlayerCount, int defeatVehicleCount, float coinMul, MotorcycleHost* mHost,
                                  Callback callback) {
    engine::GameObject* go = HudView::Root("GameSceneResultPanel", parent, 0.6f);
    auto* panel = go->AddComponent<GameWorldResultPanel>();
    panel->Init(gameTime, continueTimes, gemCount, rank, defeatPlayerCount, defeatVehicleCount, coinMul, mHost);
    panel->onResultCompleted = std::move(callback);
}

void GameWorldResultPanel::Init(float gameTime, int continueTimes, int gemCount, int rank, int defeatPlayerCount,
                                int defeatVehicleCount, float coinMul, MotorcycleHost* mHost) {
    gameTime_ = gameTime;
    continueTimes_ = continueTimes;
    gemCount_ = gemCount;
    rank_ = rank;
    defeatPlayerCount_ = defeatPlayerCount;
    coinRewardsCount_ = GameManager::GetRewards(defeatPlayerCount, defeatVehicleCount, rank, coinMul);
    (void)mHost;  // the multiplier slider's grade bonus reads it
    HudView::Label("title", transform(), GameManager::GetRank(rank), 64, engine::Vector2(0, 300));
    HudView::Label("coins", transform(), "+" + std::to_string(coinRewardsCount_), 56, engine::Vector2(0, 150));
    HudView::Button("nothanksBtn", transform(), "Collect", engine::Vector2(0, -120), [this] { OnClickNoThanks(); });
}

void GameWorldResultPanel::GetRewards(int multiple) {
    if (paid_) return;
    paid_ = true;
    const std::string reason = LevelTypeName() + "_result" + (multiple < 2 ? "" : "_ad");
    GameManager::AddCoin(multiple * coinRewardsCount_, reason);
    GameManager::AddFlag(1, "complete_level");
    GameManager::TrackEndPlay(GameManager::EndPlayType::success, gameTime_, defeatPlayerCount_, 1.0f, rank_, "none",
                              continueTimes_, "none", gemCount_, multiple, coinRewardsCount_);
    if (onResultCompleted) onResultCompleted(this);
}
