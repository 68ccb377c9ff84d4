// A motorcycle of each kind from the vehicle table, made the way the race
// makes them, driving down a city road with its rider animated on top, seen
// from behind as the race camera sees them. Writes $MOTO_SCREENSHOT_DIR (or
// the temporary folder)/motorcycles_racing.png.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "base/GameLayers.h"
#include "data/config/ConfigManager.h"
#include "data/config/MotorcycleTemplate.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Shader.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/world/ScreenshotWorldFixture.h"
#include "world/Driver.h"
#include "world/GameWorldTool.h"
#include "world/Motorcycle.h"

namespace {

// The size is a template argument of the fixture, and the test uses it again to flip pixel rows
// and to check that points lie inside the picture.
constexpr int kWidth = 720;
constexpr int kHeight = 720;

class MotorcycleScreenshotTest : public ScreenshotWorldFixture<kWidth, kHeight> {
protected:
    void SetUp() override {
        ScreenshotWorldFixture::SetUp();
        // The configuration and the system language outlive a single test, so they are put into a
        // known state here and reset in TearDown.
        ConfigManager::ResetForTests();
        ConfigManager::SetTextSourceForTests(nullptr);
        engine::Application::SetSystemLanguage("English");
        GameLayers::Install();
    }
    void TearDown() override {
        ConfigManager::ResetForTests();
        engine::Application::SetSystemLanguage("");
        ScreenshotWorldFixture::TearDown();
    }

    // Draws the scene as it stands and does not step the engine. A change to the scene needs an
    // engine step before this call.
    std::vector<unsigned char> Render() {
        device_->Render();
        return device_->ReadPixels();
    }
};

TEST_F(MotorcycleScreenshotTest, ARiderOnEachKindDrivesAnimated) {
    // The road: straight city pieces end to end.
    const engine::Ref<engine::GameObject> piece = engine::Resources::LoadPrefab("MapSegments/city/road_straight");
    ASSERT_TRUE(piece);
    // At least 1, because the loop below advances by this length and would never end with 0.
    const float length = static_cast<float>(std::max(1, GameWorldTool::CalcMapSegmentLength(piece.get())));
    // Starts one piece behind the origin so that there is road under and behind the riders at the
    // start.
    for (float z = -length; z < 300; z += length) engine::Instantiate(piece, nullptr)->transform()->SetPosition({0, 0, z});

    // One motorcycle of each kind.
    std::map<VehicleType, std::shared_ptr<const MotorcycleTemplate>> kinds;
    // The first row of each kind wins and later ones are skipped. The map is ordered by kind, so
    // each kind gets the same place on every run.
    for (const auto& row : MotorcycleTemplate::Lis())
        if (row->type != VehicleType::None && !kinds.count(row->type)) kinds[row->type] = row;
    ASSERT_EQ(kinds.size(), 5u) << "the vehicle table names every kind";
    std::vector<Motorcycle*> riders;
    int i = 0;
    for (const auto& [kind, row] : kinds) {
        auto* m = Motorcycle::Create<Motorcycle>(row, 1, map_);
        ASSERT_NE(m, nullptr) << row->prefabPath;
        ASSERT_NE(m->driver(), nullptr) << row->prefabPath;
        // Five places 1.2 apart, from -2.4 to 2.4. Every second motorcycle stands 2.5 further
        // ahead, which keeps neighbours from overlapping.
        const float x = -2.4f + 1.2f * static_cast<float>(i);
        m->transform()->SetPosition({x, 0.05f, 2.5f * static_cast<float>(i % 2)});
        // The first is the player's and the rest are AI riders. Attacks are switched off so that
        // no fight disturbs the line.
        m->groupID = i == 0 ? 0 : 1;
        m->canAttack = false;
        // Each one steers to the x it starts from; with a common goal they would drift together.
        m->targetX = x;
        riders.push_back(m);
        ++i;
    }
    // A second loop, so that all of them exist before the first one starts and they drive for the
    // same time.
    for (Motorcycle* m : riders) {
        m->Play();
        m->isDrive = true;
    }
    engine_->RunSeconds(1.5f);

    engine::Vector3 centre;
    for (Motorcycle* m : riders) {
        const engine::Vector3 p = m->transform()->position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        // Adds a fifth of each position, which makes the sum the average. The camera is placed
        // from it, wherever the group has got to.
        centre = centre + p * (1.0f / static_cast<float>(riders.size()));
        // Driving, and the rider's animator follows.
        EXPECT_GT(m->mainRigidbody()->velocity().z, 3.0f) << m->template_()->prefabPath;
        engine::Animator* a = m->driver()->mainAnimator();
        ASSERT_TRUE(a && a->runtimeAnimatorController()) << m->template_()->prefabPath;
        EXPECT_GT(a->GetFloat("SpeedValue"), 0.1f) << m->template_()->prefabPath;
        EXPECT_TRUE(a->GetBool("Running")) << m->template_()->prefabPath;
    }
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition(centre + engine::Vector3{0, 3.5f, -7.5f});
    cam->transform()->LookAt(centre + engine::Vector3{0, 1.0f, 1.5f});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.55f, 0.75f, 0.95f, 1.0f);
    camera->fieldOfView = 55;
    auto* sun = engine::GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, 20, 0});
    sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
    // One step with the camera and the sun in place. The engine is not stepped again until the
    // riders are hidden, so the points measured below match this picture.
    engine_->Step();

    const std::vector<unsigned char> shot = Render();
    EXPECT_TRUE(SavePng("motorcycles_racing.png", shot));

    // Each rider shows: hiding it changes the picture around its shoulders.
    std::vector<std::pair<int, int>> backs;
    for (Motorcycle* m : riders) {
        ASSERT_TRUE(m->driver()->hatMountPoint);
        // The mount point is at the head; 0.25 lower the patch lies on the rider's back.
        const engine::Vector3 shoulders = m->driver()->hatMountPoint->position() - engine::Vector3{0, 0.25f, 0};
        const engine::Vector3 s = camera->WorldToScreenPoint(shoulders);
        // A positive depth means the point is in front of the camera; behind it the screen
        // coordinates would mean nothing.
        ASSERT_GT(s.z, 0.0f);
        // Screen points count y from the bottom and the pixel rows count from the top, so y = 500
        // becomes row 719 - 500 = 219.
        backs.emplace_back(static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y));
        m->driver()->gameObject()->SetActive(false);
    }
    engine_->Step();  // the hidden riders leave the drawn scene
    // Only one step lies between the two pictures, so the motorcycles have hardly moved and the
    // missing riders make most of the difference.
    const std::vector<unsigned char> bare = Render();
    for (size_t k = 0; k < riders.size(); ++k) {
        const auto [px, py] = backs[k];
        // The point must lie inside the picture before pixels around it are compared.
        ASSERT_TRUE(px > 0 && px < kWidth && py > 0 && py < kHeight) << riders[k]->template_()->prefabPath;
        EXPECT_GT(Changed(shot, bare, px, py, 15), 0.25f) << riders[k]->template_()->prefabPath << " at " << px << ","
                                                          << py;
    }
}

}  // namespace
