/*
 * Tests helpers that read packaged text files, attach game objects to a parent and recolour
 * renderers, either at once or over game time. The fixture's Renderer method builds the coloured
 * bodies for the colour test. That test is one timeline: each check relies on the colours and the
 * elapsed time left by the steps before it.
 */
#include <fstream>

#include "engine/core/AssetPaths.h"
#include "engine/graphics/Material.h"
#include "framework/MaterialTool.h"
#include "framework/OrukUtils.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace {

using engine::Color;

class Utilities : public FrameworkFixture {
protected:
    // Every renderer gets a material of its own, so two renderers can start with different
    // colours.
    engine::MeshRenderer* Renderer(const Color& color) {
        auto* r = engine::GameObject::Create("body")->AddComponent<engine::MeshRenderer>();
        auto m = std::make_shared<engine::Material>("Standard");
        m->color = color;
        r->SetSharedMaterial(m);
        return r;
    }
};

TEST_F(Utilities, StreamingAssetsGiveTextOrNone) {
    // The asset roots are shared by the whole process, so they are saved here and put back at the
    // end. Otherwise later tests would look for assets in this test's directory.
    const auto saved = engine::AssetPaths::Roots();
    engine::AssetPaths::SetRoots({dir_});
    std::filesystem::create_directories(dir_ / "StreamingAssets" / "Channel");
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read. The next line uses the same trick to leave a file of zero bytes.
    std::ofstream(dir_ / "StreamingAssets" / "Channel" / "products.json") << R"({"items": []})";
    std::ofstream(dir_ / "StreamingAssets" / "empty.json");
    EXPECT_EQ(OrukUtils::ReadStreamingAssets("Channel/products.json"), std::optional<std::string>(R"({"items": []})"));
    EXPECT_EQ(OrukUtils::ReadStreamingAssets("empty.json"), std::nullopt);
    EXPECT_EQ(OrukUtils::ReadStreamingAssets("missing.json"), std::nullopt);
    // A path that climbs out of StreamingAssets gives none, just like a missing or empty file.
    EXPECT_EQ(OrukUtils::ReadStreamingAssets("../prefs.sqlite"), std::nullopt);
    engine::AssetPaths::SetRoots(saved);
}

TEST_F(Utilities, InstantiateAndAttach) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    // The parent stands away from the origin and the child is scaled by 3, so the checks can tell
    // a reset from untouched values. Keeping the child's world position would give a local x of
    // -10 instead of 0.
    parent->transform()->SetPosition(engine::Vector3(10, 0, 0));
    engine::GameObject* child = engine::GameObject::Create("child");
    child->transform()->SetLocalScale(engine::Vector3(3, 3, 3));
    OrukUtils::AddChild(child, parent->transform());
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    EXPECT_EQ(child->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(child->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(OrukUtils::Instantiate("Nowhere/Nothing"), nullptr);
}

TEST_F(Utilities, HitFlashSetsAtOnceAndFadesBackOnGameTime) {
    const MaterialTool::Renderers renderers = {Renderer(Color(0.2f, 0.4f, 0.6f, 1)), Renderer(Color(1, 1, 1, 1))};
    const MaterialTool::Colors original = MaterialTool::GetRenderersColors(renderers);
    // The outer index is the renderer and the inner one its material. The sizes are asserted
    // because the lines below index straight into both levels.
    ASSERT_EQ(original.size(), 2u);
    ASSERT_EQ(original[0].size(), 1u);
    EXPECT_EQ(original[0][0], Color(0.2f, 0.4f, 0.6f, 1));

    MaterialTool::ChangeToOneColor(renderers, Color(1, 0, 0, 1));
    EXPECT_EQ(MaterialTool::GetRenderersColors(renderers)[1][0], Color(1, 0, 0, 1));

    auto* owner = engine::GameObject::Create("boss")->AddComponent<engine::MonoBehaviour>();
    MaterialTool::ChangeColorAsync(owner, renderers, original, 1.0f);
    engine_->RunSeconds(0.5f);
    // Green started at 0 when everything turned red and moves to 1 in one second, so half a second
    // gives 0.5.
    EXPECT_NEAR(MaterialTool::GetRenderersColors(renderers)[1][0].g, 0.5f, 0.05f);
    // A second fade stops the first and starts from the colours reached.
    MaterialTool::ChangeColorAsync(owner, renderers, {{Color(0, 0, 0, 1)}, {Color(0, 0, 0, 1)}}, 1.0f);
    engine_->RunSeconds(0.5f);
    // The second fade runs from about 0.5 down to 0, so its middle is 0.25. Starting again from
    // the original 1 would give 0.5 here.
    EXPECT_NEAR(MaterialTool::GetRenderersColors(renderers)[1][0].g, 0.25f, 0.05f);
    // Brings the second fade to 1.1 seconds, past its end, where the colour has to equal the
    // target exactly.
    engine_->RunSeconds(0.6f);
    EXPECT_EQ(MaterialTool::GetRenderersColors(renderers)[1][0], Color(0, 0, 0, 1));
}

}  // namespace
