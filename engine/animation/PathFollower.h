#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Moves its object along a line of points at `speed` units a second (points
// in the parent's space), once, round and round, or back and forth, turning
// it to face the way it goes when `faceForward` is set.
class PathFollower : public Behaviour {
public:
    enum class Mode { Once, Loop, PingPong };
    std::vector<Vector3> points;
    float speed = 2.0f;
    Mode mode = Mode::Loop;
    bool faceForward = true;
    bool useUnscaledTime = false;

    // Distance travelled along the path (wrapped by the mode).
    float distance() const { return distance_; }
    void SetDistance(float d);
    float length() const;
    bool finished() const { return mode == Mode::Once && distance_ >= length(); }
    // The point `d` along the path, and the direction there.
    Vector3 PointAt(float d, Vector3* direction = nullptr) const;

    void Update() override;
    // {"points": [[x,y,z], ...], "speed": 2, "mode": "Once" | "Loop" | "PingPong",
    //  "faceForward": true, "unscaledTime": false, "enabled": true}
    static void Declare(ComponentDecl<PathFollower>& d);

private:
    void Place();
    float distance_ = 0.0f;
};

}  // namespace engine
