/*
 * Builds a smooth chain of points through the given nodes. NewCatmullRom takes a window of four
 * neighbouring nodes per segment and lets CatmullRom evaluate the points between the middle two.
 * Open and closed chains differ in how an index beyond the ends is resolved and in the number of
 * segments.
 */
#include "world/Interpolate.h"

#include <cstddef>

using engine::Vector3;

Vector3 Interpolate::CatmullRom(const Vector3& previous, const Vector3& start, const Vector3& end,
                                const Vector3& next, float elapsedTime, float duration) {
    // A zero duration gives t = 0 and so returns start. At t = 0.5 the weights are -0.0625,
    // 0.5625, 0.5625 and -0.0625, which add up to 1.
    const float t = duration != 0.0f ? elapsedTime / duration : 0.0f;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return previous * (-0.5f * t3 + t2 - 0.5f * t) + start * (1.5f * t3 - 2.5f * t2 + 1.0f) +
           end * (-1.5f * t3 + 2.0f * t2 + 0.5f * t) + next * (0.5f * t3 - 0.5f * t2);
}

std::vector<Vector3> Interpolate::NewCatmullRom(const std::vector<Vector3>& nodes, int slices, bool loop) {
    return NewCatmullRom(nodes, &Interpolate::Identity, slices, loop);
}

std::vector<Vector3> Interpolate::NewCatmullRom(const std::vector<Vector3>& nodes, const ToVector3& toVector3,
                                                int slices, bool loop) {
    std::vector<Vector3> out;
    // Fewer than two nodes form no segment, so they are only converted.
    if (nodes.size() < 2) {
        for (const Vector3& n : nodes) out.push_back(toVector3(n));
        return out;
    }
    if (slices < 0) slices = 0;
    const std::ptrdiff_t last = static_cast<std::ptrdiff_t>(nodes.size()) - 1;
    auto at = [&](std::ptrdiff_t i) -> Vector3 {
        if (loop) {
            const std::ptrdiff_t n = last + 1;
            // The remainder of a negative index is negative in C++, hence the second step: with 4
            // nodes, -1 gives -1, then 3, the last node.
            return toVector3(nodes[static_cast<size_t>(((i % n) + n) % n)]);
        }
        if (i < 0) i = 0;
        if (i > last) i = last;
        return toVector3(nodes[static_cast<size_t>(i)]);
    };
    out.push_back(at(0));
    // A closed chain has one more segment, leading back to the first node, whose point therefore
    // ends the list again. Three nodes with one slice give 5 points open and 7 closed.
    const std::ptrdiff_t segments = loop ? last + 1 : last;
    const int steps = slices + 1;
    for (std::ptrdiff_t s = 0; s < segments; ++s) {
        const Vector3 previous = at(s - 1);
        const Vector3 start = at(s);
        const Vector3 end = at(s + 1);
        const Vector3 next = at(s + 2);
        // Steps start at 1 because the segment's start point is already in the list.
        for (int step = 1; step <= steps; ++step)
            out.push_back(CatmullRom(previous, start, end, next, static_cast<float>(step), static_cast<float>(steps)));
    }
    return out;
}
