#pragma once
#include <deque>
#include <memory>

#include "engine/graphics/Renderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// A ribbon left behind a moving object: a point is recorded whenever the
// object has moved `minVertexDistance`, and points older than `time` seconds
// (game time) fall off. Width and colour blend from the head to the tail.
class TrailRenderer : public Renderer {
public:
    float time = 0.5f;
    float minVertexDistance = 0.1f;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool emitting = true;
    bool autodestruct = false;

    struct Point {
        Vector3 position;
        float time;
    };
    // Oldest first; the object's current position is the head, drawn after these.
    const std::deque<Point>& points() const { return points_; }
    int positionCount() const { return static_cast<int>(points_.size()); }
    void Clear() { points_.clear(); }
    void AddPosition(const Vector3& p);

    void OnEnable() override;
    void LateUpdate() override;
    Bounds bounds() const override;
    static void Declare(ComponentDecl<TrailRenderer>& d);
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::deque<Point> points_;
};

}  // namespace engine
