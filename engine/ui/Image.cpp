/*
 * Turns a sprite and a rectangle into mesh geometry and reports the sprite's size to the layout.
 * OnPopulateMesh takes the rectangle, may shrink it to the sprite's aspect ratio, and passes it to
 * one of three builders: a single quad, a grid of up to nine quads, or a bar or triangle fan for a
 * partial fill. unitsPerPixel is the scale from sprite pixels to canvas units that both the layout
 * sizes and the drawn borders use, so the two agree. Without a sprite the geometry is still built,
 * with UVs from 0 to 1.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/ComponentDecl.h"
#include "engine/ui/SpriteField.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

// A reference of 100 and a sprite at 50 pixels per unit give 2 canvas units per pixel; a
// multiplier of 2 brings that down to 1. A multiplier of zero or less counts as 1, which keeps it
// from zeroing the divisor.
float Image::unitsPerPixel() const {
    const Sprite* s = activeSprite().get();
    const Canvas* c = canvas();
    const float ref = c ? c->referencePixelsPerUnit : 100.0f;
    const float ppu = s ? s->pixelsPerUnit : 100.0f;
    return ref / (ppu * (pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f));
}

// pixelsPerUnitMultiplier plays no part here, so the result can differ from preferredWidth and
// preferredHeight. Without a sprite the rectangle stays as it is.
void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const Sprite* s = activeSprite().get();
    if (!rt || !s) return;
    const Canvas* c = canvas();
    const float k = (c ? c->referencePixelsPerUnit : 100.0f) / s->pixelsPerUnit;
    // The anchors are brought together first, so that the size delta stands for the whole size and
    // not for a difference from a stretched span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(s->rect.width * k, s->rect.height * k));
}

// The two side borders are the least width at which they need no squeezing: borders of 10 and 10
// pixels at 2 units per pixel give 40. Simple and filled images have no such limit.
float Image::minWidth() const {
    const Sprite* s = activeSprite().get();
    if (!s || (type != Type::Sliced && type != Type::Tiled)) return 0.0f;
    return (s->border.x + s->border.z) * unitsPerPixel();
}
float Image::minHeight() const {
    const Sprite* s = activeSprite().get();
    if (!s || (type != Type::Sliced && type != Type::Tiled)) return 0.0f;
    return (s->border.y + s->border.w) * unitsPerPixel();
}
float Image::preferredWidth() const {
    const Sprite* s = activeSprite().get();
    return s ? s->rect.width * unitsPerPixel() : 0.0f;
}
float Image::preferredHeight() const {
    const Sprite* s = activeSprite().get();
    return s ? s->rect.height * unitsPerPixel() : 0.0f;
}

void Image::OnPopulateMesh(VertexHelper& vh) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    if (preserveAspect && activeSprite() && (type == Type::Simple || type == Type::Filled)) {
        const Sprite& s = *activeSprite();
        // Both heights are divisors below, so a flat sprite or rectangle skips the fitting.
        if (s.rect.height > 0 && r.height > 0) {
            const float spriteRatio = s.rect.width / s.rect.height, rectRatio = r.width / r.height;
            const Vector2 pivot = rt->pivot();
            // The side that is too long shrinks and the pivot point stays in place. A 2:1 sprite
            // in a 100 by 100 rectangle gets height 50, and with pivot.y 0.5 its bottom moves up
            // by 25.
            if (spriteRatio > rectRatio) {
                const float h = r.width / spriteRatio;
                r.y += (r.height - h) * pivot.y;
                r.height = h;
            } else {
                const float w = r.height * spriteRatio;
                r.x += (r.width - w) * pivot.x;
                r.width = w;
            }
        }
    }
    switch (type) {
        case Type::Simple:
            PopulateSimple(vh, r);
            break;
        case Type::Sliced:
        case Type::Tiled:
            // PopulateSliced dereferences the sprite unchecked, so this test must stay in front of
            // it. Without borders the nine parts would collapse into the middle one anyway.
            if (activeSprite() && activeSprite()->border.sqrMagnitude() > 0.0f)
                PopulateSliced(vh, r);
            else
                PopulateSimple(vh, r);
            break;
        case Type::Filled:
            PopulateFilled(vh, r);
            break;
    }
}

void Image::PopulateSimple(VertexHelper& vh, Rect r) const {
    const Vector4 uv = activeSprite() ? activeSprite()->outerUV() : Vector4(0, 0, 1, 1);
    vh.AddQuad(r.min(), r.max(), vertexColor(), Vector2(uv.x, uv.y), Vector2(uv.z, uv.w));
}

void Image::PopulateSliced(VertexHelper& vh, const Rect& r) const {
    const Sprite& s = *activeSprite();
    const Vector4 outer = s.outerUV(), inner = s.innerUV();
    const float k = unitsPerPixel();
    Vector4 b(s.border.x * k, s.border.y * k, s.border.z * k, s.border.w * k);
    // Borders wider than the rectangle shrink together.
    const float bw = b.x + b.z, bh = b.y + b.w;
    // Borders of 40 and 20 in a width of 30 are scaled by 0.5 to 20 and 10; the middle column is
    // then empty and is skipped below.
    if (bw > r.width && bw > 0) {
        const float f = r.width / bw;
        b.x *= f;
        b.z *= f;
    }
    if (bh > r.height && bh > 0) {
        const float f = r.height / bh;
        b.y *= f;
        b.w *= f;
    }
    // Four cut lines per axis bound three columns and three rows. The UV arrays use the same
    // indices, so each cell shows the matching part of the sprite.
    const float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    const Color32 c = vertexColor();
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter && x == 1 && y == 1) continue;
            // Empty cells add no quads: a sprite with only left and right borders has no bottom or
            // top row and yields three quads.
            if (xs[x + 1] - xs[x] <= 0.0f || ys[y + 1] - ys[y] <= 0.0f) continue;
            vh.AddQuad(Vector2(xs[x], ys[y]), Vector2(xs[x + 1], ys[y + 1]), c, Vector2(us[x], vs[y]),
                       Vector2(us[x + 1], vs[y + 1]));
        }
}

namespace {

// Where a ray from `c` at `angle` degrees leaves the rectangle.
Vector2 EdgePoint(const Rect& r, const Vector2& c, float angle) {
    // The nearer of the two sides the ray heads for is where it leaves; a ray parallel to a pair
    // of sides gets an infinite distance to them.
    const float a = angle * Mathf::Deg2Rad;
    float dx = std::cos(a), dy = std::sin(a);
    // Rounding leaves cos(90 degrees) slightly off zero. With the centre on a vertical side, that
    // remainder could report a hit at distance 0 and collapse the point onto the centre.
    if (std::abs(dx) < 1e-5f) dx = 0.0f;
    if (std::abs(dy) < 1e-5f) dy = 0.0f;
    const float inf = std::numeric_limits<float>::infinity();
    float tx = dx > 0 ? (r.xMax() - c.x) / dx : dx < 0 ? (r.xMin() - c.x) / dx : inf;
    float ty = dy > 0 ? (r.yMax() - c.y) / dy : dy < 0 ? (r.yMin() - c.y) / dy : inf;
    float t = std::min(tx, ty);
    if (!std::isfinite(t) || t < 0.0f) t = 0.0f;
    return Vector2(c.x + dx * t, c.y + dy * t);
}

// fmod keeps the sign of its argument, so -90 has to be lifted to 270.
float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

}  // namespace

void Image::PopulateFilled(VertexHelper& vh, const Rect& r) const {
    const float fill = Mathf::Clamp01(fillAmount);
    if (fill <= 0.0f) return;
    const Vector4 uv = activeSprite() ? activeSprite()->outerUV() : Vector4(0, 0, 1, 1);
    const Color32 col = vertexColor();
    // UVs follow from the position in the full rectangle, so a partial fill uncovers the sprite
    // instead of squeezing it.
    auto uvAt = [&](const Vector2& p) {
        const float nx = r.width != 0 ? (p.x - r.x) / r.width : 0.0f;
        const float ny = r.height != 0 ? (p.y - r.y) / r.height : 0.0f;
        return Vector2(uv.x + (uv.z - uv.x) * nx, uv.y + (uv.w - uv.y) * ny);
    };
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Vector2 mn = r.min(), mx = r.max();
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        const float len = (axis == 0 ? r.width : r.height) * fill;
        // Origin 1 holds the right or top side, any other value the left or bottom. A width of 200
        // at fill 0.25 from the right keeps the last 50.
        if (fillOrigin == 1)
            mn[axis] = mx[axis] - len;
        else
            mx[axis] = mn[axis] + len;
        vh.AddQuad(mn, mx, col, uvAt(mn), uvAt(mx));
        return;
    }
    Vector2 centre;
    float start = 0.0f, range = 360.0f;
    const float dir = fillClockwise ? -1.0f : 1.0f;
    // The second modulo brings negative origins into 0..3 as well, so -1 becomes 3 and the tables
    // are never indexed out of range.
    const int o = ((fillOrigin % 4) + 4) % 4;
    if (fillMethod == FillMethod::Radial360) {
        centre = r.center();
        const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        start = starts[o];
    } else if (fillMethod == FillMethod::Radial180) {
        range = 180.0f;
        const Vector2 centres[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()},
                                    {r.xMax(), r.center().y}};
        // Directions from each edge's middle into the rectangle. The sweep starts half its range
        // before that: origin 0 clockwise starts at 90 + 90 = 180 degrees and runs down to 0.
        const float inward[4] = {90.0f, 0.0f, -90.0f, 180.0f};
        centre = centres[o];
        start = inward[o] - dir * 90.0f;
    } else {
        range = 90.0f;
        const Vector2 centres[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()},
                                    {r.xMax(), r.yMin()}};
        const float inward[4] = {45.0f, -45.0f, -135.0f, 135.0f};
        centre = centres[o];
        start = inward[o] - dir * 45.0f;
    }
    const float sweep = range * fill;
    std::vector<Vector2> poly;
    poly.push_back(EdgePoint(r, centre, start));
    struct Corner {
        float delta;
        Vector2 p;
    };
    std::vector<Corner> corners;
    const Vector2 rc[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
    for (const Vector2& p : rc) {
        const Vector2 d = p - centre;
        // In a Radial90 fill one corner is the centre itself and has no direction.
        if (d.sqrMagnitude() < 1e-8f) continue;
        const float ang = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Degrees travelled from the start in the fill direction. In a square, a clockwise
        // Radial360 from the bottom at fill 0.5 sweeps 180: the left corners lie at 45 and 135 and
        // are kept, the right ones at 225 and 315 are not.
        const float delta = Wrap360(dir * (ang - start));
        // The margin leaves out corners that coincide with the start or end point, which EdgePoint
        // supplies already.
        if (delta > 1e-3f && delta < sweep - 1e-3f) corners.push_back({delta, p});
    }
    // The fan joins neighbouring points, so the corners must follow in sweep order or its
    // triangles would overlap.
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.delta < b.delta; });
    for (const Corner& c : corners) poly.push_back(c.p);
    poly.push_back(EdgePoint(r, centre, start + dir * sweep));
    // The helper may already hold vertices, so indices count from here: base is the centre and the
    // outline follows it. Five outline points make four triangles.
    const int base = vh.currentVertCount();
    vh.AddVert(Vector3(centre.x, centre.y, 0), col, uvAt(centre));
    for (const Vector2& p : poly) vh.AddVert(Vector3(p.x, p.y, 0), col, uvAt(p));
    for (size_t i = 0; i + 1 < poly.size(); ++i)
        vh.AddTriangle(base, base + 1 + static_cast<int>(i), base + 2 + static_cast<int>(i));
}

// fillAmount is set through SetFillAmount, so a value outside 0..1 is clamped.
void Image::Declare(ComponentDecl<Image>& d) {
    static const EnumNames<Type> types = {
        {"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Tiled", Type::Tiled}, {"Filled", Type::Filled}};
    static const EnumNames<FillMethod> methods = {{"Horizontal", FillMethod::Horizontal},
                                                  {"Vertical", FillMethod::Vertical},
                                                  {"Radial90", FillMethod::Radial90},
                                                  {"Radial180", FillMethod::Radial180},
                                                  {"Radial360", FillMethod::Radial360}};
    // "type" names the component in prefabs, so the image type is "imageType".
    d.Name("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Enum("imageType", &Image::type, types)
        .Enum("fillMethod", &Image::fillMethod, methods)
        .Property("fillAmount", [](const Image& i) { return i.fillAmount; }, &Image::SetFillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillCenter", &Image::fillCenter)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
}

}  // namespace engine
