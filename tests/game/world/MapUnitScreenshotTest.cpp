// The map units as the player meets them on the road: traffic of every kind,
// a walker mid-stride under its warning sign, a speed ribbon, a jump platform
// with its rocket, gems, a cone and a barrier, and the finish arch with its
// localised banner further on. Writes $MOTO_SCREENSHOT_DIR (or the temporary
// folder)/map_units.png.
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Shader.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Resources.h"
#include "game/world/UnitFixture.h"
#include "game/world/ScreenshotWorldFixture.h"
#include "world/MapUnitVehicle.h"
#include "world/MapUnitWalker.h"

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

class MapUnitScreenshotTest : public ScreenshotWorldFixture<kWidth, kHeight, UnitFixture> {
protected:
    // Pixels of the picture that pass `test` (r, g, b).
    int Count(const std::function<bool(int, int, int)>& test) const {
        int n = 0;
        for (size_t i = 0; i + 3 < pixels_.size(); i += 4)
            if (test(pixels_[i], pixels_[i + 1], pixels_[i + 2])) ++n;
        return n;
    }
};

TEST_F(MapUnitScreenshotTest, EveryKindShowsOnTheRoad) {
    engine::RenderSettings::state().skybox = engine::Resources::Load<engine::Material>("Skybox/sky_city");
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 4.0f, 0});
    cam->transform()->SetEulerAngles({10, 0, 0});
    cam->AddComponent<engine::Camera>()->farClipPlane = 300;
    auto* sun = engine::GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({40, 30, 0});
    sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;

    SpawnAt<MapUnit>("Accelerator/accelerator02", -2.5f, 14);
    SpawnAt<MapUnit>("Treasure/gem", 0, 12)->transform()->SetPosition({0, 1, 12});
    SpawnAt<MapUnit>("Treasure/gem", 0, 15)->transform()->SetPosition({0, 1, 15});
    SpawnAt<MapUnit>("Obstacle/cone", 2.5f, 13);
    SpawnAt<MapUnitWalker>("Walker/walker", 1.2f, 18, -60)->Enter();
    SpawnAt<MapUnitVehicle>("Vehicle/car", -4.0f, 24);
    SpawnAt<MapUnitVehicle>("Vehicle/van", 4.0f, 28);
    SpawnAt<MapUnit>("Accelerator/jump02", 0, 34);
    SpawnAt<MapUnitVehicle>("Vehicle/bus", -4.5f, 44);
    SpawnAt<MapUnitVehicle>("Vehicle/truck", 4.5f, 50);
    SpawnAt<MapUnit>("Obstacle/barrier", 0, 58);
    SpawnAt<MapUnit>("Terminal/terminal", 0, 75);
    Run(2.5f);  // the walker sets off, the ribbon's arrows run, the textures load
    Shoot();

    EXPECT_TRUE(SavePng("map_units.png"));

    // Each kind's own colour shows in the picture.
    EXPECT_GT(Count([](int r, int g, int b) { return b > 90 && r < 40 && g > 30 && g < 70; }), 300) << "blue car";
    EXPECT_GT(Count([](int r, int g, int b) { return r > 160 && g > 120 && b < 60; }), 150) << "yellow bus";
    EXPECT_GT(Count([](int r, int g, int b) { return r > 180 && g < 120 && b < 120; }), 300) << "red banner";
    EXPECT_GT(Count([](int r, int g, int b) { return b > 80 && g > 70 && r < 40; }), 1000) << "teal ribbon and gems";
    EXPECT_GT(Count([](int r, int g, int b) { return r > 230 && g > 230 && b > 230; }), 300) << "ribbon arrows, lettering";
    EXPECT_GT(Count([](int r, int g, int b) { return r > 60 && r > 2 * g && g > b; }), 30) << "walker's coat";
}

}  // namespace
