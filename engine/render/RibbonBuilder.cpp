/*
 * Turns lines and trails into camera-facing triangle strips in a StreamGeometry. FromLine and
 * FromTrail collect the points and let Blend fill in widths and colours, then Build widens the
 * result into vertices and triangles. A polyline with under two points is returned without widths,
 * and Build ignores it.
 */
#include "engine/render/RibbonBuilder.h"

#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/render/StreamGeometry.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Compared with squared lengths, so a vector shorter than about 1e-6 counts as having no
// direction.
constexpr float kTiny = 1e-12f;

// Widths and colours of `count` points blended by `t` (0 at start, 1 at end).
template <class Strip, class Param>
void Blend(const Strip& r, size_t count, Param t, RibbonBuilder::Polyline& out) {
    out.widths.resize(count);
    out.colors.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const float k = t(i);
        out.widths[i] = (r.startWidth + (r.endWidth - r.startWidth) * k) * r.widthMultiplier;
        out.colors[i] = Color::Lerp(r.startColor, r.endColor, k);
    }
}

}  // namespace

void RibbonBuilder::Build(const Polyline& line, StreamGeometry& out) const {
    const auto& pts = line.points;
    if (pts.size() < 2 || line.widths.size() != pts.size() || line.colors.size() != pts.size()) return;
    const size_t last = pts.size() - 1;
    uint32_t first = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        // Inner points take the direction from the previous to the next neighbour, which smooths
        // the corners; the ends use their single segment. For x = 0, 1, 3 the middle point gets 3
        // - 0.
        Vector3 along = pts[i < last ? i + 1 : i] - pts[i > 0 ? i - 1 : i];
        // Coinciding points, or a line aimed straight at the camera, give a zero vector that
        // cannot be normalised, so a fixed axis stands in.
        if (along.sqrMagnitude() < kTiny) along = Vector3::forward();
        Vector3 side = Vector3::Cross(along, camera_ - pts[i]);
        if (side.sqrMagnitude() < kTiny) side = Vector3::right();
        side = side.normalized() * (line.widths[i] * 0.5f);
        const float u = static_cast<float>(i) / static_cast<float>(last);
        const uint32_t a = out.AddVertex(pts[i] - side, line.colors[i], u, 0.0f);
        out.AddVertex(pts[i] + side, line.colors[i], u, 1.0f);
        if (i == 0) first = a;
    }
    // Point i owns vertices first + 2i and the one after it. With first = 0, segment 0 yields
    // triangles (0, 1, 3) and (0, 3, 2).
    for (uint32_t s = 0; s < last; ++s) {
        const uint32_t a = first + 2 * s;
        out.AddTriangle(a, a + 1, a + 3);
        out.AddTriangle(a, a + 3, a + 2);
    }
}

RibbonBuilder::Polyline RibbonBuilder::FromLine(const LineRenderer& line) {
    Polyline p;
    p.points = line.WorldPositions();
    if (line.loop && !p.points.empty()) p.points.push_back(p.points.front());
    if (p.points.size() < 2) return p;
    const float last = static_cast<float>(p.points.size() - 1);
    Blend(line, p.points.size(), [last](size_t i) { return static_cast<float>(i) / last; }, p);
    return p;
}

RibbonBuilder::Polyline RibbonBuilder::FromTrail(const TrailRenderer& trail) {
    Polyline p;
    for (const auto& point : trail.points()) p.points.push_back(point.position);
    if (trail.emitting && trail.transform()) {
        const Vector3 head = trail.transform()->position();
        // A head within 1e-4 units of the newest point would add a segment of almost no length.
        if (p.points.empty() || (p.points.back() - head).sqrMagnitude() > 1e-8f) p.points.push_back(head);
    }
    if (p.points.size() < 2) return p;
    const float last = static_cast<float>(p.points.size() - 1);
    // Points run oldest first, so the blend is reversed: with three points, t is 1, 0.5, 0.
    Blend(trail, p.points.size(), [last](size_t i) { return 1.0f - static_cast<float>(i) / last; }, p);
    return p;
}

}  // namespace engine
