#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderTexture.h"

namespace engine {

// CPU pixels of a texture asset, as the renderer uploads them.
struct TexturePixels {
    int width = 0;
    int height = 0;
    int channels = 4;  // 4: RGBA8, 1: one 8-bit channel
    const unsigned char* pixels = nullptr;  // rows bottom-up
    uint64_t version = 0;  // re-uploaded when it changes
    bool bilinear = true;
    bool repeat = false;
    bool alphaOnly = false;  // one channel read as (1, 1, 1, value): glyph atlases
};

// The GL side of meshes, textures and render targets, keyed by asset and
// dropped when the asset is gone. Needs the device's context current.
class GpuCache {
public:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
    };
    struct GpuTarget {
        unsigned fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };

    GpuCache() = default;
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;
    ~GpuCache();

    const GpuMesh* GetMesh(const std::shared_ptr<Mesh>& mesh);
    // A GL texture name for a Texture2D-like asset (through the resolver) or a
    // render texture; 0 when it cannot be drawn.
    unsigned GetTexture(const std::shared_ptr<Asset>& texture);
    const GpuTarget* GetTarget(const std::shared_ptr<RenderTexture>& target);
    unsigned whiteTexture();
    // Frees entries whose asset is gone; call once a frame.
    void Sweep();

    // How texture assets of other areas give their pixels.
    using Resolver = bool (*)(const Asset& asset, TexturePixels& out);
    static void AddResolver(Resolver r);

    // Streams interleaved vertices (12 floats: position, normal, colour, uv)
    // and draws them.
    void DrawStream(const std::vector<float>& vertices, const std::vector<uint32_t>& indices, unsigned mode);

private:
    template <class T>
    struct Entry {
        std::weak_ptr<T> owner;
        uint64_t version = 0;
    };
    struct MeshEntry : Entry<Mesh> {
        GpuMesh gpu;
    };
    struct TextureEntry : Entry<Asset> {
        unsigned id = 0;
    };
    struct TargetEntry : Entry<RenderTexture> {
        GpuTarget gpu;
    };
    static void Free(GpuMesh& m);
    static void Free(GpuTarget& t);

    std::unordered_map<const void*, MeshEntry> meshes_;
    std::unordered_map<const void*, TextureEntry> textures_;
    std::unordered_map<const void*, TargetEntry> targets_;
    unsigned white_ = 0;
    unsigned streamVao_ = 0, streamVbo_ = 0, streamIbo_ = 0;
};

}  // namespace engine
