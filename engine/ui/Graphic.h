#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Base of everything drawn on a canvas. A graphic's mesh is built on demand
// from its current fields (nothing to mark dirty): OnPopulateMesh fills it
// in local space, then every enabled mesh effect on the same object
// (BaseMeshEffect::ModifyMesh) changes it in component order.
//
// The renderer takes GenerateCanvasMesh(): positions in the root canvas's
// local space (for an overlay canvas: screen pixels divided by the scale
// factor, origin at the canvas centre; multiply by the canvas's
// localToWorldMatrix for screen pixels), colours already multiplied by the
// fade colour and the canvas group alphas, plus the clip rectangle of the
// masks above it.
class Graphic : public Behaviour {
public:
    Graphic() = default;
    Graphic(const Graphic& other);

    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;

    UiMesh GenerateMesh() const;
    UiMesh GenerateCanvasMesh() const;
    // Intersection of the mask rectangles above, in root canvas space; false when unclipped.
    bool GetCanvasClipRect(Rect& out) const;

    // Whether a screen point lands on this graphic: inside its rectangle,
    // raycastTarget set, active, and allowed by masks and canvas groups above.
    virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;

    // The fade colour multiplied into the mesh (what Selectable transitions change).
    const Color& canvasRendererColor() const { return rendererColor_; }
    void SetCanvasRendererColor(const Color& c) { rendererColor_ = c; }
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // Advances a running fade (UiSystem calls it every frame); false once finished.
    bool TickFade();

    // Rectangle size in pixels for SetNativeSize-like helpers (0 by default).
    virtual void SetNativeSize() {}

    void Awake() override;
    static void Declare(ComponentDecl<Graphic>& d);

protected:
    virtual void OnPopulateMesh(VertexHelper& vh) const;
    // Colour as a vertex colour.
    Color32 vertexColor() const { return Color32(color); }

private:
    struct Fade {
        Color from;
        Color to;
        float duration = 0.0f;
        float elapsed = 0.0f;
        bool ignoreTimeScale = false;
        bool active = false;
    };
    Color rendererColor_ = Color::white();
    Fade fade_;
};

}  // namespace engine
