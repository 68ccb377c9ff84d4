/*
 * Recycles temporary render textures through one free list and remembers the active one.
 * GetTemporary takes a match off the list or makes a new texture. ReleaseTemporary puts it back,
 * dropping the oldest entry once more than 16 are held.
 */
#include "engine/graphics/RenderTexture.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Pool {
    std::vector<std::shared_ptr<RenderTexture>> free;
    std::shared_ptr<RenderTexture> active;
};
Pool& P() {
    static Pool p;
    return p;
}

int ClampSize(int v) { return std::clamp(v, 1, 8192); }

}  // namespace

RenderTexture::RenderTexture(int w, int h, int d, RenderTextureFormat f)
    : width(ClampSize(w)), height(ClampSize(h)), depth(d), format(f) {}

void RenderTexture::Release() {
    created_ = false;
    ++generation_;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int w, int h, int d, RenderTextureFormat f) {
    // Clamped before the search because stored sizes are clamped too: a request for 0 x 9000 looks
    // for 1 x 8192.
    w = ClampSize(w);
    h = ClampSize(h);
    auto& pool = P().free;
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        RenderTexture& t = **it;
        if (t.width == w && t.height == h && t.depth == d && t.format == f) {
            auto out = *it;
            pool.erase(it);
            return out;
        }
    }
    auto t = std::make_shared<RenderTexture>(w, h, d, f);
    t->name = "TempBuffer";
    return t;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    auto& pool = P().free;
    // A second release of the same texture is ignored; two entries would lend it to two callers at
    // once.
    if (std::find(pool.begin(), pool.end(), texture) == pool.end()) pool.push_back(texture);
    if (pool.size() > 16) pool.erase(pool.begin());
}

void RenderTexture::ClearTemporaryPool() { P().free.clear(); }

std::shared_ptr<RenderTexture> RenderTexture::active() { return P().active; }
void RenderTexture::SetActive(std::shared_ptr<RenderTexture> t) { P().active = std::move(t); }

}  // namespace engine
