/*
 * Fills a theme row in kColumns order, ending with its levels, and packs the fog colour into
 * bytes.
 */
#include "data/config/ThemeTemplate.h"

#include "data/config/LevelTemplate.h"

void ThemeTemplate::Read(FieldReader& r) {
    name = r.String();
    skybox = r.String();
    enableStamp = r.Bool();
    defaultTireEffect = r.String();
    fogR = r.Int();
    fogG = r.Int();
    fogB = r.Int();
    fogStart = r.Int();
    fogEnd = r.Int();
    hasShadow = r.Bool();
    cameraClipFar = r.Int();
    icon = r.String();
    r.List(level, levelList);
}

std::array<unsigned char, 3> ThemeTemplate::FogColor() const {
    // The mask wraps out-of-range values: 300 gives 44, not 255.
    return {static_cast<unsigned char>(fogR & 0xFF), static_cast<unsigned char>(fogG & 0xFF),
            static_cast<unsigned char>(fogB & 0xFF)};
}
