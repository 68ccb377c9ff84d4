// The garage line-up: every vehicle of the motorcycle rows on a city road,
// seen from the front left the way the race camera sees riders ahead. Writes
// $MOTO_SCREENSHOT_DIR (or the temporary folder)/vehicles_lineup.png and
// checks that each vehicle covers what lies behind it.
#include <cstdlib>
#include <filesystem>

#include "data/config/ConfigManager.h"
#include "data/config/MotorcycleTemplate.h"
#include "engine/core/Application.h"
#include "engine/animation/AnimatorController.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/math/Bounds.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Shader.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "data/state/GameManager.h"
#include "framework/OrukUtils.h"
#include "world/Driver.h"
#include "world/PlayerPositionOffset.h"
#include "game/world/ScreenshotWorldFixture.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 720;

class VehicleScreenshotTest : public ScreenshotWorldFixture<kWidth, kHeight> {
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

    // The camera (ahead of the line-up, or behind it as the race camera
    // follows), the sun and a city road.
    engine::Camera* Stage(bool behind = false) {
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition(behind ? engine::Vector3(3.0f, 4.5f, -14.5f) : engine::Vector3(-4.0f, 5.0f, 8.5f));
        cam->transform()->SetEulerAngles(behind ? engine::Vector3(24, -12, 0) : engine::Vector3(28, 159, 0));
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color(0.55f, 0.75f, 0.95f, 1.0f);
        camera->fieldOfView = 55;
        auto* sun = engine::GameObject::Create("Sun");
        sun->transform()->SetEulerAngles({50, 200, 0});  // from over the camera's shoulder
        sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
        const engine::Ref<engine::GameObject> road = engine::Resources::LoadPrefab("MapSegments/city/road_straight");
        if (road) engine::Instantiate(road, nullptr)->transform()->SetPosition({0, 0, -25});
        return camera;
    }

    // Three rows of four, front row nearest the camera.
    std::vector<engine::GameObject*> LineUp() {
        const auto& rows = MotorcycleTemplate::Lis();
        std::vector<engine::GameObject*> vehicles;
        for (size_t i = 0; i < rows.size(); ++i) {
            const engine::Ref<engine::GameObject> prefab = engine::Resources::LoadPrefab(rows[i]->prefabPath);
            if (!prefab) continue;
            engine::GameObject* v = engine::Instantiate(prefab, nullptr);
            const float x = (static_cast<float>(i % 4) - 1.5f) * 2.6f;
            const float z = static_cast<float>(i / 4) * -3.6f;
            v->transform()->SetPosition({x, 0, z});
            v->transform()->SetEulerAngles({0, 25, 0});
            vehicles.push_back(v);
        }
        return vehicles;
    }

    std::vector<unsigned char> Shoot(const std::string& file) {
        engine_->Step();
        device_->Render();
        std::vector<unsigned char> pixels = device_->ReadPixels();
        EXPECT_TRUE(SavePng(file, pixels));
        return pixels;
    }


    static bool OnScreen(engine::Camera* camera, const engine::Vector3& world, int& px, int& py) {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        px = static_cast<int>(s.x);
        py = kHeight - 1 - static_cast<int>(s.y);
        return px > 0 && px < kWidth && py > 0 && py < kHeight && s.z > 0;
    }
};

TEST_F(VehicleScreenshotTest, EveryVehicleShowsOnTheLineUp) {
    engine::Camera* camera = Stage();
    const auto& rows = MotorcycleTemplate::Lis();
    ASSERT_EQ(rows.size(), 12u);
    // The scene without vehicles, to tell them from what lies behind them.
    const std::vector<unsigned char> empty = Shoot("vehicles_empty.png");
    const std::vector<engine::GameObject*> vehicles = LineUp();
    ASSERT_EQ(vehicles.size(), rows.size());
    pixels_ = Shoot("vehicles_lineup.png");

    for (size_t i = 0; i < vehicles.size(); ++i) {
        // The middle of what the vehicle draws, on screen.
        engine::Bounds b = vehicles[i]->GetComponentInChildren<engine::MeshRenderer>(true)->bounds();
        for (auto* r : vehicles[i]->GetComponentsInChildren<engine::MeshRenderer>(true)) b.Encapsulate(r->bounds());
        const engine::Vector3 at = b.center;
        int px = 0, py = 0;
        ASSERT_TRUE(OnScreen(camera, at, px, py)) << rows[i]->prefabPath;
        // Around the middle, a good part of the picture is the vehicle, not
        // what lies behind it (roll cages and wheelchairs are open frames).
        EXPECT_GT(Changed(pixels_, empty, px, py, 12, 3), 0.3f) << rows[i]->prefabPath << " at " << px << "," << py;
    }
}

}  // namespace

namespace {

// Riders seated the way the race seats them: on the chassis, moved by the
// vehicle's seat offset, animated by the row's rider animator. Writes
// vehicles_riders.png; each rider's hat shows above its vehicle.
TEST_F(VehicleScreenshotTest, ARiderSitsOnEveryVehicle) {
    engine::Camera* camera = Stage();
    const auto& rows = MotorcycleTemplate::Lis();
    const std::vector<engine::GameObject*> vehicles = LineUp();
    ASSERT_EQ(vehicles.size(), rows.size());
    const std::vector<unsigned char> bare = Shoot("vehicles_bare.png");
    std::vector<Driver*> riders;
    for (size_t i = 0; i < vehicles.size(); ++i) {
        auto* seat = vehicles[i]->GetComponent<PlayerPositionOffset>();
        ASSERT_TRUE(seat) << rows[i]->prefabPath;
        engine::Transform* chassis = vehicles[i]->transform()->Find("chassis");
        ASSERT_TRUE(chassis);
        const std::string skin = i == 0 ? std::string("SkinMesh") : "SkinMesh0" + std::to_string(1 + i % 8);
        Driver* d = Driver::Create(chassis, skin, seat->offset);
        ASSERT_TRUE(d) << rows[i]->prefabPath;
        auto controller = engine::Resources::Load<engine::AnimatorController>(rows[i]->animatorPath);
        if (controller && d->mainAnimator()) d->mainAnimator()->SetController(controller);
        riders.push_back(d);
    }
    engine_->RunFrames(20);
    pixels_ = Shoot("vehicles_riders.png");
    for (size_t i = 0; i < riders.size(); ++i) {
        engine::GameObject* hat = OrukUtils::FindGameObjectByNameInAllChildren(riders[i]->gameObject(), "Hat");
        ASSERT_TRUE(hat);
        const engine::Vector3 head = hat->transform()->position();
        const engine::Vector3 base = vehicles[i]->transform()->position();
        // The head rides over the vehicle, at a rider's height above the seat.
        EXPECT_LT(std::abs(head.x - base.x), 0.6f) << rows[i]->prefabPath;
        EXPECT_GT(head.y, 1.3f) << rows[i]->prefabPath;
        EXPECT_LT(head.y, 2.6f) << rows[i]->prefabPath;
        // And its jacket shows where there was only the vehicle or the road.
        engine::GameObject* spine = OrukUtils::FindGameObjectByNameInAllChildren(riders[i]->gameObject(), "Bip001 Spine");
        ASSERT_TRUE(spine);
        int px = 0, py = 0;
        ASSERT_TRUE(OnScreen(camera, spine->transform()->position() + engine::Vector3(0, 0.15f, 0), px, py));
        EXPECT_GT(Changed(pixels_, bare, px, py, 6, 3), 0.3f) << rows[i]->prefabPath << " rider at " << px << "," << py;
    }
}

}  // namespace

namespace {

// The ride's effects on the line-up: sprint flames out of every exhaust, tire
// dust and wheel sparks, invincibility, the shield and engine smoke, as the
// race spawns them, seen from behind. Writes vehicles_effects.png; the flames
// show behind the exhausts.
TEST_F(VehicleScreenshotTest, SprintFlamesAndRideEffectsShow) {
    engine::Camera* camera = Stage(true);
    const auto& rows = MotorcycleTemplate::Lis();
    const std::vector<engine::GameObject*> vehicles = LineUp();
    ASSERT_EQ(vehicles.size(), rows.size());
    const std::vector<unsigned char> bare = Shoot("vehicles_from_behind.png");
    std::vector<engine::Transform*> exhausts;
    const char* extras[] = {"tire_asphalt", "wudi", "shieldrotating", "SmokeDarkSoftTrail"};
    for (size_t i = 0; i < vehicles.size(); ++i) {
        engine::Transform* accelerate =
            OrukUtils::FindGameObjectByNameInAllChildren(vehicles[i], "accelerate")->transform();
        for (engine::Transform* e : accelerate->children()) {
            engine::Transform* flame = GameManager::PlayITOEffect(rows[i]->accelerateEffect, e, 0.0f);
            ASSERT_TRUE(flame);
            flame->GetComponent<engine::ParticleSystem>()->Play();
            exhausts.push_back(e);
        }
        if (i % 3 == 0) {
            engine::Transform* t = GameManager::PlayITOEffect(extras[i / 3], vehicles[i]->transform(), 0.0f);
            ASSERT_TRUE(t);
            t->GetComponent<engine::ParticleSystem>()->Play();
        }
    }
    engine_->RunFrames(30);
    pixels_ = Shoot("vehicles_effects.png");
    // Some exhausts hide under wings or bodywork from here; most flames show.
    int shown = 0;
    for (engine::Transform* e : exhausts) {
        int px = 0, py = 0;
        if (OnScreen(camera, e->TransformPoint({0, 0, 0.4f}), px, py) && Changed(pixels_, bare, px, py, 4, 3) > 0.3f) ++shown;
    }
    EXPECT_GE(shown * 10, static_cast<int>(exhausts.size()) * 7) << shown << " of " << exhausts.size();
}

}  // namespace
