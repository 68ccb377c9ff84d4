/*
 * Decodes the line to code points, lets FriBidi reorder and shape them, then encodes the result as
 * UTF-8 again.
 */
#include "engine/ui/BidiText.h"

#include <fribidi.h>

#include <vector>

namespace engine {

std::string BidiText::LineToVisual(std::string_view line) {
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    // A code point takes at least one byte, so the byte count bounds the decoded length.
    std::vector<FriBidiChar> logical(line.size() + 1);
    const FriBidiStrIndex count =
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, line.data(), length, logical.data());
    if (count <= 0) return std::string(line);
    std::vector<FriBidiChar> visual(static_cast<size_t>(count) + 1);
    // A neutral base lets the first strongly directional letter decide the line's direction.
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (!fribidi_log2vis(logical.data(), count, &base, visual.data(), nullptr, nullptr, nullptr))
        return std::string(line);
    // Ligatures leave a filler where their second letter was.
    std::vector<FriBidiChar> shown;
    shown.reserve(static_cast<size_t>(count));
    for (FriBidiStrIndex k = 0; k < count; ++k)
        if (visual[static_cast<size_t>(k)] != FRIBIDI_CHAR_FILL) shown.push_back(visual[static_cast<size_t>(k)]);
    // Four bytes is the longest UTF-8 form; the extra one holds the terminator.
    std::vector<char> out(shown.size() * 4 + 1);
    const FriBidiStrIndex bytes = fribidi_unicode_to_charset(
        FRIBIDI_CHAR_SET_UTF8, shown.data(), static_cast<FriBidiStrIndex>(shown.size()), out.data());
    return std::string(out.data(), static_cast<size_t>(bytes > 0 ? bytes : 0));
}

}  // namespace engine
