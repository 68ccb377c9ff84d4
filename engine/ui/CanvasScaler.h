#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

// Sets the scale factor of the canvas on the same object from the screen.
// ScaleWithScreenSize blends the width and height ratios to the reference
// resolution logarithmically (matchWidthOrHeight 0 = width, 1 = height).
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;
    float fallbackScreenDPI = 96.0f;
    float defaultSpriteDPI = 96.0f;

    // The factor for a screen of this size.
    float ComputeScaleFactor(float screenWidth, float screenHeight, float dpi) const;
    float ComputeScaleFactor() const;

    static void Declare(ComponentDecl<CanvasScaler>& d);
};

}  // namespace engine
