#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class Font;
class Texture2D;

// Text glyphs rendered by FreeType (through Font) into one-channel atlas
// pages the renderer samples as alpha. Glyphs are packed in shelves; a full
// page starts a new one.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    struct Entry {
        int page = -1;
        Rect uv;  // in the page, (0, 0) bottom-left
    };
    // Renders the glyph on first use; page -1 for glyphs without pixels.
    const Entry& Get(const Font& font, int face, uint32_t glyphIndex, int pixelSize);
    // The page as one 8-bit channel, rows bottom-up.
    const std::vector<unsigned char>& PagePixels(int page) const { return pages_[static_cast<size_t>(page)].pixels; }
    uint64_t PageVersion(int page) const { return pages_[static_cast<size_t>(page)].version; }
    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    struct Page {
        std::vector<unsigned char> pixels;
        int shelfY = 0, shelfH = 0, cursorX = 0;
        uint64_t version = 1;
    };
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<Page> pages_;
};

}  // namespace engine
