#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Vertices streamed to the GPU each frame (ribbons, particles, quads):
// position, an up normal, colour and uv, 12 floats each as GpuCache's
// DrawStream takes them, with optional triangle indices.
class StreamGeometry {
public:
    static constexpr size_t kFloatsPerVertex = 12;

    void Clear();
    // The new vertex's index.
    uint32_t AddVertex(const Vector3& position, const Color& color, float u, float v);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

    size_t vertexCount() const { return vertices_.size() / kFloatsPerVertex; }
    bool empty() const { return vertices_.empty(); }
    Vector3 position(size_t vertex) const;
    Color color(size_t vertex) const;
    Vector2 uv(size_t vertex) const;
    const std::vector<float>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }

private:
    std::vector<float> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
