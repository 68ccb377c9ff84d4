/*
 * Loads test models through the importer, the prefab library, the clip loader and addressable
 * keys, then checks the node trees, skins, materials and clips that come out. Tests on stored
 * assets instantiate the prefab and inspect the live copy, while format tests hand bytes straight
 * to GltfImporter::Parse. The fixture gives each test its own engine and drops it at the end.
 * Where a load is meant to fail, a LogCapture is set up before the call, because the test counts
 * the messages logged during it.
 */
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "ModelTestUtil.h"
#include "engine/animation/Animator.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/model/GltfFrame.h"
#include "engine/model/GltfImporter.h"
#include "engine/scene/Addressables.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Resources.h"

using namespace engine;
using namespace model_test;

namespace {

// A view, not a copy: the string must outlive the span. Passing kTriangleGltf builds a temporary
// string that lives until the end of the full expression, long enough for a Parse call written
// around it.
std::span<const uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// A missing or unreadable file gives an empty vector, and EXPECT does not stop the caller, so
// callers have to cope with empty bytes.
std::vector<uint8_t> FigureBytes() {
    auto file = AssetPaths::Resolve("Models/Test/Figure.glb");
    EXPECT_TRUE(file.has_value());
    return file ? Files::ReadBytes(*file).value_or(std::vector<uint8_t>{}) : std::vector<uint8_t>{};
}

using ModelLoad = ModelFixture;

TEST_F(ModelLoad, FigureKeepsItsNodeTreeBonesAndMaterials) {
    Ref<GameObject> prefab = PrefabLibrary::Load("Models/Test/Figure");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(prefab->name, "Figure");
    GameObject* go = Instantiate(prefab.get());
    Transform* hips = Find(go, "Hips");
    ASSERT_NE(hips, nullptr);
    // Two levels bear the name Figure: the prefab root, named after the file, and the model's own
    // top node below it. Hips hangs from the inner one, which is why the paths below start with
    // "Figure/" although they are searched from the root.
    EXPECT_EQ(hips->parent()->gameObject()->name, "Figure");
    ASSERT_NE(go->transform()->Find("Figure/Hips/Spine/UpperArm.R/LowerArm.R/Hand.R"), nullptr);
    ASSERT_NE(go->transform()->Find("Figure/Hips/UpperLeg.L/LowerLeg.L"), nullptr);

    auto* skin = go->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->gameObject()->name, "Body");
    // Bones and bind poses are matched by index, so the two counts have to agree.
    ASSERT_EQ(skin->bones.size(), 13u);
    ASSERT_EQ(skin->sharedMesh->bindposes.size(), 13u);
    EXPECT_EQ(skin->rootBone->gameObject()->name, "Hips");
    for (const auto& b : skin->bones) {
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->IsChildOf(go->transform()));  // the copy's bones, not the asset's
    }
    EXPECT_EQ(skin->sharedMesh->boneWeights.size(), skin->sharedMesh->vertices.size());
    ASSERT_EQ(skin->sharedMesh->subMeshCount(), 5);
    ASSERT_EQ(skin->sharedMaterials.size(), 5u);
    // Sub-mesh i is drawn with material i, so the order matters as much as the names. Other tests
    // rely on it when they take sub-mesh 3 as the left hand and 4 as the right.
    std::vector<std::string> names;
    for (const auto& m : skin->sharedMaterials) names.push_back(m->name);
    EXPECT_EQ(names, (std::vector<std::string>{"skin", "shirt", "trousers", "left", "right"}));
    EXPECT_NEAR(skin->sharedMaterials[4]->color.r, 0.90f, 0.01f);
    EXPECT_NEAR(skin->sharedMaterials[4]->color.g, 0.15f, 0.01f);
    EXPECT_TRUE(skin->sharedMesh->IsValid());
}

TEST_F(ModelLoad, TheFiguresRightSideIsAtPlusXAndItLooksAlongPlusZ) {
    GameObject* go = Instantiate(PrefabLibrary::Load("Models/Test/Figure").get());
    // glTF figures face +z with their right side towards -x; mirroring x on import is what brings
    // the right hand to +x.
    EXPECT_GT(Find(go, "Hand.R")->position().x, 0.7f);
    EXPECT_LT(Find(go, "Hand.L")->position().x, -0.7f);
    EXPECT_NEAR(Find(go, "Head")->position().y, 1.6f, 1e-3f);
    // The red (right) hand's vertices are on +x; the nose is in front, at +z.
    auto* skin = go->GetComponentInChildren<SkinnedMeshRenderer>();
    const Mesh& mesh = *skin->sharedMesh;
    const auto posed = skin->PosedVertices();
    // Indices follow the material order: 3 is "left", 4 is "right".
    const Mesh::SubMesh right = mesh.GetSubMesh(4), left = mesh.GetSubMesh(3);
    // A sub-mesh is a range of entries in triangles, and each entry is a vertex number, hence the
    // double lookup. Vertices shared by several triangles are simply checked again.
    for (int i = right.indexStart; i < right.indexStart + right.indexCount; ++i)
        EXPECT_GT(posed[static_cast<size_t>(mesh.triangles[static_cast<size_t>(i)])].x, 0.75f);
    for (int i = left.indexStart; i < left.indexStart + left.indexCount; ++i)
        EXPECT_LT(posed[static_cast<size_t>(mesh.triangles[static_cast<size_t>(i)])].x, -0.75f);
    // Takes the largest z among vertices in the band between y 1.7 and 1.8, above the head joint
    // at 1.6. Starting at -1 makes an empty band fail the check against 0.16.
    float frontmost = -1.0f;
    for (const Vector3& v : posed)
        if (v.y > 1.7f && v.y < 1.8f) frontmost = std::max(frontmost, v.z);
    EXPECT_NEAR(frontmost, 0.16f, 0.01f);
}

TEST_F(ModelLoad, FrameConversionMirrorsXOnly) {
    EXPECT_EQ(GltfFrame::Point(1, 2, 3), Vector3(-1, 2, 3));
    // A quarter turn about glTF's +y (which takes +z to +x there) takes +z to -x here.
    const double s = std::sqrt(0.5);
    // Mirroring x keeps a quaternion's x and w and negates y and z, so (0, s, 0, s) acts as (0,
    // -s, 0, s): a turn of -90 degrees about y.
    const Quaternion q = GltfFrame::Rotation(0, s, 0, s);
    const Vector3 v = q * Vector3(0, 0, 1);
    EXPECT_NEAR(v.x, -1.0f, 1e-5f);
    EXPECT_NEAR(v.z, 0.0f, 1e-5f);
    // Matrices agree with the point mapping.
    const double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
    // The matrix is column-major, so its translation (5, 6, 7) sits in elements 12 to 14. The
    // point (-1, 0, 0) here is (1, 0, 0) in glTF; moved it is (6, 6, 7), and mirrored back (-6, 6,
    // 7).
    EXPECT_EQ(GltfFrame::Matrix(m).MultiplyPoint3x4(Vector3(-1, 0, 0)), Vector3(-6, 6, 7));
}

TEST_F(ModelLoad, TextGltfWithEmbeddedBufferLoadsItsMaterial) {
    auto model = GltfImporter::Parse(Bytes(kTriangleGltf), "tri.gltf");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->meshes.size(), 1u);
    const Mesh& mesh = *model->meshes[0].mesh;
    ASSERT_EQ(mesh.vertices.size(), 3u);
    // Vertices and node positions are both mirrored: the corner (2, 0, 0) becomes (-2, 0, 0) and
    // the node's translation of 3 becomes -3.
    EXPECT_EQ(mesh.vertices[2], Vector3(-2, 0, 0));
    EXPECT_EQ(model->nodes[0].position, Vector3(-3, 0, 0));
    const auto& mat = model->meshes[0].materials[0];
    // The file's "BLEND" alpha mode has to arrive as a transparent material, and its doubleSided
    // flag as _Cull 0, which draws both faces.
    EXPECT_TRUE(mat->transparent());
    EXPECT_EQ(mat->GetFloat("_Cull"), 0.0f);
    EXPECT_EQ(mat->color, Color(1, 0, 0, 1));
    GameObject* go = GameObject::CreateAsset("x", nullptr);
    (void)go;
    GameObject* built = model->BuildPrefab("tri");
    // The argument of BuildPrefab names the root, and the file's nodes hang below it. This mesh
    // has no skin, so its node carries a plain MeshRenderer.
    ASSERT_NE(built->transform()->Find("Tri"), nullptr);
    EXPECT_NE(built->transform()->Find("Tri")->GetComponent<MeshRenderer>(), nullptr);
}

TEST_F(ModelLoad, SpinnerPropIsRigidAndItsClipTurnsTheGem) {
    GameObject* go = Instantiate(PrefabLibrary::Load("Models/Test/Spinner").get());
    Transform* gem = Find(go, "Gem");
    ASSERT_NE(gem, nullptr);
    EXPECT_NE(gem->GetComponent<MeshFilter>(), nullptr);
    EXPECT_EQ(go->GetComponentInChildren<SkinnedMeshRenderer>(), nullptr);
    // The part after '#' picks one clip by name out of the model file.
    auto clip = AnimationClip::Load("Models/Test/Spinner#spin");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length, 1.0f, 1e-3f);
    // The clip makes one full turn in its one second, so a quarter of a second in, the gem stands
    // at 90 degrees.
    clip->SampleAnimation(go, 0.25f);
    EXPECT_NEAR(Quaternion::Angle(gem->localRotation(), Quaternion::identity()), 90.0f, 0.5f);
    // A 90 degree turn about y has a y component of sin 45 = 0.707. The sign depends on the
    // direction of the turn, which is not tested here, hence fabs.
    EXPECT_NEAR(std::fabs(gem->localRotation().y), std::sqrt(0.5f), 1e-3f);  // about the vertical
    EXPECT_NEAR(gem->localPosition().y, 0.75f, 1e-4f);  // Blender's z up is our y
}

TEST_F(ModelLoad, FigureClipsAreNamedAndTimed) {
    auto idle = AnimationClip::Load("Models/Test/Figure#idle");
    auto wave = AnimationClip::Load("Models/Test/Figure#wave");
    ASSERT_TRUE(idle && wave);
    EXPECT_NEAR(wave->length, 1.0f, 1e-3f);
    ASSERT_EQ(wave->channels.size(), 2u);
    // rfind with position 0 tests for a prefix, so the channel may drive the upper arm or a bone
    // below it.
    EXPECT_EQ(wave->channels[0].path.rfind("Figure/Hips/Spine/UpperArm.R", 0), 0u);
    LogCapture log;
    // An unknown clip name gives null and exactly one message naming the key, even though the
    // model itself loads.
    EXPECT_FALSE(AnimationClip::Load("Models/Test/Figure#dance"));
    EXPECT_EQ(log.Count("Figure#dance"), 1);
}

TEST_F(ModelLoad, JsonPrefabWrapsAModelAndAddsComponents) {
    const Json doc = Json::parse(R"({"prefab": "Models/Test/Figure", "name": "Walker",
        "components": [{"type": "Animator", "speed": 2}],
        "overrides": [{"path": "Figure/Hips", "active": false}]})");
    // The document's name replaces that of the root alone. The override path still begins with
    // "Figure" because it starts below the root, at the model's own top node.
    GameObject* go = PrefabReader::BuildLive(doc, nullptr, "test");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name, "Walker");
    ASSERT_NE(go->GetComponent<Animator>(), nullptr);
    EXPECT_EQ(go->GetComponent<Animator>()->speed, 2.0f);
    EXPECT_FALSE(go->transform()->Find("Figure/Hips")->gameObject()->activeSelf());
    EXPECT_NE(go->GetComponentInChildren<SkinnedMeshRenderer>(true), nullptr);
}

TEST_F(ModelLoad, ModelsAndMaterialsLoadByAddressableKey) {
    auto prefab = Addressables::LoadPrefabAsync("Assets/Game/Resources_moved/Models/Test/Spinner.glb");
    auto material = Addressables::LoadAssetAsync<Material>("Assets/Game/Resources_moved/Models/Test/Gold.mat");
    // Both requests finish asynchronously while frames run, so the engine has to be stepped before
    // isDone can be checked.
    engine->RunFrames(3);
    ASSERT_TRUE(prefab->isDone());
    EXPECT_TRUE(prefab->result);
    ASSERT_TRUE(material->isDone());
    ASSERT_TRUE(material->result);
    EXPECT_NEAR(material->result->color.g, 0.78f, 0.01f);
    // The short Resources path, without folder prefix or extension, must lead to the same material
    // as the full addressable key.
    EXPECT_EQ(Resources::Load<Material>("Models/Test/Gold"), material->result);
}

// One refused input. The name becomes part of the test's name, so it must be unique and hold no
// spaces; message is a piece of text the logged error must contain. A std::string holds the bytes
// so that text and binary cases fit one table.
struct BadFile {
    const char* name;
    std::string bytes;
    const char* message;
};

// The first 700 bytes still include the 12-byte binary header, so the data is recognised as binary
// glTF and then fails on its length. The min keeps the end iterator in range for a shorter file.
std::string Truncated() {
    auto b = FigureBytes();
    return std::string(b.begin(), b.begin() + static_cast<long>(std::min<size_t>(b.size(), 700)));
}

// Changes the first match only. If from does not occur, find gives npos and replace throws
// std::out_of_range, so a pattern must be kept in step with the text of kTriangleGltf.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
    s.replace(s.find(from), from.size(), to);
    return s;
}

// ModelFixture is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class ModelBadFile : public ModelFixture, public ::testing::WithParamInterface<BadFile> {};

TEST_P(ModelBadFile, GivesOneClearErrorAndNoModel) {
    LogCapture log;
    EXPECT_FALSE(GltfImporter::Parse(Bytes(GetParam().bytes), "bad.gltf"));
    // Parse tags its messages with the name passed to it, so this count proves that a file fails
    // with one error and not a chain of them.
    EXPECT_EQ(log.Count("Model bad.gltf"), 1) << log.All();
    EXPECT_TRUE(log.Contains(GetParam().message)) << log.All();
}

// Most text cases make one small change to the valid triangle file. A count of 300 needs 300 x 12
// = 3600 bytes from a 36-byte buffer. The index cases add an accessor that reads the position
// bytes again as indices: as unsigned ints the first is the bit pattern of 1.0f, 1065353216, far
// past three vertices. NodeLoop makes A and B each other's child. Oversized is a single byte over
// the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelBadFile,
    ::testing::Values(BadFile{"Empty", "", "truncated"}, BadFile{"TruncatedBinary", Truncated(), "not a valid binary glTF"},
                      BadFile{"NotJson", "{ this is not", "not a valid glTF"},
                      BadFile{"AccessorPastItsBuffer", Replace(kTriangleGltf, "\"count\": 3", "\"count\": 300"), "accessor"},
                      BadFile{"IndexPastVertices",
                              Replace(Replace(kTriangleGltf, "{\"POSITION\": 0}, \"material\": 0",
                                              "{\"POSITION\": 0}, \"indices\": 1, \"material\": 0"),
                                      "\"type\": \"VEC3\"}]",
                                      "\"type\": \"VEC3\"}, {\"bufferView\": 0, \"componentType\": 5125, \"count\": 3, "
                                      "\"type\": \"SCALAR\"}]"),
                              "points past"},
                      BadFile{"NegativeIndex",  // signed bytes: the third byte of the buffer reads -128
                              Replace(Replace(kTriangleGltf, "{\"POSITION\": 0}, \"material\": 0",
                                              "{\"POSITION\": 0}, \"indices\": 1, \"material\": 0"),
                                      "\"type\": \"VEC3\"}]",
                                      "\"type\": \"VEC3\"}, {\"bufferView\": 0, \"componentType\": 5120, \"count\": 3, "
                                      "\"type\": \"SCALAR\"}]"),
                              "out of range"},
                      BadFile{"NodeLoop", Replace(kTriangleGltf, "\"nodes\": [{\"name\": \"Tri\", \"mesh\": 0, \"translation\": [3, 0, 0]}]",
                                                  "\"nodes\": [{\"name\": \"A\", \"children\": [1]}, {\"name\": \"B\", \"children\": [0]}]"),
                              "loop"},
                      BadFile{"Oversized", std::string(GltfImporter::kMaxFileBytes + 1, ' '), "too large"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModelLoad, MissingModelPrefabIsOneError) {
    LogCapture log;
    EXPECT_FALSE(PrefabLibrary::Load("Models/Test/Nothing"));
    EXPECT_EQ(log.Count("Models/Test/Nothing"), 1);
}

// Random damage to a real file: the loader must refuse or accept it, never
// crash (MOTO_FUZZ_ITERATIONS runs it longer under the sanitizers).
TEST_F(ModelLoad, DamagedFilesNeverCrashTheLoader) {
    // Kept untouched, so each round damages a fresh copy and damage does not add up between
    // rounds.
    const std::vector<uint8_t> original = FigureBytes();
    ASSERT_FALSE(original.empty());
    const char* env = std::getenv("MOTO_FUZZ_ITERATIONS");
    const int iterations = env ? std::atoi(env) : 300;
    // A fixed seed repeats the same damage on every run, so a failure can be reproduced. The
    // generator relies on unsigned arithmetic wrapping modulo 2^32.
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    // A refused file logs an error, so logging is muted during the loop.
    Debug::SetQuiet(true);
    for (int i = 0; i < iterations; ++i) {
        std::vector<uint8_t> bytes = original;
        const int edits = 1 + static_cast<int>(next() % 8);
        for (int e = 0; e < edits; ++e) {
            // The size is read again for each edit because an earlier one may have shortened the
            // file.
            const size_t at = next() % bytes.size();
            switch (next() % 3) {
                case 0: bytes[at] = static_cast<uint8_t>(next()); break;
                // Cutting to at + 1 leaves at least one byte, so the modulo above never divides by
                // zero.
                case 1: bytes.resize(at + 1); break;
                default: bytes[at] ^= static_cast<uint8_t>(1u << (next() % 8)); break;
            }
        }
        auto model = GltfImporter::Parse(bytes, "fuzz.glb");
        // Some damage leaves a readable file. The model must then also build, and its objects are
        // destroyed at once so they do not pile up over the rounds.
        if (model) {
            GameObject* go = model->BuildPrefab("fuzz");
            ASSERT_NE(go, nullptr);
            engine->DestroyNow(go);
        }
    }
    Debug::SetQuiet(false);
}

}  // namespace

namespace {

TEST_F(ModelFixture, SkinFollowsItsBonesAndItsBoundsFollowThePose) {
    GameObject* go = Instantiate(PrefabLibrary::Load("Models/Test/Figure").get());
    auto* skin = go->GetComponentInChildren<SkinnedMeshRenderer>();
    Transform* lower = go->transform()->Find("Figure/Hips/Spine/UpperArm.R/LowerArm.R");
    Transform* hand = lower->Find("Hand.R");
    const Bounds before = skin->bounds();
    EXPECT_NEAR(before.max().x, 0.92f, 0.01f);
    EXPECT_NEAR(before.max().y, 1.9f, 0.02f);
    // The elbow straight up: the hand's vertices turn with the forearm about the elbow.
    const Vector3 elbow = lower->position();
    // Elbow and resting vertices have to be read before the bone turns, since both serve as the
    // reference for the bent pose.
    const std::vector<Vector3> rest = skin->PosedVertices();
    // Multiplying on the left turns the bone about the world's z axis, whatever its own
    // orientation. The right arm points along +x, and +90 degrees about z takes +x to +y.
    lower->SetRotation(Quaternion::AngleAxis(90, Vector3::forward()) * lower->rotation());
    const std::vector<Vector3> bent = skin->PosedVertices();
    const Quaternion turn = Quaternion::AngleAxis(90, Vector3::forward());
    const Mesh& mesh = *skin->sharedMesh;
    const Mesh::SubMesh red = mesh.GetSubMesh(4);
    for (int i = red.indexStart; i < red.indexStart + red.indexCount; ++i) {
        const size_t v = static_cast<size_t>(mesh.triangles[static_cast<size_t>(i)]);
        // A vertex 0.3 out from the elbow along +x should end 0.3 above it. This holds for
        // vertices that move rigidly with the forearm, as the hand's do.
        const Vector3 expected = elbow + turn * (rest[v] - elbow);
        EXPECT_LT(Vector3::Distance(bent[v], expected), 1e-4f);
    }
    EXPECT_GT(hand->position().y, 1.8f);
    // The resting bounds end at about 1.9, so bounds kept from before the turn would fail here.
    EXPECT_GT(skin->bounds().max().y, 1.95f);  // the raised hand is inside the bounds
    Mesh baked;
    skin->BakeMesh(baked);
    EXPECT_EQ(baked.vertexCount(), mesh.vertexCount());
}

}  // namespace
