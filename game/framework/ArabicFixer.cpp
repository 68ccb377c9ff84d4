#include "framework/ArabicFixer.h"

#include <fribidi.h>

#include <vector>

namespace {

// Next code point of a UTF-8 text (malformed bytes read as themselves).
char32_t NextCodePoint(std::string_view s, size_t& i) {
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
    for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

bool IsRightToLeft(char32_t cp) {
    return (cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFC);
}

std::string FixLine(std::string_view line) {
    if (!ArabicFixer::HasRightToLeft(line)) return std::string(line);
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiChar> logical(line.size() + 1);
    const FriBidiStrIndex count =
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, line.data(), length, logical.data());
    if (count <= 0) return std::string(line);
    std::vector<FriBidiChar> visual(static_cast<size_t>(count) + 1);
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (!fribidi_log2vis(logical.data(), count, &base, visual.data(), nullptr, nullptr, nullptr))
        return std::string(line);
    // Ligatures leave a filler where their second letter was.
    std::vector<FriBidiChar> shown;
    shown.reserve(static_cast<size_t>(count));
    for (FriBidiStrIndex k = 0; k < count; ++k)
        if (visual[static_cast<size_t>(k)] != FRIBIDI_CHAR_FILL) shown.push_back(visual[static_cast<size_t>(k)]);
    std::vector<char> out(shown.size() * 4 + 1);
    const FriBidiStrIndex bytes = fribidi_unicode_to_charset(
        FRIBIDI_CHAR_SET_UTF8, shown.data(), static_cast<FriBidiStrIndex>(shown.size()), out.data());
    return std::string(out.data(), static_cast<size_t>(bytes > 0 ? bytes : 0));
}

}  // namespace

bool ArabicFixer::HasRightToLeft(std::string_view utf8) {
    size_t i = 0;
    while (i < utf8.size()) {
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
        out += FixLine(utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        out.push_back('\n');
        start = end + 1;
    }
    return out;
}
