#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// One vertex of a UI mesh, as the renderer draws it.
//  position  - in the graphic's local space (UiMesh) or the canvas's (canvas meshes)
//  color     - straight (not premultiplied) RGBA
//  uv0       - texture coordinates, (0, 0) bottom-left of the texture
//  glyph     - for text: index into the Text's glyphs() table; -1 for plain quads
struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    int32_t glyph = -1;
};

// Triangles over a vertex list (three indices each, counter-clockwise).
struct UiMesh {
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
};

}  // namespace engine
