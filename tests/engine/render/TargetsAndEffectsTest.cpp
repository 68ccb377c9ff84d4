/*
 * Checks drawing that goes beyond meshes on the screen: render targets, blits, brush passes,
 * particles, a camera effect, screenshots and render components built from prefabs. The pixel
 * tests draw a frame with Render(), which leaves the picture in pixels_ for Pixel() to look up.
 * Anything drawn after that, such as a blit to the screen, shows up only once pixels_ is read
 * again from the device.
 */
#include "RenderFixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/scene/Instantiate.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/PrefabReader.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/render/Graphics.h"
#include "engine/render/VignetteEffect.h"

using namespace engine;

TEST_F(RenderFixture, CameraDrawsIntoItsTargetTextureAndBlitCopiesIt) {
    Camera* screenCam = MakeCamera();
    screenCam->backgroundColor = Color::black();
    Camera* rtCam = MakeCamera({0, 0, -10});
    auto rt = std::make_shared<RenderTexture>(32, 32, 24);
    rtCam->targetTexture = rt;
    rtCam->backgroundColor = Color::green();
    rtCam->depth = -1;
    Render();
    EXPECT_LT(Pixel(80, 120).g, 10) << "the screen camera clears to black";
    Graphics::Blit(rt, nullptr);
    // Render() filled pixels_ before the blit, so without this second read the check below would
    // still see black.
    pixels_ = device_->ReadPixels();
    EXPECT_GT(Pixel(80, 120).g, 240) << "the target's green copied over the screen";
}

// A brush shader's declared passes on a one-channel texture: pass 1 clears
// (no texture, clear tint), pass 0 stamps premultiplied (the colour's red
// scales the brush) in top-left pixel coordinates; the result is read back
// by blitting it to the screen.
TEST_F(RenderFixture, BrushPassesDrawIntoSingleChannelTextures) {
    auto stamp = RenderTexture::GetTemporary(64, 64, 0, RenderTextureFormat::R8);
    using Pass = ShaderFeatures::Pass;
    ShaderFeatures passes;
    // The position in this list is the pass number given to DrawTexture: 0 stamps, 1 clears.
    passes.passes = {{Pass::Blend::Premultiplied, Pass::Tint::Material, true},
                     {Pass::Blend::Replace, Pass::Tint::Clear, false}};
    Shader::Find("Test/Brush")->SetFeatures(passes);
    Material brush("Test/Brush");
    RenderTexture::SetActive(stamp);
    Graphics::LoadPixelMatrix();
    // The clear covers the whole texture before the stamp, so texels outside the stamp are known
    // to be black when they are checked.
    Graphics::DrawTexture(Rect(0, 0, 64, 64), nullptr, &brush, 1);
    // The texture has a red channel alone, so the 0.5 is what counts: 0.5 * 255 gives the 128
    // expected below. The other components are left at 1.
    brush.color = Color(0.5f, 1, 1, 1);
    Graphics::DrawTexture(Rect(0, 0, 32, 32), nullptr, &brush, 0);  // top-left quarter
    // Back to the screen, so that the next frame and the blit do not draw into the stamp.
    RenderTexture::SetActive(nullptr);
    Render();  // a frame without cameras: black
    Graphics::Blit(stamp, nullptr);
    pixels_ = device_->ReadPixels();
    // The blit stretches 64 x 64 texels over 160 x 240 pixels. Pixel (20, 30) shows texel (8, 8),
    // inside the stamped 32 x 32; pixel (120, 200) shows about (48, 53), outside it.
    EXPECT_NEAR(Pixel(20, 30).r, 128, 3) << "the stamp lands in the top-left quarter";
    EXPECT_LT(Pixel(120, 200).r, 3);
    RenderTexture::ReleaseTemporary(stamp);
}

TEST_F(RenderFixture, ParticlesDrawAsBillboards) {
    MakeCamera();
    auto* go = GameObject::Create("sparks");
    auto* ps = go->AddComponent<ParticleSystem>();
    // No speed, no shape and no emission rate leave a single particle, the one from Emit(1),
    // resting at the emitter in the middle of the view.
    ps->main.startSpeed = 0.0f;
    ps->main.startSize = 3.0f;
    ps->main.startColor = Color::green();
    ps->shape.enabled = false;
    ps->emission.rateOverTime = 0.0f;
    ps->Emit(1);
    Render();
    EXPECT_GT(Pixel(80, 120).g, 200);
    EXPECT_LT(Pixel(5, 5).g, 10);
}

TEST_F(RenderFixture, VignetteDarkensTheCornersOnly) {
    Camera* cam = MakeCamera();
    cam->backgroundColor = Color::white();
    auto* v = cam->gameObject()->AddComponent<VignetteEffect>();
    v->intensity = 4.0f;
    Render();
    EXPECT_GT(Pixel(80, 120).r, 240);
    EXPECT_LT(Pixel(1, 1).r, 40);
    // Turning the effect off must bring the white corner back, which shows that the effect caused
    // the darkening and not the camera or the clear colour.
    v->SetEnabled(false);
    Render();
    EXPECT_GT(Pixel(1, 1).r, 240);
}

TEST_F(RenderFixture, ScreenshotsArePngFiles) {
    MakeCamera();
    Render();
    const auto file = std::filesystem::temp_directory_path() / "moto-render-shot.png";
    ASSERT_TRUE(device_->SaveScreenshot(file.string()));
    std::ifstream in(file, std::ios::binary);
    // Zeroed, so a file that is missing or too short fails the comparison instead of comparing
    // stray bytes.
    char sig[8] = {};
    in.read(sig, 8);
    // A PNG file starts with a non-text byte, followed by the letters P, N, G; hence the offset of
    // 1.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    std::filesystem::remove(file);
}

// Prefab fields of the render components, and copies made by Instantiate.
TEST_F(RenderFixture, PrefabsNamePrimitivesAndCopiesKeepTheirOwnMaterial) {
    const Json prefab = Json::parse(R"({
      "name": "Crate",
      "components": [
        {"type": "MeshFilter", "mesh": "box"},
        {"type": "MeshRenderer", "material": {"shader": "Unlit/Color", "color": "#FF0000FF"}, "castShadows": false},
        {"type": "Light", "shadows": "Soft", "intensity": 0.8},
        {"type": "ParticleSystem", "rateOverTime": 3, "simulationSpace": "World", "playOnAwake": false},
        {"type": "AudioSource", "volume": 0.5, "loop": true, "playOnAwake": false},
        {"type": "VignetteEffect", "intensity": 2}
      ]})");
    GameObject* crate = PrefabReader::BuildLive(prefab, nullptr, "test");
    ASSERT_TRUE(crate);
    auto* mf = crate->GetComponent<MeshFilter>();
    auto* mr = crate->GetComponent<MeshRenderer>();
    ASSERT_TRUE(mf && mr);
    EXPECT_EQ(mf->sharedMesh, Mesh::Primitive(PrimitiveType::Box));
    EXPECT_EQ(mr->sharedMaterial()->color, Color::red());
    EXPECT_EQ(mr->shadowCastingMode, ShadowCastingMode::Off);
    EXPECT_EQ(crate->GetComponent<Light>()->shadows, LightShadows::Soft);
    EXPECT_EQ(crate->GetComponent<ParticleSystem>()->main.simulationSpace, ParticleSystemSimulationSpace::World);
    EXPECT_FLOAT_EQ(crate->GetComponent<VignetteEffect>()->intensity, 2.0f);

    // Blue replaces the prefab's red before the copy is made, so the check on the copy tells
    // whether Instantiate took the current colour or went back to the prefab's data.
    mr->material()->color = Color::blue();
    GameObject* copy = Instantiate(crate);
    auto* copyRenderer = copy->GetComponent<MeshRenderer>();
    ASSERT_TRUE(copyRenderer);
    // The mesh is shared by pointer, unlike the material, which the last check shows to be
    // separate.
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh, mf->sharedMesh);
    EXPECT_EQ(copyRenderer->sharedMaterial()->color, Color::blue());
    copyRenderer->material()->color = Color::green();
    EXPECT_EQ(mr->sharedMaterial()->color, Color::blue()) << "the copy's material is its own";
}
