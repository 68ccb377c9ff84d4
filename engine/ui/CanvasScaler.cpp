/*
 * Turns screen size and DPI into the canvas scale factor according to the chosen mode. The two
 * fixed modes return from the first switch, and ScaleWithScreenSize goes on to compare the screen
 * with the reference resolution. Settings that would give a zero divisor fall back to 1.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentDecl.h"
#include "engine/graphics/Screen.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(float w, float h, float dpi) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor > 0.0f ? scaleFactor : 1.0f;
        case ScaleMode::ConstantPhysicalSize: {
            // A screen that reports no DPI uses the fallback; 144 DPI against a default of 96
            // gives 1.5.
            const float screenDpi = dpi > 0.0f ? dpi : fallbackScreenDPI;
            return defaultSpriteDPI > 0.0f ? screenDpi / defaultSpriteDPI : 1.0f;
        }
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // Keeps zero out of the divisions here and out of the logarithms below.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || w <= 0.0f || h <= 0.0f) return 1.0f;
    const float rx = w / referenceResolution.x, ry = h / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            // The smaller ratio keeps the canvas at least as large as the reference: 1600x600
            // against 800x600 gives factor 1 and a 1600x600 canvas.
            return std::min(rx, ry);
        case ScreenMatchMode::Shrink:
            // The larger ratio keeps it no larger than the reference: the same screen gives factor
            // 2 and an 800x300 canvas.
            return std::max(rx, ry);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float t = Mathf::Clamp01(matchWidthOrHeight);
    // Blending logarithms lets doubling and halving cancel out: ratios 2 and 0.5 at t = 0.5 give
    // 1, where a plain average would give 1.25.
    return std::pow(2.0f, Mathf::LerpUnclamped(std::log2(rx), std::log2(ry), t));
}

float CanvasScaler::ComputeScaleFactor() const {
    return ComputeScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()),
                              Screen::dpi());
}

void CanvasScaler::Declare(ComponentDecl<CanvasScaler>& d) {
    static const EnumNames<ScaleMode> scaleModes = {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                                                    {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize},
                                                    {"ConstantPhysicalSize", ScaleMode::ConstantPhysicalSize}};
    static const EnumNames<ScreenMatchMode> matchModes = {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                                          {"Expand", ScreenMatchMode::Expand},
                                                          {"Shrink", ScreenMatchMode::Shrink}};
    d.Name("CanvasScaler")
        .Base<Behaviour>()
        .Enum("uiScaleMode", &CanvasScaler::uiScaleMode, scaleModes)
        .Enum("screenMatchMode", &CanvasScaler::screenMatchMode, matchModes)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit)
        .Field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI)
        .Field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI);
}

}  // namespace engine
