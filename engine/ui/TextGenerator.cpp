/*
 * Lays out a UTF-8 string in a rectangle. Parse decodes it and resolves tags into characters that
 * each carry their own size, colour and style; BreakLines splits those into index ranges with
 * measured widths; Populate then stacks the lines from the top down and places a box for each
 * visible glyph. The preferred-size functions share the first two stages but skip placement, so
 * measuring and drawing agree on where lines break. Local y grows upwards, so each following line
 * has a smaller top.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/math/ColorUtility.h"

namespace engine {

// Text::Generate reuses its glyphs while this holds, so any setting that affects layout or colour
// has to be compared here. Floats are compared exactly.
bool TextGenerationSettings::operator==(const TextGenerationSettings& o) const {
    return font == o.font && fontSize == o.fontSize && lineSpacing == o.lineSpacing && richText == o.richText &&
           alignment == o.alignment && horizontalOverflow == o.horizontalOverflow &&
           verticalOverflow == o.verticalOverflow && color == o.color && bounds == o.bounds;
}

std::vector<char32_t> TextGenerator::DecodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The leading bits of the first byte give the sequence length, 0 meaning it cannot start
        // one. For the bytes C3 A9 the length is 2, cp starts as 3, and the loop below makes it (3
        // << 6) | 0x29 = 0xE9.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + static_cast<size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c >> 6) != 0x2) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            // A malformed or cut-off sequence yields one replacement character and skips a single
            // byte, so decoding resumes at the next possible start.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

namespace {

// Non-spacing marks of the game's scripts: combining accents, Cyrillic
// and Hebrew points, Arabic vowels and Quranic signs.
bool IsCombiningMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) || (c >= 0x0591 && c <= 0x05C7) ||
           (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06ED) || (c >= 0x08D3 && c <= 0x08FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// Characters [from, to) as a string, or an empty one if any is not ASCII; Parse then matches no
// tag and leaves the text as written.
std::string Ascii(const std::vector<char32_t>& cps, size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to; ++i) {
        if (cps[i] > 0x7F) return {};
        s.push_back(static_cast<char>(cps[i]));
    }
    return s;
}

std::string Unquote(std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    return v;
}

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// One line as the range [begin, end) of the parsed characters. A newline belongs to no range. The
// width leaves out trailing blanks, though they stay in the range.
struct Laid {
    size_t begin;
    size_t end;
    float width;
    int maxSize;
};

std::vector<Laid> BreakLines(const std::vector<TextGenerator::RichChar>& chars, const Font& font, float maxWidth,
                             bool wrap, int defaultSize) {
    std::vector<Laid> lines;
    const size_t n = chars.size();
    auto push = [&](size_t b, size_t e) {
        // Trailing spaces and tabs are not measured, so they do not shift centred or right-aligned
        // lines.
        size_t last = e;
        while (last > b && (chars[last - 1].c == U' ' || chars[last - 1].c == U'\t')) --last;
        float w = 0.0f;
        int maxSize = 0;
        for (size_t k = b; k < e; ++k) {
            if (k < last) w += font.GetGlyph(chars[k].c, chars[k].size).advance;
            maxSize = std::max(maxSize, chars[k].size);
        }
        // An empty line still needs a height: it takes the size of its own newline, or of the last
        // character when the text ends in a newline, or the default for empty text. That makes
        // empty text one line, not none.
        if (maxSize == 0) maxSize = b < n ? chars[b].size : (b > 0 ? chars[b - 1].size : defaultSize);
        lines.push_back({b, e, w, maxSize});
    };
    size_t i = 0, lineStart = 0, lastBreak = std::numeric_limits<size_t>::max();
    float x = 0.0f;
    while (i < n) {
        const char32_t c = chars[i].c;
        if (c == U'\n') {
            push(lineStart, i);
            lineStart = ++i;
            x = 0.0f;
            lastBreak = std::numeric_limits<size_t>::max();
            continue;
        }
        const float adv = font.GetGlyph(c, chars[i].size).advance;
        // CJK characters allow a break before them as well as after, even next to a Latin word.
        if (IsCjk(c) && i > lineStart) lastBreak = i;
        // A space never starts a new line but hangs past the edge. Requiring i > lineStart puts at
        // least one character on each line, so the loop advances even when the width is smaller
        // than a glyph.
        if (wrap && x + adv > maxWidth + 0.01f && i > lineStart && c != U' ') {
            const bool atBreak = lastBreak != std::numeric_limits<size_t>::max() && lastBreak > lineStart;
            // Goes back to the last break, or splits the word when the line has none. With
            // advances of 10 and a width of 45, "aa bb" overflows at the second b; the line ends
            // at index 3 with width 20, and i returns to 3 to measure "bb" again.
            const size_t end = atBreak ? lastBreak : i;
            push(lineStart, end);
            i = end;
            while (i < n && chars[i].c == U' ') ++i;
            lineStart = i;
            x = 0.0f;
            lastBreak = std::numeric_limits<size_t>::max();
            continue;
        }
        x += adv;
        ++i;
        if (c == U' ' || IsCjk(c)) lastBreak = i;
    }
    push(lineStart, n);
    return lines;
}

}  // namespace

std::vector<TextGenerator::RichChar> TextGenerator::Parse(const std::string& utf8, const TextGenerationSettings& s) {
    const std::vector<char32_t> cps = DecodeUtf8(utf8);
    std::vector<RichChar> out;
    out.reserve(cps.size());
    // Stacks whose bottom entry is the component's own value and is never popped, so surplus
    // closing tags do no harm. In <size=20>a<size=30>b</size>c</size> the c is back at 20.
    std::vector<int> sizes{s.fontSize};
    std::vector<Color> colors{s.color};
    int bold = 0, italic = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        if (s.richText && cps[i] == U'<') {
            // The scan stops at another '<' or after 63 characters of tag, so a lone '<' is kept
            // as text and a tag right behind it is still recognised.
            size_t close = i + 1;
            while (close < cps.size() && close - i < 64 && cps[close] != U'>' && cps[close] != U'<') ++close;
            if (close < cps.size() && cps[close] == U'>') {
                const std::string tag = Ascii(cps, i + 1, close);
                bool known = true;
                if (tag == "b") {
                    ++bold;
                } else if (tag == "/b") {
                    bold = std::max(0, bold - 1);
                } else if (tag == "i") {
                    ++italic;
                } else if (tag == "/i") {
                    italic = std::max(0, italic - 1);
                } else if (tag == "/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag.rfind("size=", 0) == 0) {
                    const std::string v = Unquote(tag.substr(5));
                    char* end = nullptr;
                    const long size = std::strtol(v.c_str(), &end, 10);
                    // The whole value must be a number from 1 to 1000; "20px" stops at the p, and
                    // the tag is shown as text.
                    known = !v.empty() && end && *end == '\0' && size > 0 && size <= 1000;
                    if (known) sizes.push_back(static_cast<int>(size));
                } else if (tag.rfind("color=", 0) == 0) {
                    Color c;
                    known = ColorUtility::TryParseHtmlString(Unquote(tag.substr(6)), c);
                    if (known) colors.push_back(c);
                } else {
                    known = false;
                }
                if (known) {
                    i = close;
                    continue;
                }
            }
        }
        // Dropping the carriage return makes CRLF a single line break.
        if (cps[i] == U'\r') continue;
        out.push_back({cps[i], sizes.back(), colors.back(), bold > 0, italic > 0});
    }
    return out;
}

void TextGenerator::Populate(const std::string& text, const TextGenerationSettings& s) {
    glyphs_.clear();
    lines_.clear();
    fits_ = true;
    const std::shared_ptr<Font> font = s.font ? s.font : Font::Default();
    const std::vector<RichChar> chars = Parse(text, s);
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    const std::vector<Laid> laid = BreakLines(chars, *font, s.bounds.width, wrap, s.fontSize);

    std::vector<float> heights;
    float total = 0.0f;
    size_t visible = 0;
    for (const Laid& l : laid) {
        const float h = font->GetLineMetrics(l.maxSize).lineHeight * s.lineSpacing;
        // Layout stops at the first line that does not fit, even if a later one is shorter. If the
        // first line is too tall, nothing is drawn.
        if (s.verticalOverflow == VerticalWrapMode::Truncate && total + h > s.bounds.height + 0.01f) {
            fits_ = false;
            break;
        }
        heights.push_back(h);
        total += h;
        ++visible;
    }
    const float alignX = AlignmentOnAxis(s.alignment, 0), alignY = AlignmentOnAxis(s.alignment, 1);
    // Places the block of visible lines by its total height. With a height of 100 and a total of
    // 40, middle alignment starts 30 below the top edge and lower alignment 60. If overflowing
    // lines exceed the height, the difference is negative and the block rises above the edge.
    float top = s.bounds.yMax() - (s.bounds.height - total) * alignY;
    for (size_t li = 0; li < visible; ++li) {
        const Laid& l = laid[li];
        TextLine line;
        line.top = top;
        line.height = heights[li];
        line.width = l.width;
        // Line spacing scales the distance between lines but not the ascender, so extra space
        // falls below the text.
        line.baseline = top - font->GetLineMetrics(l.maxSize).ascender;
        float x = s.bounds.xMin() + (s.bounds.width - l.width) * alignX;
        size_t base = SIZE_MAX;  // the last spacing glyph drawn on this line
        for (size_t k = l.begin; k < l.end; ++k) {
            const RichChar& rc = chars[k];
            const Font::Glyph& g = font->GetGlyph(rc.c, rc.size);
            // Characters without an outline, such as spaces, only move x, so indices in glyphs_ do
            // not match character indices.
            if (g.found && g.width > 0.0f && g.height > 0.0f) {
                TextGlyph tg;
                tg.character = rc.c;
                tg.fontSize = rc.size;
                tg.face = g.face;
                tg.glyphIndex = g.glyphIndex;
                tg.rect = Rect(x + g.bearingX, line.baseline + g.bearingY - g.height, g.width, g.height);
                // Without a shaping engine's anchors, a mark (an Arabic vowel, an accent) sits
                // centred on the letter drawn before it; visual order keeps marks after their letter.
                const bool mark = g.advance == 0.0f && IsCombiningMark(rc.c);
                if (mark && base != SIZE_MAX) {
                    const Rect& letter = glyphs_[base].rect;
                    // Only x changes: a mark 4 wide over a letter 10 wide at x = 20 goes to 23.
                    tg.rect.x = letter.x + (letter.width - g.width) * 0.5f;
                }
                tg.color = rc.color;
                tg.bold = rc.bold;
                tg.italic = rc.italic;
                tg.line = static_cast<int>(li);
                glyphs_.push_back(tg);
                // Marks do not become the base, so several in a row all centre on the same letter.
                if (!mark) base = glyphs_.size() - 1;
            }
            x += g.advance;
        }
        lines_.push_back(line);
        top -= heights[li];
    }
}

float TextGenerator::PreferredWidth(const std::string& text, const TextGenerationSettings& s) {
    const std::shared_ptr<Font> font = s.font ? s.font : Font::Default();
    float w = 0.0f;
    for (const Laid& l : BreakLines(Parse(text, s), *font, 0.0f, false, s.fontSize)) w = std::max(w, l.width);
    return w;
}

// Sums every line regardless of the rectangle's height, since truncation happens only in Populate.
float TextGenerator::PreferredHeight(const std::string& text, const TextGenerationSettings& s) {
    const std::shared_ptr<Font> font = s.font ? s.font : Font::Default();
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    float h = 0.0f;
    for (const Laid& l : BreakLines(Parse(text, s), *font, s.bounds.width, wrap, s.fontSize))
        h += font->GetLineMetrics(l.maxSize).lineHeight * s.lineSpacing;
    return h;
}

}  // namespace engine
