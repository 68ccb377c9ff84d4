// The riders' ranks and the revenge mark in GameScene.
//
// The map's rider list and its ranking come with the player's half of the
// map; until then the scene neither sorts nor marks a rider.
#include "world/GameScene.h"

void GameScene::SortRanks() {}
void GameScene::MarkRevengeRider() {}
