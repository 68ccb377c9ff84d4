// The race HUD's top bar and tips as the player sees them at 720 × 1280 in
// English, Arabic and Chinese: the level path before a run, a normal level's
// progress with the rank, the vehicle box and damage numbers, a boss level's
// bar with its floating texts, and the cooldown and coin tips. Compared
// with the pictures under tests/game/hud/reference; each shot is also
// written to $MOTO_SCREENSHOT_DIR (or the temporary folder), and
// MOTO_UPDATE_REFERENCES=1 stores the new shots as the references (look at
// them before committing).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/config/BossTemplate.h"
#include "data/config/MotorcycleAttributeTemplate.h"
#include "engine/core/AssetPaths.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Shader.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UiRegistration.h"
#include "hud/AttackCDTips.h"
#include "hud/GameWorldHPBar.h"
#include "hud/MoneyTips.h"
#include "support/OffscreenDevice.h"
#include "tests/game/hud/LevelInfoFixture.h"
#include "tests/game/hud/OffscreenShot.h"
#include "tests/game/hud/ReferencePicture.h"
#include "world/Boss.h"
#include "world/GameWorldMap.h"
#include "world/MapUnitVehicle.h"
#include "world/MotorcycleAI.h"

namespace {

// The scene chooses which setup method runs, and together with the language it names the picture.
struct ShotCase {
    const char* scene;
    const char* language;
};

// Takes its parameter through WithParamInterface because the fixture is already a gtest test
// class; TestWithParam would bring in a second Test base.
class LevelInfoScreenshot : public OffscreenShot<LevelInfoFixture>, public ::testing::WithParamInterface<ShotCase> {
protected:
    // HudFixture::SetUp reads this, so the language is in force before any text is created.
    std::string Language() const override { return GetParam().language; }

    void SetUp() override {
        OffscreenShot::SetUp();
        // Needs the camera that the base SetUp has just made. A solid colour keeps the background
        // the same in each shot.
        camera_->clearFlags = engine::CameraClearFlags::SolidColor;
        camera_->backgroundColor = engine::Color(0.36f, 0.55f, 0.78f, 1);  // a daylight sky behind the HUD
    }


    // An opponent with 640 of 1000 HP, built by hand like the player in Host. It leaves host_ and
    // rider_ alone, so those still mean the player afterwards.
    MotorcycleAI* Rider(engine::Vector3 spine) {
        auto* go = engine::GameObject::Create("ai");
        auto* ai = go->AddComponent<MotorcycleAI>();
        auto row = std::make_shared<MotorcycleAttributeTemplate>();
        row->maxHP = 1000;
        ai->set_attribute(row);
        ai->HP = 640;
        auto* rider = engine::GameObject::Create("ai rider", go->transform())->AddComponent<Driver>();
        auto* bone = engine::GameObject::Create("Bip001 Spine", rider->transform());
        bone->transform()->SetPosition(spine);
        rider->mBip001Spine = bone->transform();
        ai->set_driver(rider);
        return ai;
    }

    // Host has to be called first, as host_ is used without a check. The HP values are set before
    // Show, so the bar opens at 720 of 1000.
    void PlayerBar() {
        GameWorldHPBar* bar = GameWorldHPBar::Create(top_->transform());
        host_->initialHP = 1000;
        host_->HP = 720;
        bar->player = host_;
        bar->Show();
    }

    void NormalRun() {
        // Five levels with index 1, the second, as the current one.
        UseTheme({LevelType::normal, LevelType::normal, LevelType::bonus, LevelType::normal, LevelType::boss},
                 1, 6);
        Bar(LevelType::normal, GameScene::SceneMode::normal);
        info_->Play();
        info_->host = Host({0, 1.2f, 6});
        host_->rank = 2;
        auto* map = engine::GameObject::Create("GameWorldMap")->AddComponent<GameWorldMap>();
        // Nothing is driven in this scene, so the progress is given by hand.
        map->gameProgress = 0.45f;
        info_->gameWorldMap = map;
        PlayerBar();
        MotorcycleAI* ai = Rider({-1.6f, 1.0f, 9});
        // ShowAttackAI is given only the opponent; the damage and the critical flag are left on
        // the player's rider beforehand.
        rider_->lastATK = 240;
        rider_->lastAttckIsCritical = true;
        info_->ShowAttackAI(ai);
        auto* carGo = engine::GameObject::Create("car");
        // Kept inactive while it is set up, so it is switched on with 400 HP and its place already
        // set. The HP then drops to 280, which matches the hit of 120 stored on the rider before
        // the vehicle box is shown.
        carGo->SetActive(false);
        auto* car = carGo->AddComponent<MapUnitVehicle>();
        car->HP = 400;
        carGo->transform()->SetPosition({1.8f, 0, 12});
        carGo->SetActive(true);
        car->HP = 280;
        rider_->lastATK = 120;
        info_->ShowAttackVehicle(car);
        Run(0.6f);  // texts risen a little, the box slid in and drained
    }

    void BossRun() {
        Bar(LevelType::boss, GameScene::SceneMode::normal);
        info_->Play();
        info_->host = Host({1.4f, 0.2f, 5});
        auto row = std::make_shared<BossTemplate>();
        // With 3100 HP set below, the boss stands at 0.62 of its maximum.
        row->maxHP = 5000;
        auto* bossGo = engine::GameObject::Create("boss");
        bossGo->transform()->SetPosition({-0.6f, 1.0f, 18});
        auto* boss = bossGo->AddComponent<Boss>();
        boss->templateRow = row;
        boss->HP = 3100;
        // A point of its own for the floating texts, set apart from the boss's position.
        auto* fly = engine::GameObject::Create("flyTextTarget", boss->transform());
        fly->transform()->SetPosition({0.8f, 2.0f, 20});
        boss->flyTextTarget = fly->transform();
        info_->boss = boss;
        PlayerBar();
        Run(1.2f);  // the first jolt is over
        info_->ShowAttackBoss(boss, 800, true);
        // The hit text gets a head start: at the shot it is 0.65 seconds old, while the rebound
        // and miss texts are 0.4, so they are caught at different stages.
        Run(0.25f);
        info_->ShowReboundHP(boss, 45);
        info_->ShowMiss(host_);
        Run(0.4f);
    }

    // Play is not called here, unlike in the two runs, so the bar is shot as it stands before a
    // run. Index 3 is the fourth of seven levels, which leaves passed and coming nodes on both
    // sides.
    void PreRun() {
        UseTheme({LevelType::normal, LevelType::normal, LevelType::bonus, LevelType::normal,
                  LevelType::normal, LevelType::normal, LevelType::boss},
                 3, 17);
        Bar(LevelType::normal, GameScene::SceneMode::normal);
        Run(0.5f);
    }

    // Makes no bar, so info_ stays null and the helpers that go through it cannot be used in this
    // scene.
    void Tips() {
        Host({0, 1.2f, 6});
        host_->transform()->SetPosition({0, 0, 6});
        host_->HP = 500;
        AttackCDTips* tip = AttackCDTips::Create();
        tip->Show(2.0f, 6, host_);
        // Follows the rider's spine, so Host has to come first.
        MoneyTips::Show(1250, rider_->mBip001Spine.get(), false);
        Run(0.6f);
    }

};

TEST_P(LevelInfoScreenshot, MatchesItsReference) {
    // Held as a std::string so that the comparisons below look at the characters and not at
    // pointers.
    const std::string scene = GetParam().scene;
    if (scene == "prerun") PreRun();
    if (scene == "run") NormalRun();
    if (scene == "boss") BossRun();
    if (scene == "tips") Tips();
    // Scene and language both go into the name, for example levelinfo_run_Arabic, so no two cases
    // share a reference picture.
    Shoot("levelinfo_" + scene + "_" + GetParam().language);
}

// Four scenes in three languages make twelve shots. A new scene also needs its own branch in the
// test above, or the shot would be taken with nothing set up.
INSTANTIATE_TEST_SUITE_P(Views, LevelInfoScreenshot,
                         ::testing::Values(ShotCase{"prerun", "English"}, ShotCase{"prerun", "Arabic"},
                                           ShotCase{"prerun", "Chinese"}, ShotCase{"run", "English"},
                                           ShotCase{"run", "Arabic"}, ShotCase{"run", "Chinese"},
                                           ShotCase{"boss", "English"}, ShotCase{"boss", "Arabic"},
                                           ShotCase{"boss", "Chinese"}, ShotCase{"tips", "English"},
                                           ShotCase{"tips", "Arabic"}, ShotCase{"tips", "Chinese"}),
                         [](const auto& info) {
                             return std::string(info.param.scene) + "_" + info.param.language;
                         });

}  // namespace
