#pragma once
#include <memory>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// A strip through a list of points, facing the camera, its width and colour
// blended from start to end (skid marks, aiming lines).
class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;  // false: points are in the object's local space
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& p);  // out of range: logged, ignored
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { positions_ = std::move(points); }
    const std::vector<Vector3>& positions() const { return positions_; }
    // The points in world space.
    std::vector<Vector3> WorldPositions() const;

    Bounds bounds() const override;
    static void Declare(ComponentDecl<LineRenderer>& d);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
