// Level 101's start as the player sees it: the road ahead with its kerbs and
// roadside blocks under the city sky. Writes the picture to
// $MOTO_SCREENSHOT_DIR (or the temporary folder) as level_101_start.png.
#include <cstdlib>
#include <filesystem>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Shader.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Resources.h"
#include "framework/SceneBase.h"
#include "game/world/ScreenshotWorldFixture.h"

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

class TrackScreenshotTest : public ScreenshotWorldFixture<kWidth, kHeight> {
protected:
};

TEST_F(TrackScreenshotTest, LevelOneStartShowsRoadAndScenery) {
    SetLevelRepeat(1);
    engine::Shader::SetGlobalFloat("_Global_WorldCurved_Y", SceneBase::kGameSceneWorldBendY);
    engine::RenderSettings::state().skybox = engine::Resources::Load<engine::Material>("Skybox/sky_city");
    ASSERT_TRUE(engine::RenderSettings::state().skybox);

    auto* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 3.0f, 3});
    cam->transform()->SetEulerAngles({12, 0, 0});
    cam->AddComponent<engine::Camera>()->farClipPlane = 400;
    auto* sun = engine::GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({40, 30, 0});
    sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;

    ASSERT_TRUE(map_->Serialize(std::string("Maps/level_101"), true));
    LoadFully();
    ASSERT_TRUE(map_->mapElementsLoaded());
    engine_->Step();
    Shoot();

    EXPECT_TRUE(SavePng("level_101_start.png"));

    // The road below the middle is the dark grey asphalt of the city.
    const Rgb road = Pixel(kWidth / 2, kHeight * 3 / 4);
    EXPECT_LT(road.r, 110);
    EXPECT_NEAR(road.r, road.b, 30);
    // Beside the road, above the horizon line, stand the city's blocks.
    const Rgb side = Pixel(kWidth / 24, kHeight * 36 / 100);
    EXPECT_GT(std::abs(side.r - road.r) + std::abs(side.g - road.g) + std::abs(side.b - road.b), 40);
    // The sky at the top is blue.
    const Rgb sky = Pixel(kWidth / 2, 4);
    EXPECT_GT(sky.b, sky.r + 30);
}

}  // namespace
