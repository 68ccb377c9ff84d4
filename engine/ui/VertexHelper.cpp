/*
 * Appends vertices and triangles to one UiMesh and rewrites it for shadow effects. Indices refer
 * to positions in the vertex list, so vertices must be added before the triangles that use them.
 * AddQuad builds four corners and hands them to AddUIVertexQuad, which stores them and calls
 * AddTriangle twice.
 */
#include "engine/ui/VertexHelper.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector2& uv0, int32_t glyph) {
    mesh_.vertices.push_back(UIVertex{position, color, uv0, glyph});
}

// All three indices are checked before any is stored, so a bad call leaves the index list in whole
// triangles.
void VertexHelper::AddTriangle(int a, int b, int c) {
    const int n = currentVertCount();
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
        Debug::LogError("VertexHelper::AddTriangle: index out of range");
        return;
    }
    mesh_.indices.push_back(static_cast<uint32_t>(a));
    mesh_.indices.push_back(static_cast<uint32_t>(b));
    mesh_.indices.push_back(static_cast<uint32_t>(c));
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    const int start = currentVertCount();
    for (const UIVertex& v : quad) mesh_.vertices.push_back(v);
    // The two triangles share the diagonal from the first corner to the third: with 4 vertices
    // already present they are 4, 5, 6 and 6, 7, 4.
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddQuad(const Vector2& min, const Vector2& max, const Color32& color, const Vector2& uvMin,
                           const Vector2& uvMax, int32_t glyph) {
    const UIVertex quad[4] = {
        {Vector3(min.x, min.y, 0), color, Vector2(uvMin.x, uvMin.y), glyph},
        {Vector3(min.x, max.y, 0), color, Vector2(uvMin.x, uvMax.y), glyph},
        {Vector3(max.x, max.y, 0), color, Vector2(uvMax.x, uvMax.y), glyph},
        {Vector3(max.x, min.y, 0), color, Vector2(uvMax.x, uvMin.y), glyph},
    };
    AddUIVertexQuad(quad);
}

// An index out of range leaves the caller's vertex as it was.
void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
    if (index >= 0 && index < currentVertCount()) vertex = mesh_.vertices[static_cast<size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    if (index >= 0 && index < currentVertCount()) mesh_.vertices[static_cast<size_t>(index)] = vertex;
}

// The copy is taken from the front of both lists, and the copied indices must refer only to the
// first sourceVerts vertices. For a single quad, 4 vertices and 6 indices become 8 and 12.
void VertexHelper::AddShadowCopy(const Vector2& offset, const Color32& color, bool useGraphicAlpha, int sourceVerts,
                                 int sourceIndices) {
    sourceVerts = std::min(sourceVerts, currentVertCount());
    sourceIndices = std::min(sourceIndices, currentIndexCount());
    UiMesh out;
    out.vertices.reserve(mesh_.vertices.size() + static_cast<size_t>(sourceVerts));
    out.indices.reserve(mesh_.indices.size() + static_cast<size_t>(sourceIndices));
    for (int i = 0; i < sourceVerts; ++i) {
        UIVertex v = mesh_.vertices[static_cast<size_t>(i)];
        v.position.x += offset.x;
        v.position.y += offset.y;
        // The product is computed as int, so it cannot overflow a byte before the division: 128 *
        // 128 / 255 gives 64.
        const uint8_t a = useGraphicAlpha ? static_cast<uint8_t>(color.a * v.color.a / 255) : color.a;
        v.color = Color32{color.r, color.g, color.b, a};
        out.vertices.push_back(v);
    }
    for (int i = 0; i < sourceIndices; ++i) out.indices.push_back(mesh_.indices[static_cast<size_t>(i)]);
    const auto shift = static_cast<uint32_t>(sourceVerts);
    for (const UIVertex& v : mesh_.vertices) out.vertices.push_back(v);
    // The original vertices now sit after the copy, so their indices move up by its size; in the
    // quad case 0, 1, 2 becomes 4, 5, 6.
    for (uint32_t idx : mesh_.indices) out.indices.push_back(idx + shift);
    mesh_ = std::move(out);
}

}  // namespace engine
