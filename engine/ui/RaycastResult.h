#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// One graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    float distance = 0.0f;   // from the event camera (0 for overlay canvases)
    int depth = 0;           // order inside its canvas: higher is drawn later, on top
    int sortingOrder = 0;    // of its canvas
    bool overlay = true;     // on a screen-space overlay canvas
    float cameraDepth = 0.0f;
    int canvasIndex = 0;     // enable order of its canvas (later on top on ties)
    Vector3 worldPosition;
    Vector2 screenPosition;

    bool isValid() const { return gameObject.get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
