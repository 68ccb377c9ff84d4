#include "world/GameScene.h"

#include "data/state/GameManager.h"
#include "framework/LoadingScene.h"

namespace {
struct GameSceneStatics {
    GameScene::SceneMode sceneMode = GameScene::SceneMode::normal;
    bool isBossLevel = false;
    bool hasDisplayTaskPanel = false;
    int lastShowTrialLevel = -1;
    engine::Ref<GameScene> current;
};
GameSceneStatics& Statics() {
    static GameSceneStatics statics;
    return statics;
}
}  // namespace

void GameScene::Enter(SceneMode mode) {
    Statics().sceneMode = mode;
    GameManager::KillTimeScale();
    LoadingScene::GotoScene(kSceneName, kLoadingSceneName);
}

GameScene::SceneMode GameScene::sceneMode() { return Statics().sceneMode; }
void GameScene::SetSceneMode(SceneMode mode) { Statics().sceneMode = mode; }
bool GameScene::IsBossLevel() { return Statics().isBossLevel; }
void GameScene::SetIsBossLevel(bool value) { Statics().isBossLevel = value; }
bool GameScene::HasDisplayTaskPanel() { return Statics().hasDisplayTaskPanel; }
void GameScene::SetHasDisplayTaskPanel(bool value) { Statics().hasDisplayTaskPanel = value; }
int GameScene::LastShowTrialLevel() { return Statics().lastShowTrialLevel; }
void GameScene::SetLastShowTrialLevel(int value) { Statics().lastShowTrialLevel = value; }
void GameScene::ResetStaticsForTests() { Statics() = GameSceneStatics{}; }
GameScene* GameScene::Current() { return Statics().current.get(); }

void GameScene::Awake() {
    Statics().current = this;
    children_.SetOwner(gameObject());
    SceneBase::Awake();
}

void GameScene::Update() { SceneBase::Update(); }

void GameScene::OnDestroy() {
    SceneBase::OnDestroy();
    if (Statics().current.get() == this) Statics().current = nullptr;
}
