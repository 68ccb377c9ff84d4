/*
 * Tells the renderer what picture or glyph a UI graphic shows. ResolveGraphicTexture picks by
 * concrete type: images and raw images hand over a texture, while texts hand over a function that
 * UiRenderer calls per vertex. Texture2D pixels reach the GPU cache through a resolver registered
 * once.
 */
#include "engine/render/UiTextures.h"

#include "engine/render/GpuCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture2D.h"

namespace engine {
namespace {

bool FromTexture2D(const Asset& a, TexturePixels& out) {
    const auto* t = dynamic_cast<const Texture2D*>(&a);
    // A pixel array shorter than the stated size is refused, so an upload cannot read past its
    // end: 64x64 needs 16384 values.
    if (!t || t->width() <= 0 || t->height() <= 0 ||
        t->pixels().size() < static_cast<size_t>(t->width()) * static_cast<size_t>(t->height()) * 4)
        return false;
    out.width = t->width();
    out.height = t->height();
    out.channels = 4;
    out.pixels = t->pixels().data();
    out.version = t->version();
    out.bilinear = t->filterMode != FilterMode::Point;
    out.repeat = t->wrapMode == TextureWrapMode::Repeat;
    return true;
}

bool TextGlyphKey(const Graphic& g, int index, GlyphKey& out) {
    const auto* text = dynamic_cast<const Text*>(&g);
    if (!text) return false;
    const auto& glyphs = text->glyphs();
    if (index < 0 || index >= static_cast<int>(glyphs.size())) return false;
    const TextGlyph& tg = glyphs[static_cast<size_t>(index)];
    if (tg.face < 0) return false;
    // The static pointer keeps the default font alive, so the raw pointer put in the key stays
    // valid between calls.
    static const std::shared_ptr<Font> fallback = Font::Default();
    out.font = text->font ? text->font.get() : fallback.get();
    out.face = tg.face;
    out.glyphIndex = tg.glyphIndex;
    out.pixelSize = tg.fontSize;
    return true;
}

}  // namespace

void RegisterUiTextureSource() { GpuCache::AddResolver(&FromTexture2D); }

UiTextureInfo ResolveGraphicTexture(const Graphic& g) {
    UiTextureInfo info;
    if (const auto* img = dynamic_cast<const Image*>(&g)) {
        // An image without an active sprite leaves the texture null.
        if (const auto& s = img->activeSprite()) info.texture = s->texture;
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&g)) {
        info.texture = raw->texture;
    } else if (dynamic_cast<const Text*>(&g)) {
        info.text = true;
        info.glyph = &TextGlyphKey;
    }
    return info;
}

}  // namespace engine
