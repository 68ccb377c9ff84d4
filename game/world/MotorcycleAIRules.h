#pragma once
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
struct RaycastHit;
}

// The AI rider's rule set as plain arithmetic: the pursuit speed, the three
// steering states' decisions from the radar, and the texture cells of the
// rank badge and the emoji. MotorcycleAI feeds it from the world.
class MotorcycleAIRules {
public:
    // The pursuit window and speed scales of one AI row.
    struct Pursuit {
        float pursuitDistance = 0;
        float pursuitWidth = 0;
        float speedScale = 1;
        float idlingScale = 1;
        float sprintScale = 1;
    };
    // The rpm limit for a rider `ahead` units in front of the player (negative
    // behind) and `sideways` apart, with the player's cruising rpm `hostMaxRpm`.
    // The window applies only while the player is short of `maxPursuitPos`.
    static float PursuitMaxRpm(const Pursuit& p, float hostMaxRpm, float ahead, float sideways, float hostZ,
                               float maxPursuitPos);

    // Radar distances: how far the box travels ahead, left and right before
    // it hits something (99999 when nothing).
    struct Radar {
        float forward = kNothing;
        float left = kNothing;
        float right = kNothing;
    };
    static constexpr float kNothing = 99999.0f;
    // The radar box: half extents `size`, no rotation, its bottom 0.25 above
    // the road (y 0) whatever the rider's height, centred on the rider.
    static engine::Vector3 BoxCastCenter(const engine::Vector3& own, const engine::Vector3& size);
    // Sweeps the box from `own` along `direction` up to `distance`; what the
    // box already overlaps where it starts (the rider's own body, a rider
    // beside it) is not seen.
    static bool BoxCast(const engine::Vector3& own, const engine::Vector3& size, const engine::Vector3& direction,
                        float distance, int layerMask, engine::RaycastHit& hit);
    // The three sweeps: ahead with `forwardMask`, left and right with `sideMask`.
    static Radar Scan(const engine::Vector3& own, const engine::Vector3& size, float distance, int forwardMask,
                      int sideMask);

    // One steering update. `t` is the time spent in the state so far.
    struct Steer {
        float x = 0;        // own x
        float targetX = 0;  // the current goal
        float t = 0;
        bool isTurnLeft = false;
        Radar radar;
        float boxCastDistance = 0;
    };
    struct Decision {
        float targetX = 0;
        bool isTurnLeft = false;
        std::string next;  // the state to request; empty: stay
    };
    static Decision Running(const Steer& s);
    static Decision Turning(const Steer& s);
    static Decision Aligning(const Steer& s);

    // Main-texture offsets: the badge of `rank` in a grid of two columns and
    // eight rows; one of the four-by-four emoji faces (column k, row m of the
    // happy or the unhappy half).
    static engine::Vector2 RankBadgeOffset(int rank);
    static engine::Vector2 EmojiOffset(bool happy, int k, int m);
};
