// The ground stamp window: world to pixel mapping, the shape a stamp draws,
// the scroll after the camera (one step per frame, catching up after a
// jump), the pooled requests and the globals the ground shaders read.
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/render/PngWriter.h"
#include "engine/ui/Texture2D.h"
#include "game/world/WorldFixture.h"
#include "world/StampMapRenderer.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Drives StampMapRenderer through its pure functions and through a live scene. The pixel and shape
// tests call static functions with an explicit offset, so they need no engine. The fixture tests
// put a tagged camera in place before the renderer is added, move that camera and step the engine,
// then read the renderer's public fields and the shader globals it publishes. Those globals
// outlive a single test, so the fixtures reset them both before and after. The last group leaves
// the camera out of the setup, to cover a camera that comes late or never comes.
class StampMapTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Shader::ResetGlobals();
        camera_ = engine::GameObject::Create("Main Camera");
        camera_->tag = "MainCamera";
        camera_->AddComponent<engine::Camera>();
        camera_->transform()->SetPosition({0, 3, 5});
        WriteBrush("Brush/Brushes/test");
        stamps_ = engine::GameObject::Create("GameScene")->AddComponent<StampMapRenderer>();
    }
    void TearDown() override {
        engine::Shader::ResetGlobals();
        WorldFixture::TearDown();
    }
    // Makes an opaque white 2 by 2 image: 16 bytes are four pixels of four channels. The file goes
    // under Brush/, while AddStamp names it without that folder, so "Brush/Brushes/test" here is
    // "Brushes/test" there. A failed ASSERT leaves only this helper; SetUp would carry on.
    void WriteBrush(const std::string& path) {
        const std::filesystem::path file = dir_ / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(engine::WritePng(file.string(), 2, 2, std::vector<unsigned char>(16, 255)));
    }
    // Runs exactly one frame after the move, so a call can scroll the window by one step at most.
    void MoveCamera(float z) {
        camera_->transform()->SetPosition({0, 3, z});
        engine_->Step();
    }
    static float OffsetGlobal() { return engine::Shader::GetGlobalFloat("_Global_Stamp_OffsetZ"); }
    engine::GameObject* camera_ = nullptr;
    StampMapRenderer* stamps_ = nullptr;
};

struct PixelCase {
    const char* name;
    Vector2 world;  // x, z
    float offsetZ;
    Vector2 pixel;
};

class StampPixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(StampPixels, MapsWorldPointsToTexturePixels) {
    const PixelCase& c = GetParam();
    // Column is (x + 7.5) / 15 * 256 and row is (1 - (z - offset) / 120) * 2048. For x 3.75 that
    // gives 11.25 / 15 * 256 = 192. Nothing is clamped: z -20 at offset -5 lies 15 behind the near
    // edge, an eighth of the window, and lands 256 rows below the last one.
    const Vector2 got = StampMapRenderer::World2RTPixel(c.world, c.offsetZ);
    EXPECT_NEAR(got.x, c.pixel.x, 1e-3f);
    EXPECT_NEAR(got.y, c.pixel.y, 1e-2f);
}

// 256 columns over x −7.5 .. 7.5; 2048 rows from the far end (row 0) to
// the near edge at the offset.
INSTANTIATE_TEST_SUITE_P(
    StampMapRenderer, StampPixels,
    ::testing::Values(PixelCase{"NearEdgeCentre", {0, -5}, -5, {128, 2048}},
                      PixelCase{"FarEndLeftEdge", {-7.5f, 115}, -5, {0, 0}},
                      PixelCase{"RightEdgeHalfway", {7.5f, 55}, -5, {256, 1024}},
                      PixelCase{"AfterOneScroll", {3.75f, 3}, 3, {192, 2048}},
                      PixelCase{"BehindTheWindow", {0, -20}, -5, {128, 2048 + 256}}),
    [](const ::testing::TestParamInfo<PixelCase>& i) { return std::string(i.param.name); });

TEST(StampShapes, APointDrawsOneSquareAndASegmentACappedStrip) {
    StampMapRenderer::StampInfo point;
    point.Set({0, 55}, {0, 55}, 7, nullptr);  // pixel (128, 1024)
    StampMapRenderer::StampShape s = StampMapRenderer::ShapeOf(point, -5);
    ASSERT_TRUE(s.square);
    // Half of 7 counts as 3 whole pixels, so the corner is 128 - 3 = 125 across and 1024 - 3 =
    // 1021 down. With size 8 the half is 4 and the corner moves to 124.
    EXPECT_FLOAT_EQ(s.rect.x, 125);  // odd sizes sit half a pixel toward the top left
    EXPECT_FLOAT_EQ(s.rect.y, 1021);
    EXPECT_FLOAT_EQ(s.rect.width, 7);
    point.size = 8;
    s = StampMapRenderer::ShapeOf(point, -5);
    EXPECT_FLOAT_EQ(s.rect.x, 124);
    EXPECT_FLOAT_EQ(s.rect.height, 8);

    // Forward along the track is up the texture: (128, 1024) to (128, 1024 − 17.07).
    StampMapRenderer::StampInfo line;
    line.Set({0, 55}, {0, 56}, 8, nullptr);
    s = StampMapRenderer::ShapeOf(line, -5);
    ASSERT_FALSE(s.square);
    const float endY = 1024 - 2048.0f / 120.0f;
    // Four left and right pairs, from the back cap to the front cap. The half width of 4 also sets
    // the cap length, so the strip starts at row 1024 + 4 and ends 4 rows beyond the end point.
    const Vector3 expect[8] = {{124, 1028, 0}, {132, 1028, 0}, {124, 1024, 0}, {132, 1024, 0},
                               {124, endY, 0}, {132, endY, 0}, {124, endY - 4, 0}, {132, endY - 4, 0}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(s.strip[i].x, expect[i].x, 1e-3f) << "vertex " << i;
        EXPECT_NEAR(s.strip[i].y, expect[i].y, 1e-2f) << "vertex " << i;
    }
}

TEST_F(StampMapTest, PublishesItsWindowAndTexture) {
    EXPECT_EQ(stamps_->mRTWidth, 256);
    EXPECT_EQ(stamps_->mRTHeight, 2048);
    ASSERT_TRUE(stamps_->mStampRT);
    EXPECT_EQ(stamps_->mStampRT->format, engine::RenderTextureFormat::R8);
    EXPECT_EQ(stamps_->mStampRT->depth, 0);
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_Global_Stamp_Texture"), stamps_->mStampRT);
    EXPECT_FLOAT_EQ(OffsetGlobal(), -5);
    // The first two parts are one over the window's size in world units, 15 by 120; the last two
    // are one over its size in pixels.
    const engine::Vector4 texel = engine::Shader::GetGlobalVector("_Global_Stamp_TexelSize");
    EXPECT_FLOAT_EQ(texel.x, 1.0f / 15);
    EXPECT_FLOAT_EQ(texel.y, 1.0f / 120);
    EXPECT_FLOAT_EQ(texel.z, 1.0f / 256);
    EXPECT_FLOAT_EQ(texel.w, 1.0f / 2048);

    engine::Object::DestroyImmediate(stamps_->gameObject());
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_Global_Stamp_Texture"), nullptr);
}

TEST_F(StampMapTest, ScrollsOneStepPerFrameAndCatchesUpAfterAJump) {
    // The distance must exceed 8, not just reach it: the camera started at 5, so 13 leaves the
    // window alone and 13.5 moves it.
    MoveCamera(13);  // exactly 8 past the start: not yet
    EXPECT_FLOAT_EQ(stamps_->mMapOffsetZ, -5);
    MoveCamera(13.5f);
    EXPECT_FLOAT_EQ(stamps_->mMapOffsetZ, 3);
    EXPECT_FLOAT_EQ(OffsetGlobal(), 3);

    MoveCamera(40);  // a jump of 26.5: one step now, the rest over the next frames
    EXPECT_FLOAT_EQ(stamps_->mMapOffsetZ, 11);
    std::vector<float> offsets;
    for (int i = 0; i < 4; ++i) {
        engine_->Step();
        offsets.push_back(stamps_->mMapOffsetZ);
    }
    // The jump to 40 is worked off in steps of 8. The reference position goes 13, 21, 29, 37, and
    // then 40 - 37 = 3 is too little for another step, so the offset rests at 27.
    EXPECT_EQ(offsets, (std::vector<float>{19, 27, 27, 27}));
    EXPECT_FLOAT_EQ(stamps_->mCameraPosZ, 37);
    EXPECT_FLOAT_EQ(OffsetGlobal(), 27);

    MoveCamera(0);  // the window never moves back
    EXPECT_FLOAT_EQ(stamps_->mMapOffsetZ, 27);
}

TEST_F(StampMapTest, BatchesRequestsInAPoolThatOnlyGrows) {
    const Vector3 a{1, 0, 10}, b{1.2f, 0, 10.5f};
    stamps_->AddStamp(a, b, 6, "Brushes/test");
    stamps_->AddStamp(b, b, 6, "Brushes/test");
    stamps_->AddStamp(a, b, 6, "Brushes/missing");  // logged once and left out
    stamps_->AddStamp(a, b, 6, "Brushes/missing");
    stamps_->AddStamp(a, b, 0, "Brushes/test");  // no width: nothing to draw
    // Of five requests two are kept. The buffer count is what waits for this frame, while the
    // stamp count is the number of records the pool holds.
    EXPECT_EQ(stamps_->mStampBufferCount, 2);
    EXPECT_EQ(stamps_->mStampCount, 2);
    EXPECT_FLOAT_EQ(stamps_->mStamps[0].p2.x, 1.2f);
    EXPECT_FLOAT_EQ(stamps_->mStamps[0].p2.y, 10.5f);
    EXPECT_EQ(stamps_->mStamps[1].size, 6);
    ASSERT_TRUE(stamps_->mStamps[1].brush);
    // Two brushes were asked for and both have an entry, the missing one included. That is how the
    // failed load is remembered between requests.
    EXPECT_EQ(stamps_->mStampBrushs.size(), 2u);

    engine_->Step();
    // Drawing empties the waiting list but keeps the records, so the next requests fill the same
    // ones again. Three requests in one frame then add just a third record.
    EXPECT_EQ(stamps_->mStampBufferCount, 0);
    EXPECT_EQ(stamps_->mStampCount, 2);

    stamps_->AddStamp(a, a, 4, "Brushes/test");
    engine_->Step();
    EXPECT_EQ(stamps_->mStampCount, 2) << "a record is reused";
    for (int i = 0; i < 3; ++i) stamps_->AddStamp(a, a, 4, "Brushes/test");
    EXPECT_EQ(stamps_->mStampCount, 3);
}



// The stamp window may wake before the scene's camera: it follows the camera
// that turns up by the first frame, and only a scene that never gets one logs.
class StampCameraLookup : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Shader::ResetGlobals();
    }
    void TearDown() override {
        engine::Shader::ResetGlobals();
        WorldFixture::TearDown();
    }
};

TEST_F(StampCameraLookup, FollowsACameraCreatedAfterItWithoutAnError) {
    engine::LogCapture log;
    StampMapRenderer* stamps = engine::GameObject::Create("GameScene")->AddComponent<StampMapRenderer>();
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0, 3, 13.5f});
    engine_->Step();
    // The scroll is measured from the fixed start of 5, not from where the camera first turns up:
    // 13.5 is 8.5 past it, so the first frame already takes one step from -5 to 3.
    EXPECT_FLOAT_EQ(stamps->mMapOffsetZ, 3);
    EXPECT_FALSE(log.Contains("no main camera")) << log.All();
}

TEST_F(StampCameraLookup, ASceneWithoutACameraLogsOnceAndStaysPut) {
    engine::LogCapture log;
    StampMapRenderer* stamps = engine::GameObject::Create("GameScene")->AddComponent<StampMapRenderer>();
    // Having a Camera component is not enough; without the MainCamera tag the renderer does not
    // follow it.
    engine::GameObject::Create("Untagged Camera")->AddComponent<engine::Camera>();
    for (int i = 0; i < 3; ++i) engine_->Step();
    EXPECT_EQ(log.Count("no main camera"), 1) << log.All();
    EXPECT_FLOAT_EQ(stamps->mMapOffsetZ, -5);
}

}  // namespace
