#pragma once
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// HTML colour strings: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex, any case)
// or a basic colour name ("red", "white", "orange", ...).
struct ColorUtility {
    // On failure returns false and leaves color untouched.
    static bool TryParseHtmlString(std::string_view htmlString, Color& color);
    // "RRGGBB" / "RRGGBBAA", upper-case hex without '#'.
    static std::string ToHtmlStringRGB(const Color& color);
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace engine
