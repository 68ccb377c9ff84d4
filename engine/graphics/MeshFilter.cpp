#include "engine/graphics/MeshFilter.h"

#include "engine/scene/PrefabReader.h"

namespace engine {

MeshFilter::MeshFilter(const MeshFilter& other) : Component(other), sharedMesh(other.sharedMesh) {
    // A copied object gets its own copy of an edited mesh, as it would of any field.
    if (other.ownsMesh_ && other.sharedMesh) {
        sharedMesh = std::make_shared<Mesh>(*other.sharedMesh);
        ownsMesh_ = true;
    }
}

Mesh* MeshFilter::mesh() {
    if (!ownsMesh_) {
        sharedMesh = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        sharedMesh->MarkChanged();
        ownsMesh_ = true;
    }
    return sharedMesh.get();
}

void MeshFilter::Deserialize(const Json& f, PrefabReader& reader) {
    if (!f.contains("mesh")) return;
    if (!f["mesh"].is_string()) {
        reader.Warn("MeshFilter \"mesh\" must be a primitive name or a mesh file path");
        return;
    }
    auto m = Mesh::Load(f["mesh"].get<std::string>());
    if (m) SetMesh(std::move(m));
}

}  // namespace engine
