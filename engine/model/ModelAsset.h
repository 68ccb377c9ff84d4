#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Asset.h"

namespace engine {

class GameObject;

// A model file read into engine data, in the engine's frame: the node tree,
// meshes (one sub-mesh per primitive) with their materials, skins and clips.
// It becomes objects through BuildPrefab.
class ModelAsset : public Asset {
public:
    struct Node {
        std::string name;
        int parent = -1;
        std::vector<int> children;
        Vector3 position;
        Quaternion rotation = Quaternion::identity();
        Vector3 scale = Vector3::one();
        int mesh = -1;
        int skin = -1;
    };
    struct MeshEntry {
        std::shared_ptr<Mesh> mesh;
        std::vector<std::shared_ptr<Material>> materials;  // one per sub-mesh
    };
    struct Skin {
        std::vector<int> joints;  // node indices, in bone order
        int skeleton = -1;
    };

    std::vector<Node> nodes;
    std::vector<int> roots;  // nodes of the scene shown
    std::vector<MeshEntry> meshes;
    std::vector<Skin> skins;
    std::vector<std::shared_ptr<AnimationClip>> clips;  // paths from the prefab's root

    std::shared_ptr<AnimationClip> FindClip(const std::string& name) const;
    // Path of names from the prefab's root to the node ("Figure/Hips").
    std::string PathOf(int node) const;
    // An inactive prefab asset tree named `rootName` (no callbacks run).
    GameObject* BuildPrefab(const std::string& rootName) const;
};

}  // namespace engine
