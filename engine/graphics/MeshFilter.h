#pragma once
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/graphics/Mesh.h"

namespace engine {

// Which mesh an object shows. Copies share the mesh (like sharedMesh);
// `mesh()` makes the filter's own copy on first use for dynamic edits.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;

    // The filter's own mesh: copied from the shared one the first time (or a
    // new empty mesh), so edits do not reach other objects.
    Mesh* mesh();
    void SetMesh(std::shared_ptr<Mesh> m) {
        sharedMesh = std::move(m);
        ownsMesh_ = false;
    }

    // {"mesh": "box"} names a built-in primitive; {"mesh": "Models/bike.mesh.json"}
    // a mesh file.
    static void Declare(ComponentDecl<MeshFilter>& d);

    MeshFilter() = default;
    MeshFilter(const MeshFilter& other);

private:
    bool ownsMesh_ = false;
};

}  // namespace engine
