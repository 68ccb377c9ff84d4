/*
 * Turns texts with right-to-left letters into visual order line by line and copies other texts as
 * they are. The scan decodes UTF-8 only as far as the first such letter.
 */
#include "framework/ArabicFixer.h"

#include "engine/ui/BidiText.h"

namespace {

// Next code point of a UTF-8 text (malformed bytes read as themselves).
char32_t NextCodePoint(std::string_view s, size_t& i) {
    // The lead byte tells how many bytes follow: D8 A7 has one, and 0x18 shifted by 6 plus 0x27
    // gives U+0627.
    const unsigned char c = static_cast<unsigned char>(s[i++]);
    int extra = 0;
    char32_t cp = c;
    if (c >= 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else if (c >= 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if (c >= 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    }
    // A sequence cut off by the end of the text stops there, so the index never passes the size.
    for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

bool IsRightToLeft(char32_t cp) {
    return (cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFC);
}

std::string FixLine(std::string_view line) {
    if (!ArabicFixer::HasRightToLeft(line)) return std::string(line);
    return engine::BidiText::LineToVisual(line);
}

}  // namespace

bool ArabicFixer::HasRightToLeft(std::string_view utf8) {
    size_t i = 0;
    while (i < utf8.size()) {
        // ASCII holds no right-to-left letters and skips the decoder.
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++i;
            continue;
        }
        if (IsRightToLeft(NextCodePoint(utf8, i))) return true;
    }
    return false;
}

std::string ArabicFixer::Fix(std::string_view utf8) {
    if (!HasRightToLeft(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    size_t start = 0;
    while (true) {
        const size_t end = utf8.find('\n', start);
        // A text ending in a line break yields an empty last piece, so the break is kept.
        out += FixLine(utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        out.push_back('\n');
        start = end + 1;
    }
    return out;
}
