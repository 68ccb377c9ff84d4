#pragma once
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Ref.h"
#include "framework/SceneBase.h"
#include "world/CachedChildren.h"

class Boss;
class GameWorldHPBar;
class GameWorldLevelInfo;
class GamePropertyPanel;
class LevelTemplate;
class Motorcycle;
class MotorcycleHost;
class Rocket;
class ShopData;
class Theme;
class TreasureBox;
class UrgentTaskPanel;
namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

// The controller of the scene "GameScene": before the first touch the home
// page (normal mode) or the pre-run screen of a special mode, after it the
// run. The mode is chosen by Enter before the scene is loaded anew.
//
// The class is split by concern: creation and shared operations
// (GameScene.cpp), the special modes' set-up (GameSceneSetup.cpp), the home
// page (GameSceneHome.cpp), the running race (GameSceneRun.cpp), the end of
// a run with revival and results (GameSceneEnd.cpp) and the run analytics
// (GameSceneTrack.cpp).
class GameScene : public SceneBase {
public:
    enum class SceneMode : int { normal = 0, challenge = 1, newyear = 2, challenge_boss = 3 };

    static void Declare(engine::ComponentDecl<GameScene>& d) { d.Name("GameScene").Base<engine::MonoBehaviour>(); }

    static constexpr const char* kSceneName = "GameScene";
    static constexpr const char* kLoadingSceneName = "LoadingScene";

    // ---- statics (they survive scene reloads) -------------------------------
    // Stores the mode, stops the time-scale tween and loads the scene anew
    // through the loading scene (ignored while another switch runs).
    static void Enter(SceneMode mode);
    static SceneMode sceneMode();
    static void SetSceneMode(SceneMode mode);
    // The level being created or played is a boss level.
    static bool IsBossLevel();
    static void SetIsBossLevel(bool value);
    // The daily task box was opened automatically once in this process.
    static bool HasDisplayTaskPanel();
    static void SetHasDisplayTaskPanel(bool value);
    // Play count + 1 at which the trial offer was last shown.
    static int LastShowTrialLevel();
    static void SetLastShowTrialLevel(int value);
    static void ResetStaticsForTests();

    // The controller of the current scene, if any.
    static GameScene* Current();

    Page page() const override { return Page::GameScene; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Cached children of the layout, looked up by object name on first use.
    CachedChildren& children() { return children_; }
    engine::GameObject* Child(std::string_view name) { return children_.Get(name); }
    template <class T>
    T* ChildComponent(std::string_view name) {
        return children_.Get<T>(name);
    }

private:
    CachedChildren children_;
};
