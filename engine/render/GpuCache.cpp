/*
 * Mirrors engine meshes, textures and render textures as GL objects, made on first request and
 * kept in maps keyed by the asset's address. Each entry holds a weak owner, which exposes an
 * address reused by another asset, and a version, which exposes changed contents; a mismatch
 * rebuilds or uploads again. Sweep frees entries whose asset has died, so it must run now and then
 * or their GPU memory stays taken. Pixel data for ordinary textures comes from registered
 * resolvers, and DrawStream bypasses the maps for geometry used once. A current GL context is
 * needed throughout, destructor included.
 */
#include "engine/render/GpuCache.h"

#include <vector>

#include "engine/render/GlApi.h"

namespace engine {
namespace {

// A function-local static exists from its first use, so resolvers can be added even during static
// initialisation. The list is shared by all caches.
std::vector<GpuCache::Resolver>& Resolvers() {
    static std::vector<GpuCache::Resolver> r;
    return r;
}

// A vertex is 12 floats, 48 bytes: position 3, normal 3, colour 4, UV 2. GetMesh, SetLayout and
// DrawStream must agree on this.
constexpr int kStride = 12 * sizeof(float);

// Records the attribute pointers in the bound vertex array, reading from the buffer bound to
// GL_ARRAY_BUFFER, so both must be bound beforehand. Offsets count floats: colour starts at 3 + 3
// = 6, UV at 6 + 4 = 10.
void SetLayout() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(10 * sizeof(float)));
}

template <class Map, class FreeFn>
void SweepMap(Map& map, FreeFn freeFn) {
    for (auto it = map.begin(); it != map.end();) {
        if (it->second.owner.expired()) {
            freeFn(it->second);
            // erase returns the next iterator; advancing the erased one would be invalid.
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

GpuCache::~GpuCache() {
    for (auto& [k, e] : meshes_) Free(e.gpu);
    for (auto& [k, e] : textures_) glDeleteTextures(1, &e.id);
    for (auto& [k, e] : targets_) Free(e.gpu);
    if (white_) glDeleteTextures(1, &white_);
    if (streamVao_) glDeleteVertexArrays(1, &streamVao_);
    if (streamVbo_) glDeleteBuffers(1, &streamVbo_);
    if (streamIbo_) glDeleteBuffers(1, &streamIbo_);
}

// Adding the same resolver twice has no effect. Order matters, as GetTexture stops at the first
// one that accepts an asset.
void GpuCache::AddResolver(Resolver r) {
    for (Resolver x : Resolvers())
        if (x == r) return;
    Resolvers().push_back(r);
}

void GpuCache::Free(GpuMesh& m) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
    // Resetting the names to 0 makes the getters build afresh and a repeated Free harmless.
    m = GpuMesh{};
}

void GpuCache::Free(GpuTarget& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    t = GpuTarget{};
}

// Returns null for a missing, empty or invalid mesh. The result points into the cache entry, so it
// must not be kept past a Sweep that may erase it.
const GpuCache::GpuMesh* GpuCache::GetMesh(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->vertices.empty() || mesh->triangles.empty()) return nullptr;
    MeshEntry& e = meshes_[mesh.get()];
    // The address may now belong to a different mesh than the one cached; the old buffers are
    // dropped so its geometry is not drawn.
    if (e.owner.lock() != mesh) {
        Free(e.gpu);
        e.owner = mesh;
        e.version = 0;
    }
    // The vao test matters for a fresh entry, whose version could match by chance before anything
    // was uploaded.
    if (e.version == mesh->version() && e.gpu.vao) return &e.gpu;
    // The entry's version is left alone, so the mesh is tried again on the next call.
    if (!mesh->IsValid()) return nullptr;
    const size_t n = mesh->vertices.size();
    std::vector<float> data;
    data.reserve(n * 12);
    for (size_t i = 0; i < n; ++i) {
        const Vector3& p = mesh->vertices[i];
        // Attribute arrays may be shorter than the vertices: the gaps get an upward normal, white
        // and UV (0, 0).
        const Vector3 nr = i < mesh->normals.size() ? mesh->normals[i] : Vector3(0, 1, 0);
        const Color c = i < mesh->colors.size() ? mesh->colors[i] : Color::white();
        const Vector2 uv = i < mesh->uv.size() ? mesh->uv[i] : Vector2();
        data.insert(data.end(), {p.x, p.y, p.z, nr.x, nr.y, nr.z, c.r, c.g, c.b, c.a, uv.x, uv.y});
    }
    if (!e.gpu.vao) {
        glGenVertexArrays(1, &e.gpu.vao);
        glGenBuffers(1, &e.gpu.vbo);
        glGenBuffers(1, &e.gpu.ibo);
    }
    glBindVertexArray(e.gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    SetLayout();
    // The index buffer binding is stored in the vertex array, so this has to happen while that is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->triangles.size() * sizeof(int)),
                 mesh->triangles.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    e.gpu.indexCount = static_cast<int>(mesh->triangles.size());
    e.version = mesh->version();
    return &e.gpu;
}

// A single white texel, made on first use; multiplying by it leaves a colour unchanged.
unsigned GpuCache::whiteTexture() {
    if (!white_) {
        const unsigned char px[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_;
}

// Returns the framebuffer for a render texture, remaking it when size, format, depth or generation
// changes. Remaking loses what was drawn and leaves framebuffer 0 bound, so callers must bind
// their target after this call.
const GpuCache::GpuTarget* GpuCache::GetTarget(const std::shared_ptr<RenderTexture>& rt) {
    if (!rt) return nullptr;
    TargetEntry& e = targets_[rt.get()];
    if (e.owner.lock() != rt) {
        Free(e.gpu);
        e.owner = rt;
    }
    // Packs three values into one number: generation 2, format value 1 and depth 24 give 0x21018.
    // The fields stay apart while depth is below 0x1000 and format below 16.
    const uint64_t version = rt->generation() * 0x10000 + static_cast<uint64_t>(rt->format) * 0x1000 +
                             static_cast<uint64_t>(rt->depth);
    if (e.gpu.fbo && e.version == version && e.gpu.width == rt->width && e.gpu.height == rt->height) return &e.gpu;
    Free(e.gpu);
    e.version = version;
    e.gpu.width = rt->width;
    e.gpu.height = rt->height;
    glGenTextures(1, &e.gpu.color);
    glBindTexture(GL_TEXTURE_2D, e.gpu.color);
    if (rt->format == RenderTextureFormat::R8)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, rt->width, rt->height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rt->width, rt->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const GLint filter = rt->bilinear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &e.gpu.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, e.gpu.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, e.gpu.color, 0);
    if (rt->depth > 0) {
        glGenRenderbuffers(1, &e.gpu.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, e.gpu.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, rt->width, rt->height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, e.gpu.depth);
    }
    // Fresh storage has undefined contents, so it starts as transparent black.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | (rt->depth > 0 ? GL_DEPTH_BUFFER_BIT : 0));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    rt->Create();
    return &e.gpu;
}

// Returns 0 when there is nothing to sample. Render textures are answered with their colour
// attachment and never reach the resolvers.
unsigned GpuCache::GetTexture(const std::shared_ptr<Asset>& asset) {
    if (!asset) return 0;
    if (auto rt = std::dynamic_pointer_cast<RenderTexture>(asset)) {
        const GpuTarget* t = GetTarget(rt);
        return t ? t->color : 0;
    }
    TexturePixels px;
    bool found = false;
    for (Resolver r : Resolvers())
        if ((found = r(*asset, px))) break;
    if (!found || !px.pixels || px.width <= 0 || px.height <= 0) return 0;
    TextureEntry& e = textures_[asset.get()];
    if (e.owner.lock() != asset) {
        if (e.id) glDeleteTextures(1, &e.id);
        e.id = 0;
        e.owner = asset;
    }
    if (e.id && e.version == px.version) return e.id;
    // A changed version uploads into the existing name, so ids handed out earlier for this asset
    // stay valid.
    if (!e.id) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    // Rows are packed without padding. At the default alignment of 4, a one-channel row 5 pixels
    // wide would be read as 8 bytes and the image would skew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (px.channels == 1) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, px.width, px.height, 0, GL_RED, GL_UNSIGNED_BYTE, px.pixels);
        // Alpha-only data, such as glyph coverage, samples as (1, 1, 1, R); other one-channel data
        // samples as opaque grey (R, R, R, 1).
        const GLint swizzle[4] = {px.alphaOnly ? GL_ONE : GL_RED, px.alphaOnly ? GL_ONE : GL_RED,
                                  px.alphaOnly ? GL_ONE : GL_RED, px.alphaOnly ? GL_RED : GL_ONE};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, px.width, px.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.pixels);
    }
    // Back to GL's default, since this setting is global and affects later uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const GLint filter = px.bilinear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = px.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    e.version = px.version;
    return e.id;
}

// Frees GL objects of assets that no longer exist; entries with a living owner stay, however long
// unused.
void GpuCache::Sweep() {
    SweepMap(meshes_, [](MeshEntry& e) { Free(e.gpu); });
    SweepMap(textures_, [](TextureEntry& e) { glDeleteTextures(1, &e.id); });
    SweepMap(targets_, [](TargetEntry& e) { Free(e.gpu); });
}

// Draws vertices in the 12-float layout with whatever program is in use, as indexed geometry or,
// with no indices, in array order. Contents are replaced on each call, so one vertex array and
// buffer pair serves all streams.
void GpuCache::DrawStream(const std::vector<float>& v, const std::vector<uint32_t>& idx, unsigned mode) {
    if (v.empty()) return;
    if (!streamVao_) {
        glGenVertexArrays(1, &streamVao_);
        glGenBuffers(1, &streamVbo_);
        glGenBuffers(1, &streamIbo_);
        glBindVertexArray(streamVao_);
        glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
        SetLayout();
        // Stays recorded in the vertex array, which is why the indexed path below uploads without
        // binding the buffer again.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo_);
    }
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STREAM_DRAW);
    if (idx.empty()) {
        // 36 floats make 3 vertices.
        glDrawArrays(mode, 0, static_cast<GLsizei>(v.size() / 12));
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
                     GL_STREAM_DRAW);
        glDrawElements(mode, static_cast<GLsizei>(idx.size()), GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
}

}  // namespace engine
