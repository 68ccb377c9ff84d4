#pragma once
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"

// Smoothing of point chains: a uniform Catmull-Rom curve through nodes.
class Interpolate {
public:
    using ToVector3 = std::function<engine::Vector3(const engine::Vector3&)>;

    static engine::Vector3 Identity(const engine::Vector3& v) { return v; }

    // The first node, then `slices + 1` points for every pair of neighbouring
    // nodes (steps 1 to slices + 1 of slices + 1). The end nodes stand in for
    // the missing outer control points; with `loop` the chain closes.
    static std::vector<engine::Vector3> NewCatmullRom(const std::vector<engine::Vector3>& nodes, int slices,
                                                      bool loop);
    static std::vector<engine::Vector3> NewCatmullRom(const std::vector<engine::Vector3>& nodes,
                                                      const ToVector3& toVector3, int slices, bool loop);

    // The curve between `start` and `end` at t = elapsedTime / duration.
    static engine::Vector3 CatmullRom(const engine::Vector3& previous, const engine::Vector3& start,
                                      const engine::Vector3& end, const engine::Vector3& next, float elapsedTime,
                                      float duration);
};
