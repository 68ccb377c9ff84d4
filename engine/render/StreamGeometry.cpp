/*
 * Packs vertices into one interleaved float array beside an index list, so a vertex's index
 * follows from the array's length.
 */
#include "engine/render/StreamGeometry.h"

namespace engine {

// Clearing keeps the vectors' capacity, so refilling them need not allocate again.
void StreamGeometry::Clear() {
    vertices_.clear();
    indices_.clear();
}

uint32_t StreamGeometry::AddVertex(const Vector3& p, const Color& c, float u, float v) {
    const auto index = static_cast<uint32_t>(vertexCount());
    vertices_.insert(vertices_.end(), {p.x, p.y, p.z, 0.0f, 1.0f, 0.0f, c.r, c.g, c.b, c.a, u, v});
    return index;
}

void StreamGeometry::AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices_.insert(indices_.end(), {a, b, c}); }

Vector3 StreamGeometry::position(size_t i) const {
    const float* f = &vertices_[i * kFloatsPerVertex];
    return {f[0], f[1], f[2]};
}

// Colour follows position and normal: for vertex 2 it starts at float 30.
Color StreamGeometry::color(size_t i) const {
    const float* f = &vertices_[i * kFloatsPerVertex + 6];
    return {f[0], f[1], f[2], f[3]};
}

Vector2 StreamGeometry::uv(size_t i) const {
    const float* f = &vertices_[i * kFloatsPerVertex + 10];
    return {f[0], f[1]};
}

}  // namespace engine
