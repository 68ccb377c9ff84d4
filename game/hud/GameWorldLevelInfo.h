#pragma once
#include <string>
#include <unordered_map>

#include "data/config/ConfigEnums.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "hud/FloatingCombatText.h"
#include "hud/FloatingTextPool.h"
#include "world/GameScene.h"

class Boss;
class GameWorldMap;
class MapUnitVehicle;
class Motorcycle;
class MotorcycleAI;
class MotorcycleHost;
namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectMask2D;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// The bar at the top of the race screen. Before the run it shows where the
// player stands (the theme's level path, the one-life tries, the star-war
// beast); once the run starts, the progress bar with the rank, or the
// boss's HP bar on a boss level. It is also the one receiver of the
// floating combat texts over riders, bosses and vehicles, and shows the
// HP of the traffic vehicle the player is hitting in a small box.
class GameWorldLevelInfo : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<GameWorldLevelInfo>& d) {
        d.Name("GameWorldLevelInfo").Base<engine::MonoBehaviour>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneLevelInfo";
    static constexpr const char* kChallengeLevelsLayout = "UI/Prefabs/ChallengeLevelsInfo";

    static GameWorldLevelInfo* Create(engine::Transform* parent, LevelType type,
                                      GameScene::SceneMode sceneMode);

    engine::Ref<MotorcycleHost> host;
    engine::Ref<Boss> boss;
    engine::Ref<GameWorldMap> gameWorldMap;

    // The gauges' parts, taken on creation.
    engine::Ref<engine::RectTransform> gameProgressMark;
    engine::Ref<engine::RectMask2D> bossHPMask;
    engine::Ref<engine::RectTransform> bossHPMaskRectTrans;
    engine::Ref<engine::RectTransform> bossHPMark;
    bool isAIInfoShow = false;
    int lastRank = -1;
    int lastBossHP = -1;

    void Awake() override;
    void Update() override;

    // Stores both and builds the pre-run view of the mode.
    void SetLevelTypeAndMode(LevelType type, GameScene::SceneMode sceneMode);
    // The normal mode's level path.
    void InitThemeLevelInfo();
    // The running view.
    void Play();
    void Show();
    void Hide();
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
    // Texts shown so far, and the copies showing now or waiting for reuse.
    int floatingTexts() const { return floatingTexts_; }
    const FloatingTextPool& textPool() const { return pool_; }

    // A child of the layout by name (looked up once, again only when lost).
    engine::GameObject* Child(const std::string& name);
    engine::Text* ChildText(const std::string& name);
    engine::Image* ChildImage(const std::string& name);

private:
    void FillTexts();
    void SetChildActive(const std::string& name, bool active);
    void SetChildText(const std::string& name, const std::string& value);
    void BuildChallengeView();
    void BuildNormalView();
    void UpdateBossBar();
    void UpdateProgress();
    void Float(const FloatingTextLook& look, const engine::Vector3& anchor);
    void ShowVehicleBox(const MapUnitVehicle& vehicle, int atk);
    // The rider's spine bone of a motorcycle (the motorcycle itself without one).
    static engine::Vector3 SpinePoint(const Motorcycle& motor);

    LevelType levelType_ = LevelType::normal;
    GameScene::SceneMode sceneMode_ = GameScene::SceneMode::normal;
    bool shown_ = true;
    bool playing_ = false;
    int floatingTexts_ = 0;
    FloatingCombatText::Prefixes prefixes_;
    engine::tween::TweenRef aiInfoBoxHpTweener_;
    FloatingTextPool pool_;
    std::unordered_map<std::string, engine::Ref<engine::GameObject>> children_;
};
