// The run set-up of GameScene: the track, the HUD, the boss, the stamps and
// the pre-run screens of the special modes.
#include "data/config/LevelTemplate.h"
#include "engine/core/Log.h"
#include "data/config/ThemeTemplate.h"
#include "data/state/Theme.h"
#include "dialogs/TokenBox.h"
#include "engine/graphics/Shader.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hud/GameWorldHPBar.h"
#include "world/GameScene.h"
#include "world/GameWorldMap.h"
#include "data/state/GameManager.h"
#include "engine/core/Random.h"
#include "hud/GameWorldLevelInfo.h"
#include "world/CurvedMapController.h"
#include "world/Motorcycle.h"
#include "world/MotorcycleHost.h"

// Each name is bound to a lambda that captures this scene, so code that holds only the string can
// reach the member function. Renaming a member is harmless here, but changing a string breaks
// whoever asks for it by that name.
void GameScene::RegisterMethods() {
    RegisterMethod("OnShowTaskPanelBeforeContinue", [this] { OnShowTaskPanelBeforeContinue(); });
    RegisterMethod("OnShowRateInGame", [this] { OnShowRateInGame(); });
    RegisterMethod("OnShowChallengeResult", [this] { OnShowChallengeResult(); });
    RegisterMethod("OnShowNewyearLotteryResult", [this] { OnShowNewyearLotteryResult(); });
    RegisterMethod("OnShowChallengeBossResult", [this] { OnShowChallengeBossResult(); });
}

bool GameScene::BackKeyReleased() { return engine::Input::GetKeyUp(engine::KeyCode::Escape); }

// Leaves early when there is no map, because SetUpRiders and SetUpCurvedWorld both use map()
// without a null check.
void GameScene::SetUpMap() {
    GameWorldMap* worldMap = map();
    if (!worldMap) {
        engine::Debug::LogError("GameScene: the layout has no track map under \"MapRoot\"");
        return;
    }
    worldMap->onGameCompleted.Add(this, &GameScene::OnGameCompleted);
    // The layout is still being put together while it wakes; the build of
    // the track starts with the scene's first frame, when it is active.
    SetUpRiders();
    SetUpCurvedWorld();
}

void GameScene::SetUpRiders() {
    GameWorldMap* worldMap = map();
    // The riders have to exist before they are ranked, so creating them comes first and the
    // revenge mark last.
    worldMap->InitPlayers(currentLevel->aiList);
    SortRanks();
    MarkRevengeRider();
}

void GameScene::Start() {
    SceneBase::Start();
    GameWorldMap* worldMap = map();
    if (worldMap && currentLevel && !mapSerialized) {
        // The flag is set before the load and the result is not looked at, so a track that fails
        // to load is not tried again here.
        mapSerialized = true;
        worldMap->Serialize(currentLevel->resPath, true);
    }
}

void GameScene::SetUpCurvedWorld() {
    if (engine::GameObject* cam = Child("MainCamera"))
        CurvedMapController::Append(cam, currentLevel->curvedMap, map()->mapLength);
    // A shader global is not tied to one camera, so the zero reaches every material that reads it.
    if (currentLevel->type == LevelType::boss) engine::Shader::SetGlobalFloat("_Global_WorldCurved_Y", 0.0f);
}

void GameScene::SetUpHud() {
    engine::Transform* top = TopLayer();
    CreateLevelInfo(top);
    TokenBox::Create(top);
    // On a bonus level hpbar is not assigned here.
    if (currentLevel->type != LevelType::bonus) hpbar = GameWorldHPBar::Create(top);
}

void GameScene::CreateLevelInfo(engine::Transform* top) {
    levelInfo = GameWorldLevelInfo::Create(top, currentLevel->type, sceneMode());
}

void GameScene::ShowLevelInfo(bool shown) {
    if (!levelInfo) return;
    if (shown)
        levelInfo->Show();
    else
        levelInfo->Hide();
}

void GameScene::SetUpStamps() {
    const auto& row = currentTheme ? currentTheme->templateRow() : nullptr;
    // Without a current theme the row is null, and the test stops before enableStamp is read.
    if (!row || !row->enableStamp) return;
    BindStamps();
}

void GameScene::InitOneLifeMode() {
    ShowGoback();
    HideSetting();
    if (TokenBox* bar = TokenBox::instance()) bar->Hide();
    children_.SetActive("MainPage", false);
    host = CreateHost(engine::Vector3(0, 0, 0));
}

// Builds on the one-life set-up. The tilt is multiplied on the right of the camera's present
// rotation, so it turns about the camera's own x axis and adds to the layout's angle; a second
// call would tilt by another 10 degrees.
void GameScene::InitStarWarMode() {
    InitOneLifeMode();
    if (engine::Transform* cam = children_.GetTransform("MainCamera"))
        cam->SetLocalRotation(cam->localRotation() * engine::Quaternion::Euler(-10.0f, 0.0f, 0.0f));
}
