// The seven bosses as the player meets them, side by side on a city road,
// seen from behind the player's motorcycle: the ground bosses in a row with
// the motorcycle and its rider among them for scale, the flying ones behind
// at their drive heights. Writes $MOTO_SCREENSHOT_DIR (or the temporary
// folder)/bosses_lineup.png and checks that each boss shows and towers
// over the motorcycle.
#include <string>
#include <vector>

#include "data/config/ConfigManager.h"
#include "data/config/MotorcycleTemplate.h"
#include "engine/core/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Bounds.h"
#include "engine/core/Json.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Resources.h"
#include "game/world/ScreenshotWorldFixture.h"
#include "data/state/GameManager.h"
#include "world/Driver.h"
#include "world/PlayerPositionOffset.h"

using engine::Vector3;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Placed {
    const char* prefab;
    Vector3 at;
};

// Ground bosses beside the motorcycle; flying ones behind, at their rows' drive heights.
const std::vector<Placed>& Bosses() {
    static const std::vector<Placed> bosses = {
        {"Entities/Boss/boss_beast", {-13.5f, 0, 0}},  {"Entities/Boss/boss_car", {-6.5f, 0, 0}},
        {"Entities/Boss/boss_tank", {6.5f, 0, 0}},     {"Entities/Boss/boss_dragon", {13.5f, 0, 0}},
        {"Entities/Boss/boss_copter", {-11, 6, 14}},   {"Entities/Boss/boss_drone", {0, 5, 14}},
        {"Entities/Boss/boss_fighter", {11, 7, 14}},
    };
    return bosses;
}

class BossModelsScreenshotTest : public ScreenshotWorldFixture<kWidth, kHeight> {
protected:
    void SetUp() override {
        ScreenshotWorldFixture::SetUp();
        ConfigManager::ResetForTests();
        ConfigManager::SetTextSourceForTests(nullptr);
        engine::Application::SetSystemLanguage("English");
    }
    void TearDown() override {
        ConfigManager::ResetForTests();
        engine::Application::SetSystemLanguage("");
        ScreenshotWorldFixture::TearDown();
    }

    engine::Camera* Stage() {
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 6.5f, -24});
        cam->transform()->SetEulerAngles({12, 0, 0});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color(0.55f, 0.75f, 0.95f, 1.0f);
        camera->fieldOfView = 55;
        auto* sun = engine::GameObject::Create("Sun");
        sun->transform()->SetEulerAngles({50, 20, 0});  // from over the camera's shoulder
        sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
        // A wide field with a road down the middle, so that the row fits.
        const engine::Json ground = engine::Json::parse(R"({"name": "ground", "children": [
            {"name": "grass", "transform": {"scale": [12, 1, 12]}, "components": [{"type": "MeshFilter", "mesh": "plane"},
              {"type": "MeshRenderer", "material": {"shader": "Standard", "color": "#6E8A4AFF"}}]},
            {"name": "road", "transform": {"position": [0, 0.02, 0], "scale": [1.0, 1, 12]}, "components": [
              {"type": "MeshFilter", "mesh": "plane"},
              {"type": "MeshRenderer", "material": {"shader": "Standard", "color": "#3A3A40FF"}}]}]})");
        EXPECT_TRUE(engine::PrefabReader::BuildLive(ground, nullptr, "ground"));
        return camera;
    }

    // The player's first motorcycle with its rider, a little nearer the camera.
    engine::GameObject* Motorcycle() {
        const auto& rows = MotorcycleTemplate::Lis();
        if (rows.empty()) return nullptr;
        const engine::Ref<engine::GameObject> prefab = engine::Resources::LoadPrefab(rows[0]->prefabPath);
        if (!prefab) return nullptr;
        engine::GameObject* v = engine::Instantiate(prefab, nullptr);
        v->transform()->SetPosition({0, 0, -6});
        auto* seat = v->GetComponent<PlayerPositionOffset>();
        engine::Transform* chassis = v->transform()->Find("chassis");
        if (seat && chassis) Driver::Create(chassis, "SkinMesh", seat->offset);
        return v;
    }

    static engine::Bounds DrawnBounds(engine::GameObject* go) {
        const auto renderers = go->GetComponentsInChildren<engine::MeshRenderer>(true);
        engine::Bounds b = renderers.empty() ? engine::Bounds() : renderers.front()->bounds();
        for (auto* r : renderers) b.Encapsulate(r->bounds());
        return b;
    }

    static bool OnScreen(engine::Camera* camera, const Vector3& world, int& px, int& py) {
        const Vector3 s = camera->WorldToScreenPoint(world);
        px = static_cast<int>(s.x);
        py = kHeight - 1 - static_cast<int>(s.y);
        return px > 0 && px < kWidth && py > 0 && py < kHeight && s.z > 0;
    }

    std::vector<unsigned char> ShootAndSave(const std::string& file) {
        engine_->Step();
        device_->Render();
        std::vector<unsigned char> pixels = device_->ReadPixels();
        EXPECT_TRUE(SavePng(file, pixels));
        return pixels;
    }
};

TEST_F(BossModelsScreenshotTest, SevenBossesTowerOverTheMotorcycle) {
    engine::Camera* camera = Stage();
    engine::GameObject* bike = Motorcycle();
    ASSERT_TRUE(bike);
    const std::vector<unsigned char> empty = ShootAndSave("bosses_empty.png");
    std::vector<engine::GameObject*> bosses;
    for (const Placed& p : Bosses()) {
        const engine::Ref<engine::GameObject> prefab = engine::Resources::LoadPrefab(p.prefab);
        ASSERT_TRUE(prefab) << p.prefab;
        engine::GameObject* boss = engine::Instantiate(prefab, nullptr);
        boss->transform()->SetPosition(p.at);
        bosses.push_back(boss);
    }
    engine_->RunFrames(10);  // rotors and wheels turn, animators take their first pose
    pixels_ = ShootAndSave("bosses_lineup.png");

    const engine::Bounds bikeBounds = DrawnBounds(bike);
    for (size_t i = 0; i < bosses.size(); ++i) {
        const char* name = Bosses()[i].prefab;
        const engine::Bounds b = DrawnBounds(bosses[i]);
        // Big next to a motorcycle and its rider: much taller or wider, and far wider.
        EXPECT_GT(std::max(b.size().x, b.size().y), 1.6f * bikeBounds.size().y) << name;
        EXPECT_GT(b.size().x, 2.5f * bikeBounds.size().x) << name;
        int px = 0, py = 0;
        ASSERT_TRUE(OnScreen(camera, b.center, px, py)) << name;
        EXPECT_GT(Changed(pixels_, empty, px, py, 14, 3), 0.4f) << name << " at " << px << "," << py;
    }
}

// The boss fights' shots and pickups in a row above the road, a few frames
// after they were spawned: each shows against the empty scene. Writes
// boss_shots.png.
TEST_F(BossModelsScreenshotTest, ShotsBlastsAndPickupsShow) {
    engine::Camera* camera = Stage();
    const std::vector<unsigned char> empty = ShootAndSave("boss_shots_empty.png");
    const char* shots[] = {"grenade01", "grenade", "fireball", "HuanPi/bulletBlue/PlasmaRed_Big_Projectile",
                           "HuanPi/bulletBlue/PlasmaOceanBlue_Big_Projectile", "weapon11", "boss03_fire", "baozha02",
                           "Effect/boss_rage_2"};
    std::vector<Vector3> places;
    float x = -9.5f;
    for (const char* name : shots) {
        engine::Transform* t = GameManager::PlayITOEffect(name, nullptr, 0.0f);
        ASSERT_TRUE(t) << name;
        t->SetPosition({x, 1.5f, -12});
        places.push_back(t->position());
        x += 1.9f;
    }
    // The pickups as a boss drops them, with their glows.
    const std::pair<const char*, const char*> pickups[] = {{"Entities/Boss/rocket", "daoju"},
                                                           {"Entities/Boss/XueBao", "daoju_xuebao"}};
    for (const auto& [path, glow] : pickups) {
        const engine::Ref<engine::GameObject> prefab = engine::Resources::LoadPrefab(path);
        ASSERT_TRUE(prefab) << path;
        engine::GameObject* pickup = engine::Instantiate(prefab, nullptr);
        pickup->transform()->SetPosition({x, 0, -12});
        ASSERT_TRUE(GameManager::PlayITOEffect(glow, pickup->transform(), 0.0f)) << glow;
        places.push_back({x, 1.3f, -12});
        x += 1.9f;
    }
    engine_->RunFrames(6);
    pixels_ = ShootAndSave("boss_shots.png");
    for (size_t i = 0; i < places.size(); ++i) {
        int px = 0, py = 0;
        ASSERT_TRUE(OnScreen(camera, places[i], px, py)) << i;
        EXPECT_GT(Changed(pixels_, empty, px, py, 10, 2), 0.3f) << "shot " << i << " at " << px << "," << py;
    }
}

}  // namespace
