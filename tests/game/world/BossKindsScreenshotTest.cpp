// Each boss of the shipped tables drawn in the window as it attacks: its
// model, its kind's component and the first row of its kind, a player on a
// city road and the race camera behind the player. Writes
// $MOTO_SCREENSHOT_DIR (or the temporary folder)/boss_attacking_<kind>.png
// and checks that the boss covers the road and that its volley is in the air.
#include <string>

#include "data/config/BossTemplate.h"
#include "data/config/ConfigManager.h"
#include "engine/core/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/world/BossKindsFixture.h"
#include "game/world/ScreenshotWorldFixture.h"

namespace boss_kinds {
namespace {

constexpr int kSize = 720;

struct KindCase {
    const char* name;
    BossType type;
    std::vector<const char*> volley;  // objects one of which shows its shots in the air
    float windUp = 0;                 // from the volley's start to its first shot
};

class BossKindsScreenshotTest : public ScreenshotWorldFixture<kSize, kSize, moto_rig::MotorcycleRig>,
                                public ::testing::WithParamInterface<KindCase> {
protected:
    void SetUp() override {
        ScreenshotWorldFixture::SetUp();
        if (IsSkipped()) return;
        ConfigManager::ResetForTests();
        ConfigManager::SetTextSourceForTests(nullptr);
        engine::Application::SetSystemLanguage("English");
        engine::Random::InitState(106);
        Road();
    }
    void TearDown() override {
        ConfigManager::ResetForTests();
        engine::Application::SetSystemLanguage("");
        ScreenshotWorldFixture::TearDown();
    }

    static std::shared_ptr<const BossTemplate> FirstRowOf(BossType type) {
        for (const auto& row : BossTemplate::Lis())
            if (row->type == type) return row;
        return nullptr;
    }

    // The sun and a straight city road from behind the player to past the boss.
    static void Stage() {
        auto* sun = engine::GameObject::Create("Sun");
        sun->transform()->SetEulerAngles({50, 20, 0});
        sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
        const engine::Ref<engine::GameObject> road = engine::Resources::LoadPrefab("MapSegments/city/road_straight");
        if (!road) return;
        for (float z : {-25.0f, 0.0f, 25.0f, 50.0f, 75.0f}) engine::Instantiate(road, nullptr)->transform()->SetPosition({0, 0, z});
    }

    // The race camera: behind and over the player, looking down the road at the boss.
    engine::Camera* Camera(const Vector3& boss) {
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({boss.x * 0.3f, 5.5f, -9.0f});
        cam->transform()->LookAt(Vector3(boss.x * 0.6f, boss.y * 0.7f + 1.0f, boss.z * 0.6f));
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color(0.55f, 0.75f, 0.95f, 1.0f);
        camera->fieldOfView = 55;
        return camera;
    }

    static int InTheAir(const std::vector<const char*>& names) {
        int n = 0;
        for (engine::GameObject* go : engine::Engine::Current()->AllGameObjects())
            for (const char* name : names)
                if (go->name == name && go->activeInHierarchy()) ++n;
        return n;
    }
};

TEST_P(BossKindsScreenshotTest, TheBossIsDrawnWithItsVolleyInTheAir) {
    const KindCase& c = GetParam();
    const std::shared_ptr<const BossTemplate> row = FirstRowOf(c.type);
    ASSERT_TRUE(row) << "no row of the kind in the boss table";
    const engine::Ref<engine::GameObject> prefab = engine::Resources::LoadPrefab(row->prefabPath);
    ASSERT_TRUE(prefab) << row->prefabPath;
    Stage();
    MotorcycleHost* player = Bike<MotorcycleHost>(VehicleType::motor, 0.35f, {0, 0, 0});
    engine::GameObject* go = engine::Instantiate(prefab, nullptr);
    Boss* boss = AddKind(go, c.type);
    ASSERT_TRUE(boss);
    boss->templateRow = row;
    boss->Init();
    boss->SetTargetHost(player);
    boss->Play();
    // Up to the first volley, then a few frames of it.
    const float attackCD = boss->attribute ? boss->attribute->attackCD : 3;
    Run(attackCD + c.windUp + 0.3f);
    ASSERT_GT(InTheAir(c.volley), 0) << "the first volley is under way";
    const Vector3 at = boss->transform()->position();
    engine::Camera* camera = Camera(at);
    engine_->Step();
    Shoot();
    ASSERT_TRUE(SavePng(std::string("boss_attacking_") + c.name + ".png"));
    const std::vector<unsigned char> with = pixels_;
    // The same frame without the boss: where it was drawn the picture differs.
    // Where the player's weapons aim: on the boss's body, not between its wings.
    const engine::Vector3 middle = boss->GetGunAttackPosition();
    go->SetActive(false);
    Shoot();
    const engine::Vector3 s = camera->WorldToScreenPoint(middle);
    const int px = static_cast<int>(s.x), py = kSize - 1 - static_cast<int>(s.y);
    ASSERT_GT(s.z, 0);
    ASSERT_TRUE(px > 0 && px < kSize && py > 0 && py < kSize) << px << "," << py;
    EXPECT_GT(Changed(with, pixels_, px, py, 12, 3), 0.3f) << "at " << px << "," << py;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BossKindsScreenshotTest,
    ::testing::Values(KindCase{"car", BossType::car, {"grenade01", "weapon11"}},
                      KindCase{"copter", BossType::copter, {"saoshedibiao", "saoshedandao"}},
                      KindCase{"beast", BossType::beast, {"grenade01", "boss03_fire"}, 0.75f},
                      KindCase{"tank", BossType::tank, {"grenade", "weapon11"}},
                      KindCase{"drone", BossType::drone, {"saoshedibiao", "saoshedandao"}},
                      KindCase{"fighter", BossType::fighter,
                               {"PlasmaOceanBlue_Big_Projectile", "PlasmaRed_Big_Projectile", "weapon15"}},
                      KindCase{"dragon", BossType::dragon, {"fireball", "weapon11"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace boss_kinds
