#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
    std::shared_ptr<Font> font;
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    Color color = Color::white();
    Rect bounds;  // the text's rectangle in local space

    bool operator==(const TextGenerationSettings& o) const;
};

// One character to draw, placed in local space.
struct TextGlyph {
    char32_t character = 0;
    int fontSize = 14;
    int face = -1;  // face of the font chain (-1: no outline, nothing drawn)
    uint32_t glyphIndex = 0;
    Rect rect;      // the outline's box
    Color color = Color::white();
    bool bold = false;
    bool italic = false;
    int line = 0;
};

struct TextLine {
    float top = 0.0f;  // y of the line's top, local space
    float height = 0.0f;
    float width = 0.0f;
    float baseline = 0.0f;
};

// Lays text out: rich-text tags, line breaks, word wrap (CJK text breaks
// between any two characters), alignment and truncation. Tags understood:
// <b>, <i>, <size=N>, <color=#RRGGBB[AA]> or <color=name>, and their
// closing forms; anything else stays as written.
class TextGenerator {
public:
    struct RichChar {
        char32_t c;
        int size;
        Color color;
        bool bold;
        bool italic;
    };

    static std::vector<RichChar> Parse(const std::string& utf8, const TextGenerationSettings& s);
    static std::vector<char32_t> DecodeUtf8(const std::string& utf8);

    void Populate(const std::string& text, const TextGenerationSettings& settings);

    const std::vector<TextGlyph>& glyphs() const { return glyphs_; }
    const std::vector<TextLine>& lines() const { return lines_; }
    // Lines laid out before truncation; false when some were cut off.
    bool fitsVertically() const { return fits_; }

    // Width of the longest line without wrapping; height of all lines
    // wrapped at the settings' width (or unwrapped with Overflow).
    static float PreferredWidth(const std::string& text, const TextGenerationSettings& settings);
    static float PreferredHeight(const std::string& text, const TextGenerationSettings& settings);

private:
    std::vector<TextGlyph> glyphs_;
    std::vector<TextLine> lines_;
    bool fits_ = true;
};

}  // namespace engine
