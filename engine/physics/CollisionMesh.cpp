/*
 * Turns JSON into an immutable, shared triangle mesh, or into null. Load fetches and parses the
 * text, FromJson checks its form and copies the numbers, and valid() then checks that the indices
 * fit the vertices.
 */
#include "engine/physics/CollisionMesh.h"

#include <string>

#include "engine/core/JsonUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace engine {

// Needs at least one whole triangle and indices within the vertex list: with 4 vertices, 3 is the
// highest index allowed.
bool CollisionMesh::valid() const {
    if (triangles.empty() || triangles.size() % 3 != 0) return false;
    for (int i : triangles)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return false;
    return true;
}

std::shared_ptr<const CollisionMesh> CollisionMesh::FromJson(const Json& data, std::string_view source) {
    auto mesh = std::make_shared<CollisionMesh>();
    // The type and key tests come before the indexing below, so no absent key is read.
    bool ok = data.is_object() && data.contains("vertices") && data["vertices"].is_array() &&
              data.contains("triangles") && data["triangles"].is_array();
    if (ok) {
        for (const Json& v : data["vertices"]) {
            if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
                ok = false;
                break;
            }
            mesh->vertices.emplace_back(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
        }
        for (const Json& i : data["triangles"]) {
            if (!i.is_number_integer()) {
                ok = false;
                break;
            }
            mesh->triangles.push_back(i.get<int>());
        }
    }
    // Index ranges are judged only now, with both lists complete. A mesh left half filled by an
    // early break is dropped here and never reaches the caller.
    if (!ok || !mesh->valid()) {
        Debug::LogError("Collision mesh \"" + std::string(source) + "\" is malformed (needs vertices and triangles)");
        return nullptr;
    }
    return mesh;
}

std::shared_ptr<const CollisionMesh> CollisionMesh::Load(std::string_view path) {
    auto text = Resources::LoadText(path);
    if (!text) return nullptr;
    auto parsed = JsonUtils::Parse(*text, path);
    if (!parsed) return nullptr;
    return FromJson(*parsed, path);
}

}  // namespace engine
