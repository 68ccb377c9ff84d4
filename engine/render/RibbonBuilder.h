#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class LineRenderer;
class StreamGeometry;
class TrailRenderer;

// Turns a polyline with a width and colour per point into a strip that
// faces the camera: two vertices per point, offset half the width across
// the line (across both its direction and the view ray; v = 0 on one edge,
// 1 on the other), u running 0..1 along the line, two triangles per segment. Lines and trails both
// draw through it.
class RibbonBuilder {
public:
    struct Polyline {
        std::vector<Vector3> points;
        std::vector<float> widths;
        std::vector<Color> colors;
    };

    explicit RibbonBuilder(const Vector3& cameraPosition) : camera_(cameraPosition) {}

    // Appends the strip to `out`; nothing for fewer than two points or
    // when the widths or colours do not match the points.
    void Build(const Polyline& line, StreamGeometry& out) const;

    // A line renderer's points in world space (closed when it loops), its
    // widths and colours blended from start to end.
    static Polyline FromLine(const LineRenderer& line);
    // A trail's points, oldest first, with its head at the object while it
    // emits; widths and colours run from start at the head to end at the tail.
    static Polyline FromTrail(const TrailRenderer& trail);

private:
    Vector3 camera_;
};

}  // namespace engine
