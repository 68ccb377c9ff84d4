/*
 * Mixes a name's bytes into an unsigned hash, where overflow is defined to wrap.
 */
#include "engine/animation/AnimatorHash.h"

#include <cstdint>

namespace engine {

int AnimatorHash::Of(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace engine
