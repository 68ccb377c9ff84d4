/*
 * Converts a parsed glTF model into engine assets: nodes, meshes with materials, skins and
 * animation clips. LoadFile reads the bytes and passes them to Parse, which runs the import stages
 * in a fixed order over one shared output, since skins write into the finished meshes and clips
 * look up paths in the finished node tree. Structural faults found by the stages throw, and Parse
 * turns that into a logged message and a null result. An unreadable image or a non-triangle
 * primitive only logs a warning and is left out.
 */
#include "engine/model/GltfImporter.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/model/GltfAccessor.h"
#include "engine/model/GltfFrame.h"
#include "engine/model/GltfSource.h"
#include "engine/ui/Texture2D.h"

namespace engine {
namespace {

using tinygltf::Model;

// Holds references to the parsed model and the output asset, so both must outlive it. Nodes,
// meshes and skins keep their source positions in the output, which lets links between them be
// copied as plain numbers.
struct Importer {
    const Model& gltf;
    GltfAccessor acc;
    ModelAsset& out;

    void Nodes() {
        if (gltf.nodes.size() > GltfImporter::kMaxNodes) acc.Fail("too many nodes");
        out.nodes.resize(gltf.nodes.size());
        for (size_t i = 0; i < gltf.nodes.size(); ++i) {
            const tinygltf::Node& n = gltf.nodes[i];
            ModelAsset::Node& node = out.nodes[i];
            node.name = n.name.empty() ? "Node" + std::to_string(i) : n.name;
            // A full matrix wins over separate translation, rotation and scale. GltfFrame::Matrix
            // has already mirrored x, so the last column is the position without another sign
            // change.
            if (n.matrix.size() == 16) {
                const Matrix4x4 m = GltfFrame::Matrix(n.matrix.data());
                node.position = Vector3(m(0, 3), m(1, 3), m(2, 3));
                node.rotation = m.rotation();
                node.scale = m.lossyScale();
            } else {
                if (n.translation.size() == 3) node.position = GltfFrame::Point(n.translation[0], n.translation[1], n.translation[2]);
                if (n.rotation.size() == 4)
                    node.rotation = GltfFrame::Rotation(n.rotation[0], n.rotation[1], n.rotation[2], n.rotation[3]).normalized();
                if (n.scale.size() == 3) node.scale = GltfFrame::Scale(n.scale[0], n.scale[1], n.scale[2]);
            }
            node.mesh = n.mesh >= 0 && n.mesh < static_cast<int>(gltf.meshes.size()) ? n.mesh : -1;
            node.skin = n.skin >= 0 && n.skin < static_cast<int>(gltf.skins.size()) ? n.skin : -1;
            for (int c : n.children) {
                if (c < 0 || c >= static_cast<int>(gltf.nodes.size()) || c == static_cast<int>(i))
                    acc.Fail("node " + std::to_string(i) + " has a bad child");
                node.children.push_back(c);
            }
        }
        // Every node has at most one parent and the tree has no loops.
        for (size_t i = 0; i < out.nodes.size(); ++i)
            for (int c : out.nodes[i].children) {
                // A parent of 0 or more was set by an earlier link, so a child listed twice by one
                // node fails here too.
                if (out.nodes[static_cast<size_t>(c)].parent >= 0) acc.Fail("node " + std::to_string(c) + " has two parents");
                out.nodes[static_cast<size_t>(c)].parent = static_cast<int>(i);
            }
        for (size_t i = 0; i < out.nodes.size(); ++i) {
            // A chain without loops cannot take more steps than there are nodes, so exceeding that
            // count proves a cycle. With 3 nodes, the fourth step fails.
            size_t steps = 0;
            for (int p = out.nodes[i].parent; p >= 0; p = out.nodes[static_cast<size_t>(p)].parent)
                if (++steps > out.nodes.size()) acc.Fail("the node tree has a loop");
        }
        const int scene = gltf.defaultScene >= 0 && gltf.defaultScene < static_cast<int>(gltf.scenes.size()) ? gltf.defaultScene
                          : gltf.scenes.empty()                                                          ? -1
                                                                                                         : 0;
        if (scene >= 0) {
            // Scene entries that are out of range or already have a parent are left out, so roots
            // holds parentless nodes only.
            for (int r : gltf.scenes[static_cast<size_t>(scene)].nodes)
                if (r >= 0 && r < static_cast<int>(out.nodes.size()) && out.nodes[static_cast<size_t>(r)].parent < 0)
                    out.roots.push_back(r);
        } else {
            for (size_t i = 0; i < out.nodes.size(); ++i)
                if (out.nodes[i].parent < 0) out.roots.push_back(static_cast<int>(i));
        }
    }

    // Follows texture to image to encoded bytes, using the buffer view when the image holds no
    // bytes itself. A failure gives null, which leaves the material without a texture instead of
    // stopping the import. Each call decodes anew, so two materials naming the same image get
    // separate textures.
    std::shared_ptr<Asset> Texture(int index) {
        if (index < 0 || index >= static_cast<int>(gltf.textures.size())) return nullptr;
        const int source = gltf.textures[static_cast<size_t>(index)].source;
        if (source < 0 || source >= static_cast<int>(gltf.images.size())) return nullptr;
        const tinygltf::Image& img = gltf.images[static_cast<size_t>(source)];
        std::vector<uint8_t> encoded = img.image;
        if (encoded.empty() && img.bufferView >= 0) encoded = acc.ViewBytes(img.bufferView);
        auto tex = std::make_shared<Texture2D>();
        tex->name = img.name;
        std::string error;
        if (encoded.empty() || !tex->LoadImage(encoded, &error)) {
            Debug::LogWarning("Model " + acc.source + ": image " + std::to_string(source) + " is not a PNG it can read " + error);
            return nullptr;
        }
        tex->wrapMode = TextureWrapMode::Repeat;
        return tex;
    }

    // Builds one material per source entry in the same order, so a primitive's material number
    // indexes the list directly.
    std::vector<std::shared_ptr<Material>> Materials() {
        std::vector<std::shared_ptr<Material>> list;
        for (const tinygltf::Material& m : gltf.materials) {
            auto mat = std::make_shared<Material>("Standard");
            mat->name = m.name;
            mat->path = acc.source;
            const auto& f = m.pbrMetallicRoughness.baseColorFactor;
            if (f.size() == 4)
                mat->color = Color(static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]),
                                   static_cast<float>(f[3]));
            mat->mainTexture = Texture(m.pbrMetallicRoughness.baseColorTexture.index);
            if (m.alphaMode == "BLEND") mat->SetTransparent(true);
            if (m.alphaMode == "MASK") {
                mat->EnableKeyword("_ALPHATEST_ON");
                mat->SetFloat("_Cutoff", static_cast<float>(m.alphaCutoff));
            }
            if (m.doubleSided) mat->SetFloat("_Cull", 0.0f);
            mat->SetFloat("_Metallic", static_cast<float>(m.pbrMetallicRoughness.metallicFactor));
            // Glossiness is the inverse of roughness: a roughness of 0.25 gives 0.75.
            mat->SetFloat("_Glossiness", 1.0f - static_cast<float>(m.pbrMetallicRoughness.roughnessFactor));
            list.push_back(std::move(mat));
        }
        return list;
    }

    // Merges the triangle primitives of a source mesh into one engine mesh, with one submesh and
    // one material for each. Normals, uv and colors get an entry for every vertex, filled with
    // defaults where the source has none, so the arrays stay parallel.
    void Meshes() {
        const auto materials = Materials();
        // Counts over all meshes, so the limit applies to the whole model and not to each mesh.
        size_t totalVertices = 0;
        for (const tinygltf::Mesh& gm : gltf.meshes) {
            ModelAsset::MeshEntry entry;
            entry.mesh = std::make_shared<Mesh>();
            Mesh& mesh = *entry.mesh;
            mesh.name = gm.name;
            for (const tinygltf::Primitive& p : gm.primitives) {
                if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) {
                    Debug::LogWarning("Model " + acc.source + ": mesh \"" + gm.name + "\" has a primitive that is not triangles; skipped");
                    continue;
                }
                auto pos = p.attributes.find("POSITION");
                if (pos == p.attributes.end()) acc.Fail("a primitive of \"" + gm.name + "\" has no positions");
                // Source indices count from the primitive's own first vertex, and base shifts them
                // into the merged arrays: after 100 earlier vertices, index 5 becomes 105. It must
                // be taken before this primitive's vertices are pushed.
                const int base = mesh.vertexCount();
                const std::vector<Vector4> points = acc.Read(pos->second, 3);
                totalVertices += points.size();
                if (totalVertices > GltfImporter::kMaxVertices) acc.Fail("too many vertices");
                // Reads an optional attribute: empty when absent, otherwise exactly count entries,
                // so the loop below can index it by vertex.
                auto attribute = [&](const char* name, int width, size_t count) -> std::vector<Vector4> {
                    auto it = p.attributes.find(name);
                    if (it == p.attributes.end()) return {};
                    std::vector<Vector4> v = acc.Read(it->second, width);
                    if (v.size() != count) acc.Fail(std::string(name) + " does not match the positions");
                    return v;
                };
                const auto normals = attribute("NORMAL", 3, points.size());
                const auto uvs = attribute("TEXCOORD_0", 2, points.size());
                // Width 0 accepts colours with or without alpha; alpha is 1 when absent.
                const auto colors = attribute("COLOR_0", 0, points.size());
                const auto joints = attribute("JOINTS_0", 4, points.size());
                const auto weights = attribute("WEIGHTS_0", 4, points.size());
                for (size_t i = 0; i < points.size(); ++i) {
                    const Vector4& v = points[i];
                    mesh.vertices.push_back(GltfFrame::Point(v.x, v.y, v.z));
                    mesh.normals.push_back(normals.empty() ? Vector3::up() : GltfFrame::Point(normals[i].x, normals[i].y, normals[i].z));
                    // glTF puts v = 0 at the top of the image, so v is flipped: 0.25 becomes 0.75.
                    mesh.uv.push_back(uvs.empty() ? Vector2() : Vector2(uvs[i].x, 1.0f - uvs[i].y));
                    mesh.colors.push_back(colors.empty() ? Color::white() : Color(colors[i].x, colors[i].y, colors[i].z, colors[i].w));
                    if (!joints.empty() && !weights.empty()) mesh.boneWeights.push_back(Weight(joints[i], weights[i]));
                }
                // Bone weights must be absent or match the vertices one to one. A skinned
                // primitive after an unskinned one, or the reverse, leaves the counts unequal.
                if (!mesh.boneWeights.empty() && mesh.boneWeights.size() != mesh.vertices.size())
                    acc.Fail("mesh \"" + gm.name + "\" mixes skinned and unskinned primitives");
                Mesh::SubMesh sub{static_cast<int>(mesh.triangles.size()), 0};
                if (p.indices >= 0) {
                    for (uint32_t i : acc.ReadIndices(p.indices)) {
                        // Compared with the primitive's own vertex count before base is added;
                        // otherwise an index could reach into another primitive's vertices.
                        if (i >= points.size()) acc.Fail("an index of \"" + gm.name + "\" points past its vertices");
                        mesh.triangles.push_back(base + static_cast<int>(i));
                    }
                } else {
                    for (size_t i = 0; i < points.size(); ++i) mesh.triangles.push_back(base + static_cast<int>(i));
                }
                sub.indexCount = static_cast<int>(mesh.triangles.size()) - sub.indexStart;
                if (sub.indexCount % 3 != 0) acc.Fail("a primitive of \"" + gm.name + "\" has a broken triangle");
                mesh.subMeshes.push_back(sub);
                // An absent or invalid material number falls back to the default, keeping
                // materials and subMeshes the same length.
                entry.materials.push_back(p.material >= 0 && p.material < static_cast<int>(materials.size())
                                              ? materials[static_cast<size_t>(p.material)]
                                              : Material::Default());
            }
            mesh.RecalculateBounds();
            mesh.MarkChanged();
            out.meshes.push_back(std::move(entry));
        }
    }

    // Orders the four influences by weight, largest first, and scales them to sum to 1. Weights
    // 0.2, 0.6, 0, 0 become 0.75, 0.25, 0, 0, with their joints moved along.
    static BoneWeight Weight(const Vector4& j, const Vector4& w) {
        std::array<std::pair<float, int>, 4> e{{{w.x, static_cast<int>(j.x)},
                                                {w.y, static_cast<int>(j.y)},
                                                {w.z, static_cast<int>(j.z)},
                                                {w.w, static_cast<int>(j.w)}}};
        std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        float sum = 0.0f;
        for (auto& [weight, bone] : e) sum += std::max(0.0f, weight);
        BoneWeight bw;
        // Without a positive weight there is nothing to scale by, so the first slot takes the full
        // weight and the division by zero is avoided.
        if (sum <= 0.0f) {
            bw.weight0 = 1.0f;
            return bw;
        }
        bw.boneIndex0 = e[0].second, bw.weight0 = std::max(0.0f, e[0].first) / sum;
        bw.boneIndex1 = e[1].second, bw.weight1 = std::max(0.0f, e[1].first) / sum;
        bw.boneIndex2 = e[2].second, bw.weight2 = std::max(0.0f, e[2].first) / sum;
        bw.boneIndex3 = e[3].second, bw.weight3 = std::max(0.0f, e[3].first) / sum;
        return bw;
    }

    // Must run after Meshes, as it writes bind poses into the output meshes and checks their bone
    // indices. Those indices are positions in the skin's joint list, not node numbers.
    void Skins() {
        for (const tinygltf::Skin& s : gltf.skins) {
            ModelAsset::Skin skin;
            for (int j : s.joints) {
                if (j < 0 || j >= static_cast<int>(gltf.nodes.size())) acc.Fail("a skin names a missing joint");
                skin.joints.push_back(j);
            }
            skin.skeleton = s.skeleton >= 0 && s.skeleton < static_cast<int>(gltf.nodes.size()) ? s.skeleton : -1;
            std::vector<Matrix4x4> binds;
            if (s.inverseBindMatrices >= 0) {
                const std::vector<Matrix4x4> m = acc.ReadMatrices(s.inverseBindMatrices);
                // Extra matrices are allowed and cut off below, leaving exactly one per joint.
                if (m.size() < skin.joints.size()) acc.Fail("a skin has too few bind matrices");
                binds.assign(m.begin(), m.begin() + static_cast<long>(skin.joints.size()));
            } else {
                binds.assign(skin.joints.size(), Matrix4x4::identity());
            }
            // Meshes drawn with this skin take its bind poses.
            for (size_t n = 0; n < gltf.nodes.size(); ++n) {
                // out.skins.size() is the index of the skin being built, because it is pushed only
                // after this loop; pushing earlier would match the wrong nodes.
                if (gltf.nodes[n].skin != static_cast<int>(out.skins.size()) || gltf.nodes[n].mesh < 0) continue;
                Mesh& mesh = *out.meshes[static_cast<size_t>(gltf.nodes[n].mesh)].mesh;
                mesh.bindposes = binds;
                // Slots with zero weight are ignored: they do not move the vertex, so their joint
                // number does not matter.
                for (const BoneWeight& w : mesh.boneWeights)
                    for (int k = 0; k < 4; ++k)
                        if (w.weight(k) > 0.0f && (w.boneIndex(k) < 0 || w.boneIndex(k) >= static_cast<int>(binds.size())))
                            acc.Fail("a vertex of \"" + mesh.name + "\" names a joint the skin does not have");
            }
            out.skins.push_back(std::move(skin));
        }
    }

    // Turns each source animation into a clip whose channels name their target by path. Nodes must
    // have run first, because the target is checked against and looked up in the output tree.
    // Channels without a valid target node are skipped, while a missing sampler fails the import.
    void Animations() {
        for (size_t a = 0; a < gltf.animations.size(); ++a) {
            const tinygltf::Animation& ga = gltf.animations[a];
            auto clip = std::make_shared<AnimationClip>();
            clip->name = ga.name.empty() ? "Animation" + std::to_string(a) : ga.name;
            clip->path = acc.source + "#" + clip->name;
            for (const tinygltf::AnimationChannel& ch : ga.channels) {
                if (ch.sampler < 0 || ch.sampler >= static_cast<int>(ga.samplers.size())) acc.Fail("a channel has no sampler");
                if (ch.target_node < 0 || ch.target_node >= static_cast<int>(out.nodes.size())) continue;
                AnimationChannel c;
                if (ch.target_path == "translation")
                    c.property = AnimatedProperty::Position;
                else if (ch.target_path == "rotation")
                    c.property = AnimatedProperty::Rotation;
                else if (ch.target_path == "scale")
                    c.property = AnimatedProperty::Scale;
                else
                    continue;  // morph weights are not played
                const tinygltf::AnimationSampler& s = ga.samplers[static_cast<size_t>(ch.sampler)];
                c.interpolation = s.interpolation == "STEP"          ? AnimationInterpolation::Step
                                  : s.interpolation == "CUBICSPLINE" ? AnimationInterpolation::CubicSpline
                                                                     : AnimationInterpolation::Linear;
                for (const Vector4& t : acc.Read(s.input, 1)) c.times.push_back(t.x);
                // Values go through the same mirroring as the node poses, so animated and resting
                // poses agree; scale has no direction to mirror and passes unchanged.
                for (const Vector4& v : acc.Read(s.output, c.components())) {
                    c.values.push_back(c.property == AnimatedProperty::Position   ? GltfFrame::PointValue(v)
                                       : c.property == AnimatedProperty::Rotation ? GltfFrame::RotationValue(v)
                                                                                  : v);
                }
                if (!c.IsValid()) acc.Fail("animation \"" + clip->name + "\" has keys that do not match their values");
                c.path = out.PathOf(ch.target_node);
                clip->channels.push_back(std::move(c));
            }
            clip->RecalculateLength();
            out.clips.push_back(std::move(clip));
        }
    }
};

}  // namespace

// The source text serves for names and messages, while baseDir goes to the reader. When a stage
// throws an accessor error, the partly filled model is dropped, so the caller does not receive
// half an import.
std::shared_ptr<ModelAsset> GltfImporter::Parse(std::span<const uint8_t> bytes, const std::string& source,
                                                const std::string& baseDir) {
    if (bytes.size() > kMaxFileBytes) {
        Debug::LogError("Model " + source + ": the file is too large (" + std::to_string(bytes.size()) + " bytes)");
        return nullptr;
    }
    tinygltf::Model gltf;
    std::string error;
    if (!GltfSource::Read(bytes, baseDir, gltf, error)) {
        Debug::LogError("Model " + source + ": " + error);
        return nullptr;
    }
    auto model = std::make_shared<ModelAsset>();
    model->path = source;
    model->name = std::filesystem::path(source).stem().string();
    try {
        Importer importer{gltf, GltfAccessor(gltf, source), *model};
        importer.Nodes();
        importer.Meshes();
        importer.Skins();
        importer.Animations();
    } catch (const GltfAccessor::Error& e) {
        Debug::LogError("Model " + source + ": " + e.what());
        return nullptr;
    }
    return model;
}

// Checks the size before reading, so an oversized file is refused without being loaded into
// memory. Parse repeats the check on the bytes actually read.
std::shared_ptr<ModelAsset> GltfImporter::LoadFile(const std::string& file, const std::string& source) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        Debug::LogError("Model " + source + ": cannot read \"" + file + "\"");
        return nullptr;
    }
    if (size > kMaxFileBytes) {
        Debug::LogError("Model " + source + ": the file is too large (" + std::to_string(size) + " bytes)");
        return nullptr;
    }
    auto bytes = Files::ReadBytes(file);
    if (!bytes) {
        Debug::LogError("Model " + source + ": cannot read \"" + file + "\"");
        return nullptr;
    }
    return Parse(std::span<const uint8_t>(bytes->data(), bytes->size()), source,
                 std::filesystem::path(file).parent_path().string());
}

}  // namespace engine
