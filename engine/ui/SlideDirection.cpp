#include "engine/ui/SlideDirection.h"

#include "engine/ui/UiFields.h"

namespace engine {

void ReadSlideDirection(const Json& f, SlideDirection& out, PrefabReader& reader) {
    uifields::Enum(f, "direction", out,
                   {{"LeftToRight", SlideDirection::LeftToRight},
                    {"RightToLeft", SlideDirection::RightToLeft},
                    {"BottomToTop", SlideDirection::BottomToTop},
                    {"TopToBottom", SlideDirection::TopToBottom}},
                   reader);
}

}  // namespace engine
