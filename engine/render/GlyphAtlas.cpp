/*
 * Looks up a glyph by font, face, index and size and, on a miss, renders it and packs it into the
 * last page. Glyphs run left to right on a shelf as tall as its tallest glyph; when the row is
 * full a new shelf opens above the used space, and when the height is full a new page does. Each
 * copy raises the page's version, which tells users of its pixels to upload again.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <functional>

#include "engine/ui/Font.h"

namespace engine {

const GlyphAtlas::Entry& GlyphAtlas::Get(const Font& font, int face, uint32_t glyphIndex, int pixelSize) {
    // The face sits in the top 8 bits, the size in bits 40 to 51 and the glyph index in the low
    // 32, all mixed with a hash of the font's address.
    const uint64_t key = (std::hash<const void*>()(&font) * 1000003u) ^ (static_cast<uint64_t>(face & 0xFF) << 56) ^
                         (static_cast<uint64_t>(pixelSize & 0xFFF) << 40) ^ glyphIndex;
    auto it = entries_.find(key);
    if (it != entries_.end()) return it->second;
    // The entry is stored before rendering, so blank or oversized glyphs are remembered with page
    // -1 and not rendered again.
    Entry& e = entries_[key];
    const Font::Bitmap bmp = font.RenderGlyph(face, glyphIndex, pixelSize);
    if (bmp.width <= 0 || bmp.height <= 0 || bmp.width > kPageSize - 2 || bmp.height > kPageSize - 2) return e;
    const int w = bmp.width + 2, h = bmp.height + 2;  // one pixel of clear border each side
    if (pages_.empty()) pages_.push_back(Page{std::vector<unsigned char>(kPageSize * kPageSize, 0)});
    Page* p = &pages_.back();
    if (p->cursorX + w > kPageSize) {
        p->shelfY += p->shelfH;
        p->shelfH = 0;
        p->cursorX = 0;
    }
    if (p->shelfY + h > kPageSize) {
        pages_.push_back(Page{std::vector<unsigned char>(kPageSize * kPageSize, 0)});
        p = &pages_.back();
    }
    const int x0 = p->cursorX + 1, yTop = p->shelfY + 1;  // yTop counts from the page's top
    for (int y = 0; y < bmp.height; ++y) {
        // A glyph at shelf 0 has yTop 1, so its first row lands in page row 1022.
        const int row = kPageSize - 1 - (yTop + y);  // bitmaps run top-down, pages bottom-up
        std::copy_n(&bmp.coverage[static_cast<size_t>(y * bmp.width)], bmp.width,
                    &p->pixels[static_cast<size_t>(row * kPageSize + x0)]);
    }
    p->cursorX += w;
    p->shelfH = std::max(p->shelfH, h);
    ++p->version;
    const float s = 1.0f / kPageSize;
    // The glyph's lowest row: with yTop 1 and height 20 it is 1024 - 21 = 1003, the bottom edge of
    // the UV rectangle.
    const float yBottom = static_cast<float>(kPageSize - (yTop + bmp.height));
    e.page = static_cast<int>(pages_.size()) - 1;
    e.uv = Rect(static_cast<float>(x0) * s, yBottom * s, static_cast<float>(bmp.width) * s,
                static_cast<float>(bmp.height) * s);
    return e;
}

}  // namespace engine
