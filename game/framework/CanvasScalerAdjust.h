#pragma once
#include "engine/scene/MonoBehaviour.h"

// A scene may carry it on a canvas: on creation it fits the canvas camera's
// orthographic size and the canvas size to the screen, keeping at least
// MinWidth x MinHeight canvas units visible, times Scale.
class CanvasScalerAdjust : public engine::MonoBehaviour {
public:
    float Scale = 1.0f;
    float MinWidth = 1280.0f;
    float MinHeight = 720.0f;

    void Awake() override;
    static void Declare(engine::ComponentDecl<CanvasScalerAdjust>& d);
};
