/*
 * Connects glTF models to the asset loaders, the prefab library and animation clips. The asset
 * loader reads the file through GltfImporter, while the prefab and clip callbacks ask Resources
 * for the ModelAsset by path and derive their result from it, so both depend on that loader being
 * registered.
 */
#include "engine/model/ModelFormats.h"

#include <filesystem>

#include "engine/animation/AnimationComponents.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/model/GltfImporter.h"
#include "engine/scene/AssetLoaders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

const std::vector<std::string> kExtensions{".glb", ".gltf"};

// Gives null both when the model does not load and when it has no clip of that name.
std::shared_ptr<AnimationClip> ClipOfModel(const std::string& modelPath, const std::string& clip) {
    auto model = Resources::Load<ModelAsset>(modelPath);
    return model ? model->FindClip(clip) : nullptr;
}

// The root object takes the file name without its extension, so "hero.glb" gives "hero".
GameObject* BuildModelPrefab(const std::filesystem::path& file, const std::string& path) {
    auto model = Resources::Load<ModelAsset>(path);
    if (!model) return nullptr;
    return model->BuildPrefab(std::filesystem::path(file).stem().string());
}

}  // namespace

void RegisterModelFormats() {
    // The static's initializer runs on the first call only, and C++ makes concurrent first callers
    // wait for it, so nothing is registered twice.
    static const bool done = [] {
        RegisterAnimationComponents();
        // The components model prefabs are made of, so they can be copied.
        auto& r = ComponentRegistry::Instance();
        r.Register<MeshFilter>();
        r.Register<MeshRenderer>();
        r.Register<SkinnedMeshRenderer>();
        Material::RegisterLoader();
        AssetLoaders::Instance().Register<ModelAsset>(
            kExtensions, [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<Asset> {
                return GltfImporter::LoadFile(file.string(), path);
            });
        PrefabLibrary::RegisterFormat(kExtensions, &BuildModelPrefab);
        AnimationClip::SetModelClipLoader(&ClipOfModel);
        return true;
    }();
    (void)done;
}

}  // namespace engine
