// The world bend: the curve texture sampled along the track with its wrap,
// the two globals, the level without a curve, and the bend spread over the
// track's real length once its road has loaded.
#include "engine/graphics/Shader.h"
#include "engine/ui/Texture2D.h"
#include "game/world/WorldFixture.h"
#include "world/CurvedMapController.h"

namespace {

using engine::Json;

// Four rows from the bottom: red 0.5 + (0, 0.2, 0.4, 0.2) sideways,
// green 0.5 − (0, 0.1, 0.2, 0.1) downward.
std::shared_ptr<engine::Texture2D> Curve() {
    auto t = std::make_shared<engine::Texture2D>(2, 4);
    const uint8_t red[4] = {128, 179, 230, 179};
    const uint8_t green[4] = {128, 102, 77, 102};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) t->SetPixel(x, y, engine::Color32(red[y], green[y], 128, 255));
    return t;
}

class CurvedWorldTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Shader::ResetGlobals();
        camera_ = engine::GameObject::Create("Main Camera");
    }
    void TearDown() override {
        engine::Shader::ResetGlobals();
        WorldFixture::TearDown();
    }
    static float BendX() { return engine::Shader::GetGlobalFloat("_Global_WorldCurved_X"); }
    static float BendZ() { return engine::Shader::GetGlobalFloat("_Global_WorldCurved_Z"); }
    engine::GameObject* camera_ = nullptr;
};

struct BendCase {
    const char* name;
    float z;
    float mapLength;
    float x, down;  // expected bend
};

class CurvedWorldSampling : public CurvedWorldTest, public ::testing::WithParamInterface<BendCase> {};

TEST_P(CurvedWorldSampling, PublishesTheBendAtTheCameraPlace) {
    const BendCase& c = GetParam();
    auto* ctl = camera_->AddComponent<CurvedMapController>();
    ctl->Init(Curve(), c.mapLength);
    camera_->transform()->SetPosition({3, 2, c.z});
    engine_->Step();
    EXPECT_NEAR(BendX(), c.x, 0.005f);
    EXPECT_NEAR(BendZ(), -c.down, 0.005f);
}

// Row centres at v = 0.125, 0.375, 0.625, 0.875 of the track's length.
INSTANTIATE_TEST_SUITE_P(
    CurvedMapController, CurvedWorldSampling,
    ::testing::Values(BendCase{"AtARowCentre", 375, 1000, 0.2f, 0.1f},
                      BendCase{"BetweenTwoRows", 500, 1000, 0.3f, 0.15f},
                      BendCase{"AtTheStartTheFirstAndLastRowsMeet", 0, 1000, 0.1f, 0.05f},
                      BendCase{"PastTheFinishTheCurveStartsAgain", 1625, 1000, 0.4f, 0.2f},
                      BendCase{"AnEmptyMapSpansOneUnit", 2.375f, 0, 0.2f, 0.1f},
                      BendCase{"AShortMapCountsAsOneUnit", 0.625f, 0.5f, 0.4f, 0.2f}),
    [](const ::testing::TestParamInfo<BendCase>& i) { return std::string(i.param.name); });

TEST_F(CurvedWorldTest, ALevelWithoutItsCurveKeepsTheSceneBend) {
    engine::Shader::SetGlobalFloat("_Global_WorldCurved_X", 0.25f);
    EXPECT_EQ(CurvedMapController::Append(camera_, "CurvedMaps/no_such_curve", 600), nullptr);
    EXPECT_EQ(CurvedMapController::Append(camera_, "", 600), nullptr);
    engine_->Step();
    EXPECT_EQ(camera_->GetComponent<CurvedMapController>(), nullptr);
    EXPECT_FLOAT_EQ(BendX(), 0.25f);

    // A shipped curve: straight at the start, bent further on.
    CurvedMapController* ctl = CurvedMapController::Append(camera_, "CurvedMaps/curve_wave", 1000);
    ASSERT_NE(ctl, nullptr);
    EXPECT_FLOAT_EQ(ctl->sampleFactor, 0.001f);
    camera_->transform()->SetPosition({0, 0, 130});
    engine_->Step();
    EXPECT_GT(std::abs(BendX()), 0.05f);
}

// The scene sets the bend up while no road has loaded (length 0); once the
// segments are built the bend follows the real length.
TEST_F(CurvedWorldTest, TheBendSpreadsOverTheTrackOnceItsRoadHasLoaded) {
    SetLevelRepeat(1);
    Json doc = {{"MapSegments", Json::array({Segment("seg/a", 0, 600), Segment("seg/b", 600, 400)})},
                {"MapElements", Json::array()}};
    ASSERT_TRUE(map_->Serialize(doc, false));
    auto* ctl = camera_->AddComponent<CurvedMapController>();
    ctl->Init(Curve(), map_->mapLength);
    EXPECT_FLOAT_EQ(ctl->sampleFactor, 1.0f);
    LoadFully();
    ASSERT_FLOAT_EQ(map_->mapLength, 1000.0f);
    camera_->transform()->SetPosition({0, 0, 375});
    engine_->Step();
    EXPECT_FLOAT_EQ(ctl->sampleFactor, 0.001f);
    EXPECT_NEAR(BendX(), 0.2f, 0.005f);
}

}  // namespace
