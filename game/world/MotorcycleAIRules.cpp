/*
 * Turns measured positions and distances into an rpm limit, steering decisions and texture
 * offsets, keeping no state: what a rule needs comes in as arguments and what it decides goes out
 * in the result. Running hands over to turning when something is ahead, or to aligning when the
 * rider is far from the middle. Both hand back to running when they are done or the side they move
 * to gets too narrow.
 */
#include "world/MotorcycleAIRules.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

namespace {
// Starting beyond 3.5 but ending at 3.0 leaves a gap, so a rider near the threshold does not flip
// between running and aligning. The two room limits below differ for the same reason.
constexpr float kAlignStart = 3.5f;  // |x| beyond which a free rider drifts back
constexpr float kAlignGoal = 3.0f;
constexpr float kAlignRoom = 1.5f;   // free room needed on that side to start
constexpr float kTurnRoom = 1.0f;    // free room needed to keep evading or aligning
// How far to the side the goal lies when the thing ahead is at distance zero.
constexpr float kTurnReach = 5.0f;
}  // namespace

float MotorcycleAIRules::PursuitMaxRpm(const Pursuit& p, float hostMaxRpm, float ahead, float sideways, float hostZ,
                                       float maxPursuitPos) {
    const float distance = std::abs(ahead);
    // The strict comparison also guards the division: a pursuitDistance of 0 never gets past it.
    if (hostZ < maxPursuitPos && distance < p.pursuitDistance && std::abs(sideways) < p.pursuitWidth) {
        const float f = engine::Mathf::Clamp01(distance / p.pursuitDistance);
        const float scale = ahead > 0 ? p.idlingScale : p.sprintScale;
        // The scale grows with the gap and is 1 when level, so the limit does not jump as the
        // riders pass each other. With 1000 rpm and half the window between them, an idlingScale
        // of 0.8 gives 900 ahead and a sprintScale of 1.4 gives 1200 behind.
        return hostMaxRpm * (1.0f + f * (scale - 1.0f));
    }
    return hostMaxRpm * p.speedScale;
}

engine::Vector3 MotorcycleAIRules::BoxCastCenter(const engine::Vector3& own, const engine::Vector3& size) {
    // The rider's own height is ignored: a size.y of 10 puts the centre at 10.25 wherever the
    // rider is.
    return {own.x, size.y + 0.25f, own.z};
}

bool MotorcycleAIRules::BoxCast(const engine::Vector3& own, const engine::Vector3& size, const engine::Vector3& direction,
                                float distance, int layerMask, engine::RaycastHit& hit) {
    return engine::Physics::BoxCast(BoxCastCenter(own, size), size, direction, hit, engine::Quaternion::identity(),
                                    distance, layerMask);
}

MotorcycleAIRules::Radar MotorcycleAIRules::Scan(const engine::Vector3& own, const engine::Vector3& size, float distance,
                                                 int forwardMask, int sideMask) {
    // A direction without a hit keeps the default distance of Radar.
    Radar r;
    engine::RaycastHit hit;
    if (BoxCast(own, size, {0, 0, 1}, distance, forwardMask, hit)) r.forward = hit.point.z - own.z;
    if (BoxCast(own, size, {-1, 0, 0}, distance, sideMask, hit)) r.left = own.x - hit.point.x;
    if (BoxCast(own, size, {1, 0, 0}, distance, sideMask, hit)) r.right = hit.point.x - own.x;
    return r;
}

MotorcycleAIRules::Decision MotorcycleAIRules::Running(const Steer& s) {
    // Fades out a leftover sideways goal: with a goal of 4, x at 2 and t at 0.5 it becomes 3, and
    // from t 1 on it is x itself.
    Decision d{engine::Mathf::Lerp(s.targetX, s.x, engine::Mathf::Clamp01(s.t)), s.isTurnLeft, {}};
    const Radar& r = s.radar;
    if (r.forward < s.boxCastDistance) {
        // With 1.0 or less on both sides the rider keeps running straight. Otherwise the wider
        // side wins, and a tie goes right.
        if (r.left > kTurnRoom || r.right > kTurnRoom) {
            d.isTurnLeft = r.left > r.right;
            d.next = "turning";
        }
    } else if (std::abs(s.x) > kAlignStart) {
        d.isTurnLeft = s.x > 0;
        const float room = s.x > 0 ? r.left : r.right;
        if (room > kAlignRoom) d.next = "aligning";
    }
    return d;
}

MotorcycleAIRules::Decision MotorcycleAIRules::Turning(const Steer& s) {
    Decision d{s.targetX, s.isTurnLeft, {}};
    const Radar& r = s.radar;
    if (r.forward >= s.boxCastDistance) {
        d.next = "running";
        return d;
    }
    // The closer the thing ahead, the wider the swerve, eased in until t reaches 0.5. A reach of
    // 20 with something at 5 gives 0.75, a goal 3.75 to the side. The 0.3 floor keeps the goal off
    // the rider's own x when the thing is barely in range.
    const float b = std::max(s.boxCastDistance - r.forward, 0.3f) * engine::Mathf::Clamp01(2.0f * s.t) / s.boxCastDistance;
    const float room = s.isTurnLeft ? r.left : r.right;
    // The goal stays unchanged here; running then weighs both sides afresh.
    if (room < kTurnRoom) d.next = "running";
    else d.targetX = s.isTurnLeft ? s.x - kTurnReach * b : s.x + kTurnReach * b;
    return d;
}

MotorcycleAIRules::Decision MotorcycleAIRules::Aligning(const Steer& s) {
    Decision d{s.targetX, s.isTurnLeft, {}};
    const Radar& r = s.radar;
    if (std::abs(s.x) > kAlignGoal && r.forward > s.boxCastDistance) {
        // Running set isTurnLeft for a positive x, so the goal lies on the side the rider is
        // already on, nearer the middle.
        const float goal = s.isTurnLeft ? kAlignGoal : -kAlignGoal;
        d.targetX = engine::Mathf::Lerp(s.targetX, goal, engine::Mathf::Clamp01(s.t));
        const float room = s.isTurnLeft ? r.left : r.right;
        if (room < kTurnRoom) d.next = "running";
    } else {
        d.next = "running";
    }
    return d;
}

engine::Vector2 MotorcycleAIRules::RankBadgeOffset(int rank) {
    // Integer division picks the row and the remainder the column: rank 5 gives 0.36 and -0.25.
    return {static_cast<float>(rank % 2) * 0.36f, static_cast<float>(rank / 2) * -0.125f};
}

engine::Vector2 MotorcycleAIRules::EmojiOffset(bool happy, int k, int m) {
    // The happy pictures start half a texture away: k 3 and m 1 give 0.75 and -0.75 when happy,
    // 0.75 and -0.25 otherwise.
    return {static_cast<float>(k) * 0.25f, (happy ? -0.5f : 0.0f) - static_cast<float>(m) * 0.25f};
}
