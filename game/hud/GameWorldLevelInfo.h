#pragma once
#include "data/config/ConfigEnums.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "world/GameScene.h"

class Boss;
class GameWorldMap;
class MapUnitVehicle;
class Motorcycle;
class MotorcycleAI;
class MotorcycleHost;
namespace engine {
class Transform;
}

// The level info bar on the top layer: the pre-run view of the mode, then
// the run's progress and rank, and the one receiver of the floating combat
// texts. Until its view is built it keeps the run's references, its shown
// state and the last floating text asked for.
class GameWorldLevelInfo : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<GameWorldLevelInfo>& d) {
        d.Name("GameWorldLevelInfo").Base<engine::MonoBehaviour>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneLevelInfo";

    static GameWorldLevelInfo* Create(engine::Transform* parent, LevelType type, GameScene::SceneMode sceneMode);

    engine::Ref<MotorcycleHost> host;
    engine::Ref<Boss> boss;
    engine::Ref<GameWorldMap> gameWorldMap;

    void SetLevelTypeAndMode(LevelType type, GameScene::SceneMode sceneMode);
    void Show();
    void Hide();
    void Play();
    bool shown() const { return shown_; }
    bool playing() const { return playing_; }
    LevelType levelType() const { return levelType_; }
    GameScene::SceneMode sceneMode() const { return sceneMode_; }

    // Floating combat texts.
    void ShowAttackAI(MotorcycleAI* ai);
    void ShowAttackBoss(Boss* boss, int danmage, bool isRockt);
    void ShowAbsorbHP(Motorcycle* motor, int hpValue);
    void ShowReboundHP(Motorcycle* motor, int hpValue);
    void ShowReboundHP(Boss* boss, int hpValue);
    void ShowAttackVehicle(MapUnitVehicle* vehicle);
    void ShowMiss(Motorcycle* motor);
    int floatingTexts() const { return floatingTexts_; }

private:
    LevelType levelType_ = LevelType::normal;
    GameScene::SceneMode sceneMode_ = GameScene::SceneMode::normal;
    bool shown_ = true;
    bool playing_ = false;
    int floatingTexts_ = 0;
};
