// Three riders seen from behind and above as the race camera sees them: the
// player in drive pose with its helmet and a club, an opponent mid-swing with
// a sword and one aiming a rifle. Writes $MOTO_SCREENSHOT_DIR (or the
// temporary folder)/rider_poses.png.
#include <cstdlib>
#include <cmath>
#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Shader.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Instantiate.h"
#include "game/world/ScreenshotWorldFixture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr int kWidth = 360;
constexpr int kHeight = 640;

Transform* Descendant(Transform* t, const std::string& name) {
    for (Transform* c : t->children()) {
        if (c->gameObject()->name == name) return c;
        if (Transform* f = Descendant(c, name)) return f;
    }
    return nullptr;
}

class RiderScreenshotTest : public ScreenshotWorldFixture<kWidth, kHeight> {
protected:

    // A rider at `x` wearing `skin`, `hat` and `weapon` (in the hand that
    // `mount` names), posed `seconds` into `state`.
    GameObject* Pose(float x, const std::string& skin, const std::string& hat, const std::string& weapon,
                     const std::string& mount, const std::string& state, float seconds, bool mirror) {
        GameObject* rider = engine::Instantiate(engine::PrefabLibrary::Load("Entities/Player/player").get());
        rider->transform()->SetPosition({x, 0, 0});
        rider->transform()->Find(skin)->gameObject()->SetActive(true);
        engine::Instantiate(engine::PrefabLibrary::Load(hat).get(), Descendant(rider->transform(), "Hat"), false);
        if (!weapon.empty())
            engine::Instantiate(engine::PrefabLibrary::Load(weapon).get(), Descendant(rider->transform(), mount), false);
        auto* animator = rider->GetComponent<engine::Animator>();
        animator->SetBool("AniMirror", mirror);
        animator->SetBool("Shooting", true);
        animator->Evaluate(0.0f);
        animator->Play(state);
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) animator->Evaluate(1.0f / 60.0f);
        return rider;
    }

    int Count(int x0, int x1, bool (*match)(int r, int g, int b)) const {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = x0; x < x1; ++x) {
                const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
                if (match(pixels_[i], pixels_[i + 1], pixels_[i + 2])) ++n;
            }
        return n;
    }

};

TEST_F(RiderScreenshotTest, DrivePoseSwingAndAim) {
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.85f, 0.88f, 0.92f, 1.0f);
    camera->fieldOfView = 40;
    auto* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({45, 160, 0});
    sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;

    Pose(-0.95f, "SkinMesh", "Entities/Hats/helmet_player", "Weapons/wolfclub", "weaponL", "drive", 0.3f, false);
    Pose(0.0f, "SkinMesh03", "Entities/Hats/helmet_horn", "Weapons/bigknife", "weaponR", "swing_R", 0.3f, true);
    Pose(0.95f, "SkinMesh05", "Entities/Hats/cap_black", "Weapons/rifle", "weaponGunR", "shoot_2h", 0.2f, true);
    engine_->Step();

    // From the front, a little to the side: faces, hats and weapons.
    cam->transform()->SetPosition({1.2f, 2.2f, 6.0f});
    cam->transform()->LookAt(Vector3(0.0f, 0.45f, 0.0f));
    Shoot();
    EXPECT_TRUE(SavePng("rider_poses_front.png"));
    // The player's blue jacket on the left (the camera's right), the orange
    // one in the middle, the black one on the right, each a good patch.
    EXPECT_GT(Count(kWidth * 2 / 3, kWidth, [](int r, int g, int b) { return b > r + 60 && b > g + 30; }), 800);
    EXPECT_GT(Count(kWidth / 3, kWidth * 2 / 3, [](int r, int g, int b) { return r > b + 60 && r > g + 25 && g > b + 20; }),
              800);
    EXPECT_GT(Count(0, kWidth / 3, [](int r, int g, int b) { return r + g + b < 120; }), 500);

    // From behind and above, as the race camera sees them.
    cam->transform()->SetPosition({0.0f, 3.0f, -6.5f});
    cam->transform()->SetEulerAngles({22, 0, 0});
    Shoot();
    EXPECT_TRUE(SavePng("rider_poses.png"));
    EXPECT_GT(Count(0, kWidth / 3, [](int r, int g, int b) { return b > r + 60 && b > g + 30; }), 800);
}

// Every hat on a head and a weapon in each hand, from the front.
TEST_F(RiderScreenshotTest, EveryHatAndWeaponOnTheRider) {
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.85f, 0.88f, 0.92f, 1.0f);
    camera->fieldOfView = 40;
    cam->transform()->SetPosition({0.0f, 1.6f, 9.0f});
    cam->transform()->LookAt(Vector3(0.0f, 0.5f, 0.0f));
    auto* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({45, 160, 0});
    sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
    const char* hats[] = {"helmet_player", "helmet_red", "helmet_skull", "cap_black", "helmet_horn", "bandana"};
    const char* sticks[] = {"bottle", "wolfclub", "claw", "ham", "golf", "bigknife"};
    const char* others[] = {"sawhammer", "blueeagle", "rifle", "rust", "cannon", ""};
    for (int i = 0; i < 6; ++i) {
        const float x = (i % 3 - 1) * 1.15f;
        const float y = i < 3 ? 1.7f : 0.0f;
        GameObject* rider = Pose(x, i == 0 ? "SkinMesh" : "SkinMesh0" + std::to_string(i + 1),
                                 std::string("Entities/Hats/") + hats[i], std::string("Weapons/") + sticks[i], "weaponL",
                                 "drive", 0.1f, false);
        rider->transform()->SetPosition({x, y, 0});
        if (*others[i]) {
            const bool gun = i >= 1;
            engine::Instantiate(engine::PrefabLibrary::Load(std::string("Weapons/") + others[i]).get(),
                                Descendant(rider->transform(), gun ? "weaponGunR" : "weaponR"), false);
        }
    }
    engine_->Step();
    Shoot();
    EXPECT_TRUE(SavePng("rider_hats_weapons.png"));
    // Six riders: plenty of the picture is not background.
    EXPECT_GT(Count(0, kWidth, [](int r, int g, int b) { return std::abs(r - 217) + std::abs(g - 224) + std::abs(b - 235) > 40; }),
              kWidth * kHeight / 8);
}

}  // namespace
