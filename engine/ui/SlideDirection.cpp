/*
 * Keeps the table pairing each direction with its name, built on the first call and returned by
 * reference, so callers share one copy.
 */
#include "engine/ui/SlideDirection.h"

namespace engine {

const std::vector<std::pair<const char*, SlideDirection>>& SlideDirectionNames() {
    static const std::vector<std::pair<const char*, SlideDirection>> names = {
        {"LeftToRight", SlideDirection::LeftToRight},
        {"RightToLeft", SlideDirection::RightToLeft},
        {"BottomToTop", SlideDirection::BottomToTop},
        {"TopToBottom", SlideDirection::TopToBottom}};
    return names;
}

}  // namespace engine
