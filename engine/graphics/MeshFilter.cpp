/*
 * Holds the mesh an object shows and switches from a shared mesh to a private copy when someone
 * asks to edit it, with ownsMesh_ recording which of the two it is.
 */
#include "engine/graphics/MeshFilter.h"

#include "engine/scene/ComponentDecl.h"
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
        // The copy carries over the original's version, so the bump sets them apart. Later edits
        // need their own MarkChanged.
        sharedMesh->MarkChanged();
        ownsMesh_ = true;
    }
    return sharedMesh.get();
}

void MeshFilter::Declare(ComponentDecl<MeshFilter>& d) {
    d.Name("MeshFilter")
        .Custom(
            "mesh",
            [](MeshFilter& f, const Json& j, PrefabReader&) {
                if (!j.is_string()) return false;
                // A failed load keeps the previous mesh, yet the field still counts as read.
                if (auto m = Mesh::Load(j.get<std::string>())) f.SetMesh(std::move(m));
                return true;
            },
            [](const MeshFilter& f, const FieldText&) {
                return f.sharedMesh ? FieldText::Quoted(f.sharedMesh->path) : std::string("null");
            });
}

}  // namespace engine
