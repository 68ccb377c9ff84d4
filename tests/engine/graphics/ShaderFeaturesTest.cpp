/*
 * Checks how a shader's JSON declaration maps global values and keywords to features: a bend, a
 * world map, a ground mask and drawing passes. The fixture fills the globals, FromJson or Load
 * turns a declaration into ShaderFeatures, and Evaluate combines that with a material to give the
 * values for drawing. Globals and keywords are static state on Shader, so the fixture resets them
 * around each test. The last test writes real asset files to a temporary folder and points
 * AssetPaths at it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/AssetPaths.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/ShaderFeatures.h"

using namespace engine;

namespace {

// A shader whose every feature reads globals named after the test, with
// keywords switching the two world maps.
ShaderFeatures Declared() {
    // The second pass sets tint and texture while the first leaves them out, so both the given
    // values and the defaults can be checked.
    return ShaderFeatures::FromJson(Json::parse(R"({
        "bend": {"x": "_T_BendX", "y": "_T_BendY", "z": "_T_BendZ"},
        "worldMap": {"globalKeyword": "_T_MAPS", "materialKeyword": "_T_MAP", "texture": "_T_Map",
                     "width": "_T_MapW", "length": "_T_MapL", "startZ": "_T_MapZ"},
        "groundMask": {"materialKeyword": "_T_MASK", "texture": "_T_Mask", "texelSize": "_T_MaskTexel",
                       "startZ": "_T_MaskZ"},
        "passes": [{"blend": "premultiplied"}, {"blend": "replace", "tint": "clear", "texture": false}]
    })"),
                                    "test");
}

// Holds a known set of globals for each test. The numbers differ from one another, so a value read
// from the wrong name shows up as a wrong result. Keywords are left for the tests to switch on.
class ShaderFeaturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Shader::ResetGlobals();
        map_ = std::make_shared<RenderTexture>(4, 4, 0);
        mask_ = std::make_shared<RenderTexture>(4, 4, 0);
        Shader::SetGlobalFloat("_T_BendX", 1.0f);
        Shader::SetGlobalFloat("_T_BendY", -14.0f);
        Shader::SetGlobalFloat("_T_BendZ", 0.25f);
        Shader::SetGlobalTexture("_T_Map", map_);
        Shader::SetGlobalFloat("_T_MapW", 15.0f);
        Shader::SetGlobalFloat("_T_MapL", 120.0f);
        Shader::SetGlobalFloat("_T_MapZ", -5.0f);
        Shader::SetGlobalTexture("_T_Mask", mask_);
        Shader::SetGlobalVector("_T_MaskTexel", {0.5f, 0.25f, 0.0f, 0.0f});
        Shader::SetGlobalFloat("_T_MaskZ", 3.0f);
    }
    // Without this, globals and keywords would leak into later tests in the same process.
    void TearDown() override { Shader::ResetGlobals(); }

    std::shared_ptr<RenderTexture> map_, mask_;
};

}  // namespace

TEST_F(ShaderFeaturesTest, DeclaredGlobalsGiveTheBendAndTheMapRanges) {
    // The global keyword is needed as well as the material's for the world map; the ground mask
    // names just a material keyword.
    Material m("Unlit/Color");
    m.EnableKeyword("_T_MAP");
    m.EnableKeyword("_T_MASK");
    Shader::EnableKeyword("_T_MAPS");
    const ShaderFeatures::Values v = Declared().Evaluate(m);
    EXPECT_EQ(v.bend, Vector3(1.0f, -14.0f, 0.25f));
    EXPECT_EQ(v.worldMap, map_);
    // The range packs width, length and start z into x, y and z, in that order.
    EXPECT_EQ(v.worldMapRange, Vector3(15.0f, 120.0f, -5.0f));
    EXPECT_EQ(v.groundMask, mask_);
    EXPECT_FLOAT_EQ(v.groundMaskTexel.y, 0.25f);
    EXPECT_FLOAT_EQ(v.groundMaskStartZ, 3.0f);

    const ShaderFeatures::Values none = ShaderFeatures{}.Evaluate(m);
    EXPECT_EQ(none.bend, Vector3()) << "a shader that declares nothing ignores every global";
    EXPECT_EQ(none.worldMap, nullptr);
    EXPECT_EQ(none.groundMask, nullptr);
}

// Each keyword a feature names must be on: the global one through Shader,
// the material one on the material.
TEST_F(ShaderFeaturesTest, KeywordsSwitchTheWorldMaps) {
    // The first three flags are what gets switched on, the last two what Evaluate should return.
    struct Case {
        const char* name;
        bool globalMaps, materialMap, materialMask;
        bool wantMap, wantMask;
    };
    const Case cases[] = {
        {"all on", true, true, true, true, true},
        {"global keyword off", false, true, true, false, true},
        {"material map keyword off", true, false, true, false, true},
        {"material mask keyword off", true, true, false, true, false},
        {"all off", false, false, false, false, false},
    };
    // Parsed once and evaluated for each case, since keywords are looked up at Evaluate and not
    // when the declaration is read.
    const ShaderFeatures features = Declared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Material m("Standard");
        if (c.materialMap) m.EnableKeyword("_T_MAP");
        if (c.materialMask) m.EnableKeyword("_T_MASK");
        // The global keyword outlives a loop turn, so it has to be switched off explicitly; the
        // material is new each time and starts with none.
        if (c.globalMaps)
            Shader::EnableKeyword("_T_MAPS");
        else
            Shader::DisableKeyword("_T_MAPS");
        const ShaderFeatures::Values v = features.Evaluate(m);
        EXPECT_EQ(v.worldMap != nullptr, c.wantMap);
        EXPECT_EQ(v.groundMask != nullptr, c.wantMask);
    }
    Material on("Standard");
    on.EnableKeyword("_T_MAP");
    Shader::EnableKeyword("_T_MAPS");
    // Both keywords are on here, so the missing texture alone accounts for the null map.
    Shader::SetGlobalTexture("_T_Map", nullptr);
    EXPECT_EQ(features.Evaluate(on).worldMap, nullptr) << "no texture set: nothing to lay over";
}

TEST_F(ShaderFeaturesTest, PassesSayHowPixelDrawingBlends) {
    const ShaderFeatures f = Declared();
    using P = ShaderFeatures::Pass;
    EXPECT_EQ(f.PassAt(0).blend, P::Blend::Premultiplied);
    // The first pass declares no tint, which means the material's own.
    EXPECT_EQ(f.PassAt(0).tint, P::Tint::Material);
    EXPECT_EQ(f.PassAt(1).blend, P::Blend::Replace);
    EXPECT_EQ(f.PassAt(1).tint, P::Tint::Clear);
    EXPECT_FALSE(f.PassAt(1).texture);
    EXPECT_EQ(f.PassAt(2).blend, P::Blend::Material) << "passes not listed draw by the material";
    // An index below zero is answered like one past the end, with the default pass.
    EXPECT_EQ(f.PassAt(-1).blend, P::Blend::Material);
}

TEST_F(ShaderFeaturesTest, MalformedDeclarationsAreLeftOut) {
    struct Case {
        const char* name;
        const char* json;
    };
    // Each entry is valid JSON of the wrong shape; text that does not parse is covered by the
    // broken asset further down.
    const Case cases[] = {
        {"not an object", R"([1, 2])"},
        {"bend not an object", R"({"bend": "_T_BendX"})"},
        {"bend name not a string", R"({"bend": {"x": 3}})"},
        {"map name not a string", R"({"worldMap": {"texture": ["_T_Map"]}})"},
        {"passes not a list", R"({"passes": {"blend": "replace"}})"},
        {"unknown blend", R"({"passes": [{"blend": "multiply"}]})"},
    };
    // The keywords are on and the fixture's globals are set, so an empty result comes from the
    // declaration and not from something being switched off.
    Material m("Standard");
    m.EnableKeyword("_T_MAP");
    Shader::EnableKeyword("_T_MAPS");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShaderFeatures f = ShaderFeatures::FromJson(Json::parse(c.json), c.name);
        const ShaderFeatures::Values v = f.Evaluate(m);
        EXPECT_EQ(v.bend, Vector3());
        EXPECT_EQ(v.worldMap, nullptr);
        EXPECT_EQ(f.PassAt(0).blend, ShaderFeatures::Pass::Blend::Material);
    }
}

// Shader assets live under "Shaders/"; a shader without one takes the
// default asset; a broken asset draws without features.
TEST_F(ShaderFeaturesTest, ShadersReadTheirAssetOrTheDefault) {
    // Asset roots are process-wide, so they are kept here and put back at the end. The checks in
    // between are EXPECTs, which carry on after a failure, so the restore is still reached.
    const auto saved = AssetPaths::Roots();
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("moto-shader-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Shaders/Test");
    // The unnamed stream closes at the end of the statement, so the file is fully written before
    // Load reads it.
    std::ofstream(root / "Shaders/Test/Own.shader.json") << R"({"bend": {"y": "_T_BendY"}})";
    std::ofstream(root / "Shaders/Test/Broken.shader.json") << R"({"bend": )";
    std::ofstream(root / "Shaders/Default.shader.json") << R"({"bend": {"x": "_T_BendX"}})";
    AssetPaths::SetRoots({root});
    EXPECT_EQ(ShaderFeatures::Load("Test/Own").Evaluate(Material()).bend, Vector3(0, -14.0f, 0));
    EXPECT_EQ(ShaderFeatures::Load("Test/Other").Evaluate(Material()).bend, Vector3(1.0f, 0, 0));
    // A broken asset does not fall back to the default: that would have given x = 1.
    EXPECT_EQ(ShaderFeatures::Load("Test/Broken").Evaluate(Material()).bend, Vector3());
    EXPECT_EQ(ShaderFeatures::Load("../Default").Evaluate(Material()).bend, Vector3(1.0f, 0, 0))
        << "names that leave the folder find no asset of their own";
    // Features hold the names of globals, not their values; the value is looked up in Evaluate.
    EXPECT_EQ(Shader::Find("Test/Own")->features().bend.y, "_T_BendY") << "found shaders carry their features";
    // With the default gone, the same name that gave x = 1 above gives no bend, so Load must look
    // at the files again.
    std::filesystem::remove(root / "Shaders/Default.shader.json");
    EXPECT_EQ(ShaderFeatures::Load("Test/Other").Evaluate(Material()).bend, Vector3());
    AssetPaths::SetRoots(saved);
    std::filesystem::remove_all(root);
}
