#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/Asset.h"

namespace engine {

class Font;
class Graphic;

// Which font glyph a text vertex shows.
struct GlyphKey {
    const Font* font = nullptr;
    int face = -1;
    uint32_t glyphIndex = 0;
    int pixelSize = 14;
};

// What a graphic is drawn with: one texture (images, raw images), or glyphs
// looked up per vertex (texts).
struct UiTextureInfo {
    std::shared_ptr<Asset> texture;
    bool text = false;
    bool (*glyph)(const Graphic& graphic, int glyphIndex, GlyphKey& out) = nullptr;
};

UiTextureInfo ResolveGraphicTexture(const Graphic& graphic);
// Lets the renderer upload the UI area's Texture2D pictures; idempotent.
void RegisterUiTextureSource();

}  // namespace engine
