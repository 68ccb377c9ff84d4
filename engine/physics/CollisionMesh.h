#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Vector3.h"

namespace engine {

// Triangles of a mesh collider, in the collider's local space.
struct CollisionMesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle

    bool valid() const;
    // { "vertices": [[x,y,z], ...], "triangles": [0,1,2, ...] }; nothing (logged) when malformed.
    static std::shared_ptr<const CollisionMesh> FromJson(const Json& data, std::string_view source);
    // A JSON file by resource path (e.g. "Physics/Meshes/Road").
    static std::shared_ptr<const CollisionMesh> Load(std::string_view path);
};

}  // namespace engine
