#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Asset.h"

namespace engine {

// A chain of font faces read with FreeType: a character missing in the
// first face comes from the next one that has it. The default chain covers
// the game's languages with the fonts of the Debian packages
// fonts-noto-core, fonts-noto-cjk and fonts-dejavu-core: Noto Sans (Latin,
// Cyrillic), DejaVu Sans, Noto Sans Arabic (Arabic, Farsi) and Noto Sans CJK
// (Chinese, Japanese, Korean). Files are looked up at known paths with
// fallbacks; missing ones are skipped (logged once).
//
// Sizes are in pixels; metrics come from the hinted outlines.
class Font : public Asset {
public:
    struct FaceFile {
        std::string file;
        int index = 0;  // face inside a collection (.ttc)
    };
    struct Glyph {
        bool found = false;     // false: no face has it (drawn as nothing, advance of a space)
        int face = -1;          // which face of the chain
        uint32_t glyphIndex = 0;
        float advance = 0.0f;
        float bearingX = 0.0f;  // from the pen to the left of the outline
        float bearingY = 0.0f;  // from the baseline up to the top of the outline
        float width = 0.0f;
        float height = 0.0f;
    };
    struct LineMetrics {
        float ascender = 0.0f;   // above the baseline
        float descender = 0.0f;  // below the baseline (negative)
        float lineHeight = 0.0f;
    };
    // An 8-bit coverage bitmap, rows top to bottom (for the renderer's glyph atlas).
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;  // pen to bitmap left, pixels
        int top = 0;   // baseline to bitmap top, pixels
        std::vector<uint8_t> coverage;
    };

    Font();
    ~Font() override;
    Font(const Font&) = delete;

    // Chinese, Japanese and Korean share characters drawn differently in
    // each; the default chain's CJK face follows the game's language.
    enum class CjkRegion { SimplifiedChinese, TraditionalChinese, Japanese, Korean };
    static void SetDefaultCjkRegion(CjkRegion region);
    static CjkRegion defaultCjkRegion();

    // The shared default chain (for the current CJK region).
    static std::shared_ptr<Font> Default();
    // "" or a built-in name ("Arial", "Default") gives the default chain;
    // otherwise a font file under the assets (".ttf"/".otf"/".ttc" may be left
    // out) first, with the default chain behind it. Unknown names log once
    // and give the default chain.
    static std::shared_ptr<Font> Load(std::string_view nameOrPath);
    // A chain from these files (missing ones skipped).
    static std::shared_ptr<Font> FromFaces(const std::vector<FaceFile>& faces, const std::string& name);

    int faceCount() const { return static_cast<int>(faces_.size()); }
    const std::string& faceFile(int face) const;
    bool HasCharacter(char32_t c) const;

    const Glyph& GetGlyph(char32_t c, int pixelSize) const;
    LineMetrics GetLineMetrics(int pixelSize) const;
    Bitmap RenderGlyph(int face, uint32_t glyphIndex, int pixelSize) const;

private:
    struct Face;
    bool SetSize(int face, int pixelSize) const;
    std::vector<std::unique_ptr<Face>> faces_;
    mutable std::unordered_map<uint64_t, Glyph> glyphs_;
    mutable std::unordered_map<int, LineMetrics> lines_;
};

}  // namespace engine
