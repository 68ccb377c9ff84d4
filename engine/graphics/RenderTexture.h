#pragma once
#include <memory>

#include "engine/scene/Asset.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, R8, Depth };

// A texture the renderer draws into (a camera's target, a blit's
// destination, the ground stamp map). The pixels live on the GPU; headless
// runs keep only the description.
class RenderTexture : public Asset {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height, int depthBits = 0, RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int width = 256;
    int height = 256;
    int depth = 0;  // depth buffer bits: 0, 16 or 24
    RenderTextureFormat format = RenderTextureFormat::ARGB32;
    bool bilinear = true;

    // Created lazily by the renderer; Release frees the GPU side (it is made
    // again on the next use).
    bool Create() { created_ = true; return true; }
    void Release();
    bool IsCreated() const { return created_; }
    uint64_t generation() const { return generation_; }

    // Pooled textures for one-off passes; released ones are reused by size and format.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::ARGB32);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    static void ClearTemporaryPool();

    // Where immediate drawing (Graphics, GL pixel drawing) goes; null is the screen.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

private:
    bool created_ = false;
    uint64_t generation_ = 0;
};

}  // namespace engine
