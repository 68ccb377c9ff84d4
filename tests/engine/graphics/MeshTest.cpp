/*
 * Checks the data side of rendering: built-in and JSON meshes, materials, shader globals and the
 * refusal of bad mesh files. Loading is tolerant in different ways: a bad mesh gives no object,
 * while a material with a bad value is still built with its default. Both log the name given by
 * the caller, and the tests look for that name. Shader globals are shared by the process, so their
 * test resets them before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "support/ReproducerFiles.h"

using namespace engine;

// Every primitive is closed (or flat) and its triangles face outward in the
// engine's winding: Cross(b - a, c - a) points away from the centre.
TEST(MeshPrimitiveTest, PrimitivesAreValidAndFaceOutward) {
    // The size is the full extent of the bounds, so flat shapes have a zero on one axis.
    struct Case {
        const char* name;
        Vector3 size;
    };
    const Case cases[] = {{"box", {1, 1, 1}},      {"sphere", {1, 1, 1}}, {"cylinder", {1, 2, 1}}, {"capsule", {1, 2, 1}},
                          {"cone", {1, 1, 1}},     {"plane", {10, 0, 10}}, {"quad", {1, 1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Mesh::PrimitiveByName(c.name);
        ASSERT_TRUE(m);
        EXPECT_TRUE(m->IsValid());
        EXPECT_EQ(m->normals.size(), m->vertices.size());
        EXPECT_EQ(m->uv.size(), m->vertices.size());
        const Vector3 size = m->bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f);
        EXPECT_NEAR(size.y, c.size.y, 1e-3f);
        EXPECT_NEAR(size.z, c.size.z, 1e-3f);
        // For closed shapes the origin is a point inside. A flat shape passes through the origin,
        // so the direction from there would lie in its surface and tell nothing. A point behind it
        // is used instead: below the plane, which must face up, and at +z of the quad, which must
        // face -z.
        const Vector3 outside = std::string(c.name) == "plane" ? Vector3(0, -1, 0)
                                : std::string(c.name) == "quad" ? Vector3(0, 0, 1)
                                                                : Vector3::zero();
        int inward = 0;
        for (size_t i = 0; i + 2 < m->triangles.size(); i += 3) {
            const Vector3 a = m->vertices[m->triangles[i]], b = m->vertices[m->triangles[i + 1]],
                          cc = m->vertices[m->triangles[i + 2]];
            const Vector3 n = Vector3::Cross(b - a, cc - a);
            // A triangle without area has no direction to test.
            if (n.sqrMagnitude() < 1e-12f) continue;  // the cone's apex
            // The vector from the inner point to the triangle's centre must not oppose the normal;
            // the small negative limit allows for rounding.
            if (Vector3::Dot(n, (a + b + cc) / 3.0f - outside) < -1e-6f) ++inward;
        }
        EXPECT_EQ(inward, 0);
    }
    // "Cube" is another name for the box.
    EXPECT_EQ(Mesh::PrimitiveByName("Cube"), Mesh::Primitive(PrimitiveType::Box));
    EXPECT_FALSE(Mesh::PrimitiveByName("teapot"));
}

TEST(MeshTest, JsonMeshesComputeNormalsAndRejectBadTriangles) {
    // No normals are given, so they come from the winding: (0,1,0) x (1,0,0) is (0,0,-1), hence z
    // is -1.
    auto m = Mesh::FromJson(Json::parse(R"({"vertices": [0,0,0, 0,1,0, 1,0,0], "triangles": [0,1,2]})"), "tri");
    ASSERT_TRUE(m);
    ASSERT_EQ(m->normals.size(), 3u);
    EXPECT_NEAR(m->normals[0].z, -1.0f, 1e-5f);

    LogCapture log;
    // Six numbers make two vertices, so index 2 is one past the last.
    EXPECT_FALSE(Mesh::FromJson(Json::parse(R"({"vertices": [0,0,0, 0,1,0], "triangles": [0,1,2]})"), "past-end"));
    EXPECT_FALSE(Mesh::FromJson(Json::parse(R"({"vertices": [0,0,"x"]})"), "not-numbers"));
    // A missing file is also reported by name and returns nothing.
    EXPECT_FALSE(Mesh::Load("Models/no-such-model"));
    EXPECT_TRUE(log.Contains("past-end"));
    EXPECT_TRUE(log.Contains("not-numbers"));
    EXPECT_TRUE(log.Contains("no-such-model"));
}

// The check asks only that the version grows, not by how much. Bounds must follow the new vertices
// too.
TEST(MeshTest, EditsBumpTheVersionTheRendererUploadsBy) {
    Mesh m;
    const uint64_t v0 = m.version();
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    m.SetTriangles({0, 2, 1});
    EXPECT_GT(m.version(), v0);
    EXPECT_NEAR(m.bounds().size().x, 1.0f, 1e-6f);
}

TEST(MaterialTest, NamedPropertiesAndCopiesAreIndependent) {
    Material m("Unlit/Color");
    m.SetColor("_Color", Color::red());
    // Well-known property names write to the material's own fields: the first two numbers become
    // the texture scale and the last two its offset.
    m.SetVector("_MainTex_ST", {2, 3, 0.5f, 0.25f});
    m.SetFloat("_Glossiness", 0.7f);
    m.EnableKeyword("_FOG");
    EXPECT_EQ(m.color, Color::red());
    EXPECT_EQ(m.mainTextureScale, Vector2(2, 3));
    EXPECT_EQ(m.mainTextureOffset, Vector2(0.5f, 0.25f));
    EXPECT_TRUE(m.HasProperty("_Glossiness"));
    EXPECT_FALSE(m.HasProperty("_Missing"));

    // Properties and keywords must be copied by value, or the changes to the copy would reach the
    // original.
    Material copy(m);
    copy.SetFloat("_Glossiness", 0.1f);
    copy.DisableKeyword("_FOG");
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.7f);
    EXPECT_TRUE(m.IsKeywordEnabled("_FOG"));
}

// An explicit setting beats what is derived. Queue 3100 alone makes a Standard material
// transparent, yet SetTransparent(false) then wins and leaves the queue at 3100.
TEST(MaterialTest, TransparencyAndQueueFollowTheShaderUnlessSet) {
    EXPECT_FALSE(Material("Standard").transparent());
    EXPECT_TRUE(Material("Unlit/Transparent").transparent());
    EXPECT_TRUE(Material("Particles/Additive").additive());
    Material m("Standard");
    EXPECT_EQ(m.renderQueue(), 2000);
    m.SetRenderQueue(3100);
    EXPECT_TRUE(m.transparent());
    m.SetTransparent(false);
    EXPECT_FALSE(m.transparent());
    EXPECT_EQ(m.renderQueue(), 3100);
}

TEST(MaterialTest, JsonFieldsAndBadValues) {
    // The colour is read as RRGGBBAA, so FF gives green 1 and 80 gives alpha 128 / 255, about 0.5.
    auto m = Material::FromJson(Json::parse(R"({"shader": "Unlit/Texture", "color": "#00FF0080", "scale": [4, 1],
        "floats": {"_Cutoff": 0.3}, "keywords": ["_ALPHATEST_ON"], "queue": 2450})"),
                                "road");
    EXPECT_EQ(m->shader->name, "Unlit/Texture");
    EXPECT_NEAR(m->color.g, 1.0f, 1e-6f);
    EXPECT_NEAR(m->color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(m->mainTextureScale, Vector2(4, 1));
    EXPECT_FLOAT_EQ(m->GetFloat("_Cutoff"), 0.3f);
    EXPECT_TRUE(m->IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_EQ(m->renderQueue(), 2450);
    LogCapture log;
    // A colour that cannot be read does not discard the material: it stays white, and the log
    // names it.
    auto bad = Material::FromJson(Json::parse(R"({"color": "red"})"), "bad-colour");
    EXPECT_EQ(bad->color, Color::white());
    EXPECT_TRUE(log.Contains("bad-colour"));
}

// A renderer's "material" field: an inline object builds a material, a
// missing path logs and clears it, anything else keeps the one it had.
TEST(MaterialTest, RendererFieldIsAPathOrAnObject) {
    std::shared_ptr<Material> material;
    Material::ReadField(Json::parse(R"({"shader": "Unlit/Color"})"), "skid", material);
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shader->name, "Unlit/Color");
    // An inline material has no file of its own, so it takes the name passed in by the owner.
    EXPECT_EQ(material->path, "skid");

    // The second pointer allows a check that the very same material is still held, not an equal
    // new one.
    const auto kept = material;
    Material::ReadField(Json::parse("42"), "skid", material);
    EXPECT_EQ(material, kept);

    LogCapture log;
    Material::ReadField(Json::parse(R"("Materials/no-such-material")"), "skid", material);
    EXPECT_FALSE(material);
    EXPECT_TRUE(log.Contains("Materials/no-such-material"));
}

TEST(ShaderGlobalsTest, GlobalsAndKeywordsAreReadBack) {
    Shader::ResetGlobals();
    Shader::SetGlobalFloat("_Global_WorldCurved_Y", -14.0f);
    // Setting by id and reading by name must reach the same value.
    Shader::SetGlobalFloat(Shader::PropertyToID("_Global_WorldCurved_X"), 0.25f);
    Shader::SetGlobalVector("_Global_Stamp_TexelSize", {1 / 15.0f, 1 / 120.0f, 1 / 256.0f, 1 / 2048.0f});
    Shader::EnableKeyword("_CURVED_SHADOW");
    Shader::DisableKeyword("_CURVED_SHADOW");
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Global_WorldCurved_Y"), -14.0f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Global_WorldCurved_X"), 0.25f);
    // A global that was not set reads as zero.
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Global_WorldCurved_Z"), 0.0f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalVector("_Global_Stamp_TexelSize").w, 1 / 2048.0f);
    EXPECT_FALSE(Shader::IsKeywordEnabled("_CURVED_SHADOW"));
    EXPECT_EQ(Shader::PropertyToID("_Global_WorldCurved_X"), Shader::PropertyToID("_Global_WorldCurved_X"));
    auto tex = std::make_shared<Asset>();
    Shader::SetGlobalTexture("_Global_Stamp_Texture", tex);
    EXPECT_EQ(Shader::GetGlobalTexture("_Global_Stamp_Texture"), tex);
    // Setting null clears the texture.
    Shader::SetGlobalTexture("_Global_Stamp_Texture", nullptr);
    EXPECT_FALSE(Shader::GetGlobalTexture("_Global_Stamp_Texture"));
    Shader::ResetGlobals();
}

// Mesh files whose numbers do not fit the types they become (a triangle index
// past int, a coordinate past float) are refused with one error, not
// converted with undefined results.
class BadMeshFile : public ::testing::TestWithParam<std::filesystem::path> {};

// The text must parse as JSON first, so the refusal tested is the mesh reader's own. The count of
// one also rules out a separate message for each bad number.
TEST_P(BadMeshFile, IsRefusedWithOneError) {
    LogCapture log;
    const auto doc = Json::parse(moto_test::ReadFileBytes(GetParam()));
    EXPECT_FALSE(Mesh::FromJson(doc, GetParam().filename().string()));
    EXPECT_EQ(log.Count("Mesh " + GetParam().filename().string()), 1) << log.All();
}

// Each path listed from the folder becomes its own test, so a failure points to one file.
INSTANTIATE_TEST_SUITE_P(Reproducers, BadMeshFile,
                         ::testing::ValuesIn(moto_test::ReproducerFiles("tests/engine/graphics/data/bad-mesh")),
                         moto_test::ReproducerName);
