#pragma once
#include <string>
#include <string_view>

namespace engine {

// The Unicode bidirectional algorithm for one line of UTF-8 text: returns
// the line in visual order (left to right as drawn), with Arabic letters
// in their joined presentation forms and ligature fillers dropped. A line
// that cannot be converted comes back unchanged.
class BidiText {
public:
    static std::string LineToVisual(std::string_view utf8Line);
};

}  // namespace engine
