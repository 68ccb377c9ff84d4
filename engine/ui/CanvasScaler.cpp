#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Screen.h"
#include "engine/ui/UiFields.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(float w, float h, float dpi) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor > 0.0f ? scaleFactor : 1.0f;
        case ScaleMode::ConstantPhysicalSize: {
            const float screenDpi = dpi > 0.0f ? dpi : fallbackScreenDPI;
            return defaultSpriteDPI > 0.0f ? screenDpi / defaultSpriteDPI : 1.0f;
        }
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || w <= 0.0f || h <= 0.0f) return 1.0f;
    const float rx = w / referenceResolution.x, ry = h / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(rx, ry);
        case ScreenMatchMode::Shrink:
            return std::max(rx, ry);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float t = Mathf::Clamp01(matchWidthOrHeight);
    return std::pow(2.0f, Mathf::LerpUnclamped(std::log2(rx), std::log2(ry), t));
}

float CanvasScaler::ComputeScaleFactor() const {
    return ComputeScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()),
                              Screen::dpi());
}

void CanvasScaler::Deserialize(const Json& f, PrefabReader& reader) {
    using namespace uifields;
    Enum(f, "uiScaleMode", uiScaleMode,
         {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
          {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize},
          {"ConstantPhysicalSize", ScaleMode::ConstantPhysicalSize}},
         reader);
    Enum(f, "screenMatchMode", screenMatchMode,
         {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
          {"Expand", ScreenMatchMode::Expand},
          {"Shrink", ScreenMatchMode::Shrink}},
         reader);
    Float(f, "scaleFactor", scaleFactor);
    if (Has(f, "referenceResolution")) referenceResolution = reader.ReadVector2(f["referenceResolution"]);
    Float(f, "matchWidthOrHeight", matchWidthOrHeight);
    Float(f, "referencePixelsPerUnit", referencePixelsPerUnit);
    Float(f, "fallbackScreenDPI", fallbackScreenDPI);
    Float(f, "defaultSpriteDPI", defaultSpriteDPI);
}

}  // namespace engine
