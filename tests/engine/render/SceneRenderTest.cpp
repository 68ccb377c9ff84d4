/*
 * Renders small scenes and checks single pixels of the picture that comes back. A test places a
 * camera and meshes, sets materials, lights or global shader values, and calls Render(); where the
 * point of interest is off centre, it projects the world position with WorldToScreenPoint to learn
 * which pixel to read. Screen points count y from the bottom and picture rows from the top, hence
 * the repeated kHeight - 1 - y. Shader globals, shader features and asset roots are set through
 * static calls and not on scene objects.
 */
#include "RenderFixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/AssetPaths.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/render/Graphics.h"

using namespace engine;

TEST_F(RenderFixture, RedBoxDrawsWhereTheCameraSeesIt) {
    MakeCamera();
    MakeMesh("box", {0, 0, 0}, Color::red());
    MakeMesh("sphere", {0, 4, 0}, Color::blue());
    Render();
    const Rgba centre = Pixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, 240);
    EXPECT_LT(centre.g, 10);
    // Rows count from the top, so this is a pixel near the bottom-left corner, which neither mesh
    // reaches.
    const Rgba corner = Pixel(2, kHeight - 3);
    EXPECT_LT(corner.r + corner.g + corner.b, 10) << "background stays the clear colour";
    // The sphere above the box: y up in the world is up in the picture.
    const Vector3 top = Camera::main()->WorldToScreenPoint({0, 4, 0});
    const Rgba sphere = Pixel(static_cast<int>(top.x), kHeight - 1 - static_cast<int>(top.y));
    EXPECT_GT(sphere.b, 240);
    EXPECT_LT(sphere.r, 10);
}

// The world bend moves a vertex d units ahead of the camera by
// (X * 0.002, Y * 0.0001 + Z * 0.002) * d^2, X, Y and Z being the global
// parameters its shader declares: a shader asset or the game's code names
// them, and a far box moves to where that formula puts it.
class WorldBendTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        savedRoots_ = AssetPaths::Roots();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root_ = std::filesystem::temp_directory_path() / ("moto-bend-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Shaders/Unlit");
        // The path under Shaders spells the shader's name, Unlit/BentByAsset. The stream is a
        // temporary, so the file is written out and closed at the end of this statement, before
        // the new root comes into use.
        std::ofstream(root_ / "Shaders/Unlit/BentByAsset.shader.json")
            << R"({"bend": {"x": "_Test_Bend_X", "y": "_Test_Bend_Y", "z": "_Test_Bend_Z"}})";
        AssetPaths::SetRoots({root_});
    }
    void TearDown() override {
        // The roots go back first, so asset paths no longer point at the folder when it is
        // deleted.
        AssetPaths::SetRoots(savedRoots_);
        std::filesystem::remove_all(root_);
        RenderFixture::TearDown();
    }

    // Where the far box's centre shows with the bend (x, y, z) and without.
    void ExpectBoxAt(const std::string& shader, const Vector3& bend, bool bends) {
        Camera* cam = MakeCamera({0, 0, -10});
        GameObject* far = MakeMesh("box", {0, 0, 60}, Color::red(), shader);
        // At 6 x 6 units the box reaches 3 units from its centre, less than the main shift of each
        // bend tried below, so the old centre is left uncovered.
        far->transform()->SetLocalScale({6, 6, 1});
        Shader::SetGlobalFloat("_Test_Bend_X", bend.x);
        Shader::SetGlobalFloat("_Test_Bend_Y", bend.y);
        Shader::SetGlobalFloat("_Test_Bend_Z", bend.z);
        Render();
        const float d2 = 70.0f * 70.0f;  // the box's front face is 69.5 ahead; the centre is close enough
        // For the bend (-0.5, 0, 0.3), d2 is 4900, so x = -0.5 * 0.002 * 4900 = -4.9 and y = 0.3 *
        // 0.002 * 4900 = 2.94; the depth stays 60.
        const Vector3 bent(bend.x * 0.002f * d2, (bend.y * 0.0001f + bend.z * 0.002f) * d2, 60.0f);
        const Vector3 s = cam->WorldToScreenPoint(bent);
        const Vector3 straight = cam->WorldToScreenPoint({0, 0, 60});
        ASSERT_GT((s - straight).magnitude(), 15.0f) << "the case moves the box clear of its place";
        const Rgba moved = Pixel(static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y));
        const Rgba old = Pixel(static_cast<int>(straight.x), kHeight - 1 - static_cast<int>(straight.y));
        if (bends) {
            EXPECT_GT(moved.r, 200);
            EXPECT_LT(old.r, 10);
        } else {
            EXPECT_LT(moved.r, 10);
            EXPECT_GT(old.r, 200) << "a shader that declares no bend draws the box where it is";
        }
        // Both objects go at once, so the next call draws just its own camera and box.
        Object::DestroyImmediate(far);
        Object::DestroyImmediate(cam->gameObject());
    }

    std::filesystem::path root_;
    std::vector<std::filesystem::path> savedRoots_;
};

TEST_F(WorldBendTest, DeclaredGlobalsMoveFarGeometry) {
    ShaderFeatures byCode;
    byCode.bend = {"_Test_Bend_X", "_Test_Bend_Y", "_Test_Bend_Z"};
    Shader::Find("Unlit/BentByCode")->SetFeatures(byCode);
    // The cases try X alone, Y alone, then X together with Z, which also shifts y. Y has the
    // smallest factor, so it takes -14 to move the box by -14 * 0.0001 * 4900 = -6.86 units.
    const Vector3 bends[] = {{1.0f, 0.0f, 0.0f}, {0.0f, -14.0f, 0.0f}, {-0.5f, 0.0f, 0.3f}};
    for (const char* shader : {"Unlit/BentByAsset", "Unlit/BentByCode"})
        for (const Vector3& b : bends) {
            SCOPED_TRACE(testing::Message() << shader << ": " << b.x << ", " << b.y << ", " << b.z);
            ExpectBoxAt(shader, b, true);
        }
    // The counter-case: the same globals are set, but this shader declares no bend, so the box
    // must stay in place.
    SCOPED_TRACE("Unlit/Straight");
    ExpectBoxAt("Unlit/Straight", bends[0], false);
}

TEST_F(RenderFixture, LightingShadowsAndFogChangeTheShade) {
    Camera* cam = MakeCamera({0, 3, -8});
    cam->transform()->LookAt(Vector3::zero());
    auto* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({90, 0, 0});  // straight down
    auto* light = sun->AddComponent<Light>();
    light->shadows = LightShadows::Hard;
    light->shadowStrength = 1.0f;
    GameObject* ground = MakeMesh("plane", {0, 0, 0}, Color::white(), "Standard");
    // The slab spans -1 to 1 in x and z, and light from straight above drops its shadow on the
    // same span: the origin is shaded, while x = 3 lies in the sun.
    MakeMesh("box", {0, 1.5f, 0}, Color::white(), "Standard")->transform()->SetLocalScale({2, 0.2f, 2});
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f));
    Render();
    const Vector3 shaded = cam->WorldToScreenPoint({0, 0, 0.0f});
    const Vector3 sunny = cam->WorldToScreenPoint({3, 0, 0});
    const Rgba inShadow = Pixel(static_cast<int>(shaded.x), kHeight - 1 - static_cast<int>(shaded.y));
    const Rgba inSun = Pixel(static_cast<int>(sunny.x), kHeight - 1 - static_cast<int>(sunny.y));
    EXPECT_GT(inSun.r, 230);
    EXPECT_LT(inShadow.r, 80) << "the slab's shadow falls on the ground under it";

    light->shadows = LightShadows::None;
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(Color::blue());
    RenderSettings::SetFogStartDistance(0.0f);
    // The sunny point is about 9 units from the camera (3 across, 3 down, 8 ahead), far past this
    // end distance, so the fog colour fully replaces the ground's white.
    RenderSettings::SetFogEndDistance(1.0f);
    ground->transform()->SetLocalScale({1, 1, 1});
    Render();
    const Rgba fogged = Pixel(static_cast<int>(sunny.x), kHeight - 1 - static_cast<int>(sunny.y));
    EXPECT_GT(fogged.b, 240);
    EXPECT_LT(fogged.r, 10);
}

// A ground mask the shader declares darkens what lies under it, and only
// for materials that switch it on with the keyword the shader names.
TEST_F(RenderFixture, MaterialKeywordSwitchesTheDeclaredGroundMask) {
    auto mask = std::make_shared<RenderTexture>(8, 8, 0);
    RenderTexture::SetActive(mask);
    // A uniformly white mask reads the same wherever it is sampled, so the result does not hang on
    // the exact texel hit.
    Graphics::Clear(false, true, Color::white());
    RenderTexture::SetActive(nullptr);
    ShaderFeatures features;
    features.groundMask = {{"", "_TEST_MASK"}, "_Test_Mask", "_Test_MaskTexel", "_Test_MaskZ"};
    Shader::Find("Unlit/Masked")->SetFeatures(features);
    Shader::SetGlobalTexture("_Test_Mask", mask);
    Shader::SetGlobalVector("_Test_MaskTexel", {1 / 20.0f, 1 / 20.0f, 0, 0});  // 20 x 20 world units
    Shader::SetGlobalFloat("_Test_MaskZ", -10.0f);                            // from z = -10

    MakeCamera();
    GameObject* box = MakeMesh("box", {0, 0, 0}, Color::white(), "Unlit/Masked");
    Material& material = *box->GetComponent<MeshRenderer>()->sharedMaterial();
    // Off must come before on, because nothing here disables the keyword again and both rounds
    // draw with the same material.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "keyword on" : "keyword off");
        if (on) material.EnableKeyword("_TEST_MASK");
        Render();
        // 102 is 0.4 * 255, so the masked white keeps two fifths of its brightness.
        EXPECT_NEAR(Pixel(kWidth / 2, kHeight / 2).r, on ? 102 : 255, 3);
    }
}
