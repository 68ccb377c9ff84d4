#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Sprite.h"

namespace engine {

// Draws a sprite (or a plain colour without one).
//  Simple - the sprite stretched over the rectangle (preserveAspect fits it inside)
//  Sliced - nine parts: the borders keep their size, the middle stretches
//  Tiled  - drawn like Sliced
//  Filled - a part of the sprite: fillAmount of it from fillOrigin along
//           fillMethod (a bar, or a pie around the centre, an edge or a corner)
// In prefabs the type is written "imageType" ("type" names the component).
// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial90 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
// Radial180 0 bottom, 1 left, 2 top, 3 right; Radial360 0 bottom, 1 right, 2 top, 3 left.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Sprite> overrideSprite;  // drawn instead of sprite when set
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    int fillOrigin = 0;
    float pixelsPerUnitMultiplier = 1.0f;

    const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void SetFillAmount(float v) { fillAmount = Mathf::Clamp01(v); }
    // Size in canvas units the sprite has at its pixels per unit.
    void SetNativeSize() override;

    float minWidth() const override;
    float minHeight() const override;
    float preferredWidth() const override;
    float preferredHeight() const override;

    static void Declare(ComponentDecl<Image>& d);

protected:
    void OnPopulateMesh(VertexHelper& vh) const override;

private:
    float unitsPerPixel() const;
    void PopulateSimple(VertexHelper& vh, Rect r) const;
    void PopulateSliced(VertexHelper& vh, const Rect& r) const;
    void PopulateFilled(VertexHelper& vh, const Rect& r) const;
};

}  // namespace engine
