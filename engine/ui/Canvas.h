#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Ref.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a drawn UI tree, or a nested canvas with its own draw order.
//
// Screen-space canvases size their root rectangle to the screen divided by
// the scale factor (from a CanvasScaler on the same object when there is
// one). An overlay canvas is placed so that its world space is the screen in
// pixels (origin bottom-left); a camera canvas stands planeDistance in front
// of its camera and fills its view. World-space canvases keep their
// transform.
//
// Draw and hit order: overlay canvases above the others, then by
// sortingOrder (higher on top); a nested canvas takes its parent's order
// unless overrideSorting is set.
class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    bool overrideSorting = false;
    bool pixelPerfect = false;
    float referencePixelsPerUnit = 100.0f;
    std::string sortingLayerName = "Default";

    int sortingOrder = 0;
    // The order this canvas draws at: its own when root or overriding, else its parent canvas's.
    int renderOrder() const;
    // The scale factor used for the root rectangle (set by a CanvasScaler).
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose order this one draws in (itself when root or overriding).
    const Canvas* sortingCanvas() const;
    // The camera its screen points go through: null for overlay canvases.
    Camera* eventCamera() const;

    // Sizes and places the root rectangle for the current screen (root screen-space canvases).
    void SyncToScreen();
    // Lays out every canvas now (also done every frame).
    static void ForceUpdateCanvases();

    static void Declare(ComponentDecl<Canvas>& d);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1.0f;
    bool syncing_ = false;
    // What the last overlay layout was made for (skips the work when unchanged).
    struct SyncKey {
        int width = -1, height = -1;
        float dpi = 0.0f, scale = 0.0f;
        const void* rect = nullptr;
        bool operator==(const SyncKey&) const = default;
    };
    SyncKey lastSync_;
};

}  // namespace engine
