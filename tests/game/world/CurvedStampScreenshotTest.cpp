// Level 201 (a desert theme with ground stamps) as the player sees it: the
// road bends ahead by the level's curve, tyre tracks darken the sand-coloured
// road, and a rank badge floats over a rider's place. Writes the picture to
// $MOTO_SCREENSHOT_DIR (or the temporary folder) as level_201_stamps.png.
#include <cstdlib>
#include <filesystem>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Shader.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "framework/SceneBase.h"
#include "game/world/ScreenshotWorldFixture.h"
#include "world/CurvedMapController.h"
#include "world/MotorcycleAIRules.h"
#include "world/StampMapRenderer.h"

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

class CurvedStampScreenshotTest : public ScreenshotWorldFixture<kWidth, kHeight> {
protected:
    // The picture pixel (x, row from the top) of a world point.
    std::pair<int, int> Project(const engine::Vector3& p) const {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(p);
        return {static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y)};
    }
};

TEST_F(CurvedStampScreenshotTest, LevelWithStampsShowsTheBendTracksAndBadge) {
    SetLevelRepeat(1);
    engine::Shader::SetGlobalFloat("_Global_WorldCurved_Y", SceneBase::kGameSceneWorldBendY);
    engine::RenderSettings::state().skybox = engine::Resources::Load<engine::Material>("Skybox/sky_desert");

    auto* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 3.0f, 3});
    cam->transform()->SetEulerAngles({12, 0, 0});
    cam->AddComponent<engine::Camera>()->farClipPlane = 400;
    auto* sun = engine::GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({40, 30, 0});
    sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;

    ASSERT_TRUE(map_->Serialize(std::string("Maps/level_201"), true));
    // The scene adds the bend while no road has loaded yet; it follows the
    // real length once the road is there.
    CurvedMapController* bend = CurvedMapController::Append(cam, "CurvedMaps/curve_hills", map_->mapLength);
    ASSERT_NE(bend, nullptr);
    auto* stamps = engine::GameObject::Create("GameScene")->AddComponent<StampMapRenderer>();
    LoadFully();
    ASSERT_TRUE(map_->mapElementsLoaded());

    // Two tyre tracks: a straight one and a weaving one, and a row of prints.
    for (int i = 0; i < 12; ++i) {
        const float z0 = 6.0f + i * 1.5f, z1 = z0 + 1.5f;
        stamps->AddStamp({-1.5f, 0, z0}, {-1.5f, 0, z1}, 10, "Brushes/tyre");
        stamps->AddStamp({1.5f + std::sin(z0 * 0.4f), 0, z0}, {1.5f + std::sin(z1 * 0.4f), 0, z1}, 14, "Brushes/tyre_wide");
    }
    for (int i = 0; i < 6; ++i) stamps->AddStamp({0, 0, 8.0f + i * 2}, {0, 0, 8.0f + i * 2}, 12, "Brushes/hoof");

    // A rider's badge for the fourth place.
    engine::Ref<engine::GameObject> badgePrefab = engine::Resources::LoadPrefab("Model/RankBadge/RankBadge_en");
    ASSERT_TRUE(badgePrefab);
    engine::GameObject* badge = engine::Instantiate(badgePrefab.get());
    badge->transform()->SetPosition({2.5f, 2.0f, 12});
    auto* badgeRenderer = badge->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(badgeRenderer, nullptr);
    badgeRenderer->material()->mainTextureOffset = MotorcycleAIRules::RankBadgeOffset(3);

    engine_->Step();  // draws the stamps and publishes the bend
    EXPECT_GT(std::abs(engine::Shader::GetGlobalFloat("_Global_WorldCurved_X")) +
                  std::abs(engine::Shader::GetGlobalFloat("_Global_WorldCurved_Z")),
              0.0f);
    Shoot();
    EXPECT_TRUE(SavePng("level_201_stamps.png"));

    // The badge's plate is blue (places from the fourth on).
    const auto [bx, by] = Project({2.5f, 2.0f, 12});
    Rgb plate{0, 0, 0};
    int n = 0;
    for (int y = by - 6; y <= by + 6; ++y)
        for (int x = bx - 16; x <= bx + 16; ++x, ++n) {
            const Rgb p = Pixel(x, y);
            plate = {plate.r + p.r, plate.g + p.g, plate.b + p.b};
        }
    EXPECT_GT(plate.b / n, plate.r / n + 40) << "badge at " << bx << "," << by;

    // Without the stamp texture the tracks are gone: they darkened the road
    // on both sides of the lane centre, below the horizon.
    const std::vector<unsigned char> full = pixels_;
    engine::Object::DestroyImmediate(stamps->gameObject());
    Shoot();
    int darkerLeft = 0, darkerRight = 0;
    for (int y = kHeight / 2; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
            const int drop = (pixels_[i] + pixels_[i + 1] + pixels_[i + 2]) - (full[i] + full[i + 1] + full[i + 2]);
            if (drop > 20) ++(x < kWidth / 2 ? darkerLeft : darkerRight);
        }
    EXPECT_GT(darkerLeft, 1500);
    EXPECT_GT(darkerRight, 1500);

    // Without the bend the far road sits elsewhere in the picture.
    bend->SetEnabled(false);
    engine::Shader::SetGlobalFloat("_Global_WorldCurved_X", 0);
    engine::Shader::SetGlobalFloat("_Global_WorldCurved_Z", 0);
    const std::vector<unsigned char> bent = pixels_;
    Shoot();
    int changed = 0;
    for (int y = kHeight / 4; y < kHeight / 2; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
            if (std::abs(bent[i] - pixels_[i]) + std::abs(bent[i + 1] - pixels_[i + 1]) > 40) ++changed;
        }
    EXPECT_GT(changed, kWidth * 4) << "the bend moves the far road";
}

}  // namespace
