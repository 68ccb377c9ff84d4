/*
 * Keeps two descriptions of a rectangle's place in step: the layout values (anchors, pivot,
 * anchoredPosition, sizeDelta) and the local position of the Transform beneath. Setters change
 * layout values and push them down through ApplyLocalPosition, or through Relayout when child
 * rectangles may be affected too. A direct move comes back through OnTransformChanged, which
 * recomputes the anchored position. Sizes are not stored but derived from the parent on each call
 * to rect(), up to the root, where the canvas is synced first.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabReader.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// Exact comparison: layout values are only skipped when nothing changed at all.
bool Same(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
}  // namespace

// Leaves out applying_, which only marks a position write in progress on the other object.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_),
      anchoredZ_(other.anchoredZ_),
      syncedLocalPosition_(other.syncedLocalPosition_) {}

RectTransform* RectTransform::parentRectTransform() const { return dynamic_cast<RectTransform*>(parent()); }

// Climbs to the topmost rectangle and syncs the canvas found there. If a plain Transform sits
// above it, it is not a root and nothing is synced.
void RectTransform::SyncCanvas() const {
    const RectTransform* top = this;
    while (RectTransform* p = top->parentRectTransform()) top = p;
    if (top->parent() || !top->gameObject()) return;
    if (Canvas* c = top->gameObject()->GetComponent<Canvas>()) c->SyncToScreen();
}

Rect RectTransform::parentRect() const {
    RectTransform* p = parentRectTransform();
    return p ? p->rect() : Rect();
}

// The size is the anchors' share of the parent plus sizeDelta, placed so that the pivot is the
// local origin. Anchors 0.25 to 0.75 in a parent 400 wide with sizeDelta 20 give 220, and a pivot
// of 0.5 puts the left edge at -110.
Rect RectTransform::rect() const {
    if (!parentRectTransform()) SyncCanvas();
    const Rect pr = parentRect();
    const Vector2 size((anchorMax_.x - anchorMin_.x) * pr.width + sizeDelta_.x,
                       (anchorMax_.y - anchorMin_.y) * pr.height + sizeDelta_.y);
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

// The point in the parent's space that anchoredPosition is measured from: the pivot's fraction of
// the way between the anchors. Anchors 0 to 1 in a parent spanning -200 to 200, with pivot 0.25,
// give -100.
Vector2 RectTransform::AnchorReference() const {
    const Rect pr = parentRect();
    const Vector2 aMin(pr.x + pr.width * anchorMin_.x, pr.y + pr.height * anchorMin_.y);
    const Vector2 aMax(pr.x + pr.width * anchorMax_.x, pr.y + pr.height * anchorMax_.y);
    return Vector2(aMin.x + (aMax.x - aMin.x) * pivot_.x, aMin.y + (aMax.y - aMin.y) * pivot_.y);
}

void RectTransform::ApplyLocalPosition() {
    const Vector2 ref = AnchorReference();
    const Vector3 p(ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, anchoredZ_);
    // Recorded even when the position is already right, so OnTransformChanged compares against the
    // latest layout result.
    syncedLocalPosition_ = p;
    if (p.x == localPosition().x && p.y == localPosition().y && p.z == localPosition().z) return;
    // Stops OnTransformChanged from taking this write for a direct move.
    applying_ = true;
    SetLocalPosition(p);
    applying_ = false;
}

// Goes parent first, because each child's reference point depends on this rectangle's size and
// pivot. A child that is a plain Transform ends the descent on its branch.
void RectTransform::Relayout() {
    ApplyLocalPosition();
    for (Transform* c : children())
        if (auto* rt = dynamic_cast<RectTransform*>(c)) rt->Relayout();
}

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    const Vector3& lp = localPosition();
    if (lp.x == syncedLocalPosition_.x && lp.y == syncedLocalPosition_.y && lp.z == syncedLocalPosition_.z) return;
    // Moved directly: keep the layout values in step with the new position.
    const Vector2 ref = AnchorReference();
    // The inverse of ApplyLocalPosition: a reference of 50 and a new position of 80 give an
    // anchored position of 30.
    anchoredPosition_ = Vector2(lp.x - ref.x, lp.y - ref.y);
    anchoredZ_ = lp.z;
    syncedLocalPosition_ = lp;
}

// The layout values are kept under the new parent, and the local position is recomputed from them.
void RectTransform::OnParentChanged() { Relayout(); }

void RectTransform::SetAnchorMin(const Vector2& v) {
    if (Same(anchorMin_, v)) return;
    anchorMin_ = v;
    Relayout();
}
// sizeDelta stays as it is, so the size can change: in a parent 400 wide, going from anchors 0 and
// 0 to 0 and 1 adds 400.
void RectTransform::SetAnchorMax(const Vector2& v) {
    if (Same(anchorMax_, v)) return;
    anchorMax_ = v;
    Relayout();
}
void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    if (Same(anchorMin_, min) && Same(anchorMax_, max)) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Relayout();
}
void RectTransform::SetPivot(const Vector2& v) {
    if (Same(pivot_, v)) return;
    pivot_ = v;
    Relayout();
}
void RectTransform::SetAnchoredPosition(const Vector2& v) {
    anchoredPosition_ = v;
    // Children are placed relative to this rectangle's size and pivot, which stay the same, so no
    // Relayout is needed.
    ApplyLocalPosition();
}
void RectTransform::SetSizeDelta(const Vector2& v) {
    if (Same(sizeDelta_, v)) return;
    sizeDelta_ = v;
    Relayout();
}
Vector3 RectTransform::anchoredPosition3D() const { return Vector3(anchoredPosition_.x, anchoredPosition_.y, anchoredZ_); }
void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    anchoredPosition_ = Vector2(v.x, v.y);
    anchoredZ_ = v.z;
    ApplyLocalPosition();
}

// Distance of the lower-left corner from the anchorMin corner: anchored position 10, sizeDelta 100
// and pivot 0.5 give -40, and offsetMax gives 60.
Vector2 RectTransform::offsetMin() const {
    return Vector2(anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y);
}
Vector2 RectTransform::offsetMax() const {
    return Vector2(anchoredPosition_.x + sizeDelta_.x * (1.0f - pivot_.x),
                   anchoredPosition_.y + sizeDelta_.y * (1.0f - pivot_.y));
}
// Moves the lower-left corner and leaves offsetMax alone. Going from -40 to -20 in that example
// makes sizeDelta 80 and the anchored position 20, so offsetMax is still 60.
void RectTransform::SetOffsetMin(const Vector2& v) {
    const Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2(offset.x * (1.0f - pivot_.x), offset.y * (1.0f - pivot_.y));
    Relayout();
}
void RectTransform::SetOffsetMax(const Vector2& v) {
    const Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    // Growth is shared out by the pivot so that offsetMin stays where it was.
    anchoredPosition_ += Vector2(offset.x * pivot_.x, offset.y * pivot_.y);
    Relayout();
}

// Order: bottom-left, top-left, top-right, bottom-right.
void RectTransform::GetLocalCorners(std::array<Vector3, 4>& c) const {
    const Rect r = rect();
    c[0] = Vector3(r.xMin(), r.yMin(), 0);
    c[1] = Vector3(r.xMin(), r.yMax(), 0);
    c[2] = Vector3(r.xMax(), r.yMax(), 0);
    c[3] = Vector3(r.xMax(), r.yMin(), 0);
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& c) const {
    // Synced before the matrix is read, so corners and matrix describe the same root state.
    SyncCanvas();
    GetLocalCorners(c);
    const Matrix4x4 m = localToWorldMatrix();
    for (Vector3& v : c) v = m.MultiplyPoint3x4(v);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> c;
    GetWorldCorners(c);
    return c;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const Rect pr = parentRect();
    const float parentSize = i == 0 ? pr.width : pr.height;
    // sizeDelta supplies what the anchors do not: a size of 300 in a parent 400 wide with anchors
    // 0 to 0.5 gives 100.
    sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    Relayout();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    // Measured to the pivot, and negative from the top or right edge: inset 10, size 100 and pivot
    // 0.5 give 60 from the left and -60 from the right.
    const float pos = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    if (anchorMin_[axis] == anchor && anchorMax_[axis] == anchor && sizeDelta_[axis] == size &&
        anchoredPosition_[axis] == pos)
        return;
    // Must be worked out before the fields are overwritten. A pure move then skips the walk
    // through the children.
    const bool resized = sizeDelta_[axis] != size || anchorMin_[axis] != anchor || anchorMax_[axis] != anchor;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    anchoredPosition_[axis] = pos;
    if (resized)
        Relayout();
    else
        ApplyLocalPosition();
}

void RectTransform::SetDrivenRoot(const Vector2& size, const Vector3& localPos, const Vector3& scale) {
    const bool resized = size != sizeDelta_ || anchorMin_ != Vector2::zero() || anchorMax_ != Vector2::zero() ||
                         pivot_ != Vector2(0.5f, 0.5f);
    // Anchors at one point make the size equal to sizeDelta alone, whatever the parent.
    anchorMin_ = anchorMax_ = Vector2::zero();
    pivot_ = Vector2(0.5f, 0.5f);
    sizeDelta_ = size;
    anchoredPosition_ = Vector2(localPos.x, localPos.y);
    anchoredZ_ = localPos.z;
    if (!(localScale().x == scale.x && localScale().y == scale.y && localScale().z == scale.z)) SetLocalScale(scale);
    if (resized)
        Relayout();
    else
        ApplyLocalPosition();
}

void RectTransform::Declare(ComponentDecl<RectTransform>& d) {
    // Offsets move the edges: each keeps the other edge where it is.
    auto setOffset = [](bool min) {
        return [min](RectTransform& r, const Json& j, PrefabReader& reader) {
            if (!FieldText::IsVectorJson(j)) return false;
            const Vector2 omin = min ? reader.ReadVector2(j) : r.offsetMin();
            const Vector2 omax = min ? r.offsetMax() : reader.ReadVector2(j);
            // Offsets of 10 and -10 with pivot 0.5 give sizeDelta -20 and anchored position 0. The
            // result depends on the pivot held at this moment.
            r.sizeDelta_ = omax - omin;
            r.anchoredPosition_ = omin + Vector2(r.sizeDelta_.x * r.pivot_.x, r.sizeDelta_.y * r.pivot_.y);
            return true;
        };
    };
    // These readers write the members directly, bypassing the setters, so the position is stale
    // until the single Relayout in AfterRead.
    d.Name("RectTransform")
        .Base<Transform>()
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("sizeDelta", &RectTransform::sizeDelta_)
        .Alias("size", "sizeDelta")
        // "position" places the rectangle too (x, y anchored, z as is); "anchoredPosition" wins over it.
        .Custom("position",
                [](RectTransform& r, const Json& j, PrefabReader& reader) {
                    if (!FieldText::IsVectorJson(j)) return false;
                    const Vector3 p = reader.ReadVector3(j);
                    r.anchoredPosition_ = Vector2(p.x, p.y);
                    r.anchoredZ_ = p.z;
                    return true;
                })
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Custom("offsetMin", setOffset(true))
        .Custom("offsetMax", setOffset(false))
        .AfterRead([](RectTransform& r) { r.Relayout(); });
}

}  // namespace engine
