#pragma once
#include <string_view>

namespace engine {

// The ids animators use for parameter and state names (32-bit FNV-1a, the
// same on every run).
class AnimatorHash {
public:
    static int Of(std::string_view name);
};

}  // namespace engine
