// The garage line-up: every vehicle of the motorcycle rows on a city road,
// seen from the front left the way the race camera sees riders ahead. Writes
// $MOTO_SCREENSHOT_DIR (or the temporary folder)/vehicles_lineup.png and
// checks that each vehicle covers what lies behind it.
#include <cstdlib>
#include <filesystem>

#include "data/config/ConfigManager.h"
#include "data/config/MotorcycleTemplate.h"
#include "engine/core/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Bounds.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Shader.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/world/WorldFixture.h"
#include "support/OffscreenDevice.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 720;

class VehicleScreenshotTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        ConfigManager::ResetForTests();
        ConfigManager::SetTextSourceForTests(nullptr);
        engine::Application::SetSystemLanguage("English");
        engine::Shader::ResetGlobals();
        engine::RenderSettings::Reset();
        std::string why;
        device_ = MakeOffscreenDevice(kWidth, kHeight, why);
        if (!device_) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << why;
    }
    void TearDown() override {
        device_.reset();
        engine::Shader::ResetGlobals();
        engine::RenderSettings::Reset();
        engine::Screen::Reset();
        ConfigManager::ResetForTests();
        engine::Application::SetSystemLanguage("");
        WorldFixture::TearDown();
    }
    struct Rgb {
        int r, g, b;
        int DistanceTo(const Rgb& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
    };
    Rgb Pixel(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }
    std::unique_ptr<engine::RenderDevice> device_;
    std::vector<unsigned char> pixels_;
};

TEST_F(VehicleScreenshotTest, EveryVehicleShowsOnTheLineUp) {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({-4.0f, 5.0f, 8.5f});
    cam->transform()->SetEulerAngles({28, 159, 0});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.55f, 0.75f, 0.95f, 1.0f);
    camera->fieldOfView = 55;
    auto* sun = engine::GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, 200, 0});  // from over the camera's shoulder
    sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
    const engine::Ref<engine::GameObject> road = engine::Resources::LoadPrefab("MapSegments/city/road_straight");
    ASSERT_TRUE(road);
    engine::Instantiate(road, nullptr)->transform()->SetPosition({0, 0, -25});

    // The scene without vehicles, to tell them from what lies behind them.
    engine_->Step();
    device_->Render();
    const std::vector<unsigned char> empty = device_->ReadPixels();

    // Three rows of four, front row nearest the camera.
    const auto& rows = MotorcycleTemplate::Lis();
    ASSERT_EQ(rows.size(), 12u);
    std::vector<engine::GameObject*> vehicles;
    for (size_t i = 0; i < rows.size(); ++i) {
        const engine::Ref<engine::GameObject> prefab = engine::Resources::LoadPrefab(rows[i]->prefabPath);
        ASSERT_TRUE(prefab) << rows[i]->prefabPath;
        engine::GameObject* v = engine::Instantiate(prefab, nullptr);
        const float x = (static_cast<float>(i % 4) - 1.5f) * 2.6f;
        const float z = static_cast<float>(i / 4) * -3.6f;
        v->transform()->SetPosition({x, 0, z});
        v->transform()->SetEulerAngles({0, 25, 0});
        vehicles.push_back(v);
    }
    engine_->Step();
    device_->Render();
    pixels_ = device_->ReadPixels();

    const char* dir = std::getenv("MOTO_SCREENSHOT_DIR");
    const std::filesystem::path out =
        std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / "vehicles_lineup.png";
    EXPECT_TRUE(engine::WritePng(out.string(), kWidth, kHeight, pixels_));

    auto behind = [&](int x, int y) {
        const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        return Rgb{empty[i], empty[i + 1], empty[i + 2]};
    };
    for (size_t i = 0; i < vehicles.size(); ++i) {
        // The middle of what the vehicle draws, on screen.
        engine::Bounds b = vehicles[i]->GetComponentInChildren<engine::MeshRenderer>(true)->bounds();
        for (auto* r : vehicles[i]->GetComponentsInChildren<engine::MeshRenderer>(true)) b.Encapsulate(r->bounds());
        const engine::Vector3 at = b.center;
        const engine::Vector3 s = camera->WorldToScreenPoint(at);
        const int px = static_cast<int>(s.x), py = kHeight - 1 - static_cast<int>(s.y);
        ASSERT_GT(px, 0);
        ASSERT_LT(px, kWidth);
        ASSERT_GT(py, 0);
        ASSERT_LT(py, kHeight);
        // Around the middle, a good part of the picture is the vehicle, not
        // what lies behind it (roll cages and wheelchairs are open frames).
        int changed = 0, total = 0;
        for (int dy = -12; dy <= 12; dy += 3)
            for (int dx = -12; dx <= 12; dx += 3, ++total)
                changed += Pixel(px + dx, py + dy).DistanceTo(behind(px + dx, py + dy)) > 40 ? 1 : 0;
        EXPECT_GT(changed * 10, total * 3) << rows[i]->prefabPath << " at " << px << "," << py;
    }
}

}  // namespace
