/*
 * Answers clip and path queries on a loaded model and turns its node table into a tree of prefab
 * objects. BuildPrefab makes two passes: the first creates an object for each node reachable from
 * the roots, the second attaches renderers, which need the joints' objects to exist already. The
 * `objects` array links the passes, index for index with `nodes`.
 */
#include "engine/model/ModelAsset.h"

#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Transform.h"

namespace engine {

// Null entries are skipped, and the first clip wins when names repeat.
std::shared_ptr<AnimationClip> ModelAsset::FindClip(const std::string& clipName) const {
    for (const auto& c : clips)
        if (c && c->name == clipName) return c;
    return nullptr;
}

// Climbs the parent links, putting each name in front of the path so far. An index out of range
// gives an empty path, and the guard ends the walk after 1000 steps if the links form a loop.
std::string ModelAsset::PathOf(int node) const {
    std::string path;
    for (int n = node, guard = 0; n >= 0 && n < static_cast<int>(nodes.size()) && guard < 1000;
         n = nodes[static_cast<size_t>(n)].parent, ++guard)
        path = path.empty() ? nodes[static_cast<size_t>(n)].name : nodes[static_cast<size_t>(n)].name + "/" + path;
    return path;
}

GameObject* ModelAsset::BuildPrefab(const std::string& rootName) const {
    GameObject* root = GameObject::CreateAsset(rootName, nullptr);
    if (!root) return nullptr;
    std::vector<GameObject*> objects(nodes.size(), nullptr);
    // Parents before children: walk from the scene's roots.
    std::vector<std::pair<int, Transform*>> pending;
    // The stack is last in, first out, so pushing in reverse creates siblings in listed order:
    // roots 0 and 5 are pushed as 5, 0 and popped as 0, 5.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) pending.emplace_back(*it, root->transform());
    while (!pending.empty()) {
        auto [index, parent] = pending.back();
        pending.pop_back();
        // A node listed twice or caught in a child loop is built once, under the parent that is
        // popped first.
        if (index < 0 || index >= static_cast<int>(nodes.size()) || objects[static_cast<size_t>(index)]) continue;
        const Node& n = nodes[static_cast<size_t>(index)];
        GameObject* go = GameObject::CreateAsset(n.name, parent);
        go->transform()->SetLocalPosition(n.position);
        go->transform()->SetLocalRotation(n.rotation);
        go->transform()->SetLocalScale(n.scale);
        objects[static_cast<size_t>(index)] = go;
        for (auto c = n.children.rbegin(); c != n.children.rend(); ++c) pending.emplace_back(*c, go->transform());
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        GameObject* go = objects[i];
        if (!go || n.mesh < 0 || n.mesh >= static_cast<int>(meshes.size())) continue;
        const MeshEntry& m = meshes[static_cast<size_t>(n.mesh)];
        // A skinned node whose mesh has no bone weights falls through to the plain filter and
        // renderer.
        if (n.skin >= 0 && n.skin < static_cast<int>(skins.size()) && !m.mesh->boneWeights.empty()) {
            auto* smr = go->AddComponent<SkinnedMeshRenderer>();
            smr->sharedMesh = m.mesh;
            smr->sharedMaterials = m.materials;
            const Skin& skin = skins[static_cast<size_t>(n.skin)];
            // A joint without an object still adds a null bone, because dropping it would shift
            // the index of each bone after it.
            for (int j : skin.joints)
                smr->bones.emplace_back(j >= 0 && j < static_cast<int>(objects.size()) && objects[static_cast<size_t>(j)]
                                            ? objects[static_cast<size_t>(j)]->transform()
                                            : nullptr);
            // Without a named skeleton node the first joint serves as root; with no joints either,
            // -1 leaves rootBone unset.
            const int rootJoint = skin.skeleton >= 0 ? skin.skeleton : skin.joints.empty() ? -1 : skin.joints.front();
            if (rootJoint >= 0 && rootJoint < static_cast<int>(objects.size()) && objects[static_cast<size_t>(rootJoint)])
                smr->rootBone = objects[static_cast<size_t>(rootJoint)]->transform();
        } else {
            go->AddComponent<MeshFilter>()->SetMesh(m.mesh);
            go->AddComponent<MeshRenderer>()->sharedMaterials = m.materials;
        }
    }
    return root;
}

}  // namespace engine
