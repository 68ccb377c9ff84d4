#pragma once
#include "engine/ui/UIVertex.h"

namespace engine {

// Builds a graphic's mesh: graphics fill it in OnPopulateMesh and mesh
// effects (Shadow, Outline, game code) change it in ModifyMesh.
class VertexHelper {
public:
    VertexHelper() = default;
    explicit VertexHelper(UiMesh mesh) : mesh_(std::move(mesh)) {}

    void Clear() { mesh_.Clear(); }
    int currentVertCount() const { return static_cast<int>(mesh_.vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(mesh_.indices.size()); }

    void AddVert(const Vector3& position, const Color32& color, const Vector2& uv0, int32_t glyph = -1);
    void AddVert(const UIVertex& v) { mesh_.vertices.push_back(v); }
    void AddTriangle(int idx0, int idx1, int idx2);
    // Four corners in order (bottom-left, top-left, top-right, bottom-right) as two triangles.
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    void AddQuad(const Vector2& min, const Vector2& max, const Color32& color, const Vector2& uvMin,
                 const Vector2& uvMax, int32_t glyph = -1);

    void PopulateUIVertex(UIVertex& vertex, int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);

    // Puts a copy of the current mesh under it (drawn first), moved by
    // `offset` and tinted: the colour replaces the vertex colour, the alpha
    // is multiplied by the vertex alpha when useGraphicAlpha.
    void AddShadowCopy(const Vector2& offset, const Color32& color, bool useGraphicAlpha, int sourceVerts,
                       int sourceIndices);

    const UiMesh& mesh() const { return mesh_; }
    UiMesh& mesh() { return mesh_; }
    void FillMesh(UiMesh& out) const { out = mesh_; }

private:
    UiMesh mesh_;
};

}  // namespace engine
