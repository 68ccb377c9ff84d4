/*
 * Checks how a texture is read between its texels and how a material finds its texture. The
 * sampling cases share one small ramp whose red value tells the row and green the column, so a
 * blended colour shows which texels were mixed and in what share, under three wrap modes. Empty
 * textures and coordinates that are not finite must give clear instead. The last test needs the UI
 * fixture, as it loads from the test data folder.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/ui/Texture2D.h"

using namespace engine;

namespace {

// A 2 x 4 texture whose red channel counts rows (0, 80, 160, 240 from the
// bottom) and whose green channel is 0 in the left column, 200 in the right.
Texture2D Ramp(TextureWrapMode wrap) {
    // Alpha is 255 throughout, and the largest values, 240 and 200, still fit a byte.
    Texture2D t(2, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) t.SetPixel(x, y, Color32(static_cast<uint8_t>(80 * y), static_cast<uint8_t>(200 * x), 0, 255));
    t.wrapMode = wrap;
    return t;
}

// One point to sample and the colour expected there. The name becomes part of the test's name, so
// it may hold letters, digits and underscores only.
struct SampleCase {
    std::string name;
    TextureWrapMode wrap;
    float u, v;
    float red, green;  // expected bytes
};

class TextureSampling : public ::testing::TestWithParam<SampleCase> {};

TEST_P(TextureSampling, BlendsTheFourNearestTexelCentres) {
    const SampleCase& c = GetParam();
    // A row is found as v x 4 - 0.5: v = 0.5 gives 1.5, half of row 1 and half of row 2, so red is
    // (80 + 160) / 2 = 120. Repeat at v = 1 gives 3.5, half of row 3 and half of row 0, again 120.
    // Mirror turns 1.125 into 0.875, the centre of row 3, 240.
    const Color got = Ramp(c.wrap).GetPixelBilinear(c.u, c.v);
    // Back to bytes from 0..1; the margin just over half a step allows for rounding to whole
    // bytes.
    EXPECT_NEAR(got.r * 255.0f, c.red, 0.6f);
    EXPECT_NEAR(got.g * 255.0f, c.green, 0.6f);
    EXPECT_NEAR(got.a, 1.0f, 1e-5f);
}

// Row centres sit at v = 0.125, 0.375, 0.625, 0.875; columns at u = 0.25, 0.75.
INSTANTIATE_TEST_SUITE_P(
    Texture2D, TextureSampling,
    ::testing::Values(SampleCase{"OnATexelCentre", TextureWrapMode::Clamp, 0.25f, 0.375f, 80, 0},
                      SampleCase{"HalfwayBetweenRows", TextureWrapMode::Clamp, 0.25f, 0.5f, 120, 0},
                      SampleCase{"HalfwayBetweenColumns", TextureWrapMode::Clamp, 0.5f, 0.625f, 160, 100},
                      SampleCase{"ClampHoldsTheTopRowAbove", TextureWrapMode::Clamp, 0.25f, 7.3f, 240, 0},
                      SampleCase{"ClampHoldsTheBottomRowBelow", TextureWrapMode::Clamp, 0.75f, -2.0f, 0, 200},
                      SampleCase{"RepeatBlendsTopIntoBottomAtTheSeam", TextureWrapMode::Repeat, 0.25f, 1.0f, 120, 0},
                      SampleCase{"RepeatComesBackAfterWholeTurns", TextureWrapMode::Repeat, 0.25f, 3.375f, 80, 0},
                      SampleCase{"RepeatBelowZero", TextureWrapMode::Repeat, 0.25f, -0.375f, 160, 0},
                      SampleCase{"RepeatFarAway", TextureWrapMode::Repeat, 0.25f, 100000.125f, 0, 0},
                      SampleCase{"MirrorFoldsBackAtTheTop", TextureWrapMode::Mirror, 0.25f, 1.125f, 240, 0},
                      SampleCase{"MirrorFoldsBackAtTheBottom", TextureWrapMode::Mirror, 0.25f, -0.375f, 80, 0}),
    [](const ::testing::TestParamInfo<SampleCase>& i) { return i.param.name; });

TEST(TextureSamplingEdges, EmptyOrNonFiniteCoordinatesGiveClear) {
    Texture2D empty;
    EXPECT_EQ(empty.GetPixelBilinear(0.5f, 0.5f).a, 0.0f);
    // The ramp is opaque everywhere, so an alpha of 0 can't come from one of its texels. The
    // infinity goes in as v and the NaN as u, which puts both coordinates to the test.
    Texture2D t = Ramp(TextureWrapMode::Repeat);
    EXPECT_EQ(t.GetPixelBilinear(0.5f, std::numeric_limits<float>::infinity()).a, 0.0f);
    EXPECT_EQ(t.GetPixelBilinear(std::numeric_limits<float>::quiet_NaN(), 0.5f).a, 0.0f);
}

}  // namespace

// Materials written as data (prefabs, .mat.json) name their main texture by
// resource path; the UI area's registration lets them load it.
#include "UiTestFixture.h"
#include "engine/graphics/Material.h"

namespace uitest {
namespace {

class MaterialTextureTest : public UiTest {};

// The path has no extension and is looked up under the asset roots that the fixture points at the
// test data.
TEST_F(MaterialTextureTest, DataMaterialsLoadTheirMainTextureByPath) {
    auto m = Material::FromJson(engine::Json{{"shader", "Unlit/Transparent"}, {"texture", "UI/Textures/logo"}}, "test");
    ASSERT_TRUE(m);
    // The material holds a more general texture type, so the cast also proves that a Texture2D was
    // loaded.
    auto tex = std::dynamic_pointer_cast<Texture2D>(m->mainTexture);
    ASSERT_TRUE(tex);
    EXPECT_GT(tex->width(), 0);
    // A texture that can't be found leaves the pointer empty but must still give a material, which
    // is used here without a check.
    EXPECT_EQ(Material::FromJson(engine::Json{{"texture", "UI/Textures/none"}}, "test")->mainTexture, nullptr);
}

}  // namespace
}  // namespace uitest
