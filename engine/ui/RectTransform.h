#pragma once
#include <array>

#include "engine/scene/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// A transform laid out as a rectangle inside its parent rectangle.
//
// The anchors (0..1 of the parent rectangle) give a reference area; the
// object's rectangle is that area grown by sizeDelta, and its pivot sits at
// anchoredPosition from the pivot-weighted reference point. Anchors apart
// stretch with the parent. The local position is derived from these values
// and kept in sync at once when they or the parent's rectangle change;
// moving the transform directly (SetLocalPosition, SetPosition) updates
// anchoredPosition instead.
//
// A root rectangle of a screen-space canvas takes its size from the screen
// (see Canvas); any other rectangle without a parent rectangle lays out
// against an empty parent at the origin.
class RectTransform : public Transform {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    RectTransform() = default;
    RectTransform(const RectTransform& other);

    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    const Vector2& pivot() const { return pivot_; }
    const Vector2& anchoredPosition() const { return anchoredPosition_; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetAnchors(const Vector2& min, const Vector2& max);
    // anchoredPosition is kept, so the rectangle moves around the new pivot.
    void SetPivot(const Vector2& v);
    void SetAnchoredPosition(const Vector2& v);
    void SetSizeDelta(const Vector2& v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& v);

    // Edges relative to the anchors: lower-left and upper-right corners.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);

    // The rectangle in local space (the pivot is the origin).
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Sets the size along one axis keeping the anchors and the pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` from it, with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rectangle (an empty one at the origin without a parent rectangle).
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;

    // Screen-space canvases drive their root rectangle through this.
    void SetDrivenRoot(const Vector2& size, const Vector3& localPosition, const Vector3& localScale);
    // Lays the local positions of this rectangle and everything below it out again.
    void Relayout();

    static void Declare(ComponentDecl<RectTransform>& d);

protected:
    void OnTransformChanged() override;
    void OnParentChanged() override;

private:
    Vector2 AnchorReference() const;
    void SyncCanvas() const;
    void ApplyLocalPosition();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    float anchoredZ_ = 0.0f;
    Vector3 syncedLocalPosition_;
    bool applying_ = false;
};

}  // namespace engine
