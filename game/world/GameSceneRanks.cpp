// The riders' ranks and the revenge mark in GameScene.
#include "data/state/GameManager.h"
#include "engine/core/Random.h"
#include "world/GameScene.h"
#include "world/GameWorldMap.h"
#include "world/Motorcycle.h"

void GameScene::SortRanks() {
    if (GameWorldMap* worldMap = map()) worldMap->SortPlayerRank();
}

void GameScene::MarkRevengeRider() {
    if (sceneMode() != SceneMode::normal || !GameManager::needRevenge()) return;
    GameWorldMap* worldMap = map();
    if (!worldMap) return;
    std::vector<Motorcycle*> riders;
    for (const auto& p : worldMap->players())
        if (p && p->isAI()) riders.push_back(p.get());
    if (riders.empty()) return;  // no AI rider in this level: nobody to mark
    Motorcycle* marked = riders[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(riders.size())))];
    lastRevengedMotorcycle = marked;
    marked->MarkRevenged();
}
