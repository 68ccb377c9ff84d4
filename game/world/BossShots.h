#pragma once
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

class Boss;
class Motorcycle;

// The pieces the bosses' shots are made of: effects under a node for a
// while, projectile objects and their rigid bodies, the strafe's tracer and
// its hit test, the follow node projectile particles move with, and the
// engine sounds.
class BossShots {
public:
    // The effect `name` under `parent` for `seconds`, at `localPosition`.
    // Null when the effect is missing (the loader logs it).
    static engine::Transform* EffectUnder(const std::string& name, engine::Transform* parent, float seconds,
                                          const engine::Vector3& localPosition = engine::Vector3(0, 0, 0));
    // The effect `name` at a world point, without a parent, for `seconds`.
    static engine::Transform* EffectAt(const std::string& name, const engine::Vector3& position, float seconds);

    // The object a projectile rides on: the effect `name` without a parent
    // for 5 s, its particles moving with `followNode` when given. When the
    // effect is missing the shot still flies, on a bare object of that name.
    static engine::GameObject* ShotObject(const std::string& name, engine::Transform* followNode);
    // A rigid body (interpolated) with a starting velocity.
    static engine::Rigidbody* AddBody(engine::GameObject* shot, bool useGravity, const engine::Vector3& velocity);

    // The tracer "saoshedandao" under `parent` for 0.15 s at `localPosition`,
    // its local z running out to a random 12 to 24 in that time.
    static void Tracer(engine::Transform* parent, const engine::Vector3& localPosition);
    // The motorcycle whose body is nearest the strafe's aim point: the first
    // collider on the "Motor" layer within 0.5 of (aim x, 0, aim z - 1).
    static Motorcycle* StrafeVictim(const engine::Vector3& aim);
    // A strafe's hit at `aim` when more than `minGap` s of game time have
    // passed since `lastHitTime`: the effect "hit" on the victim and the
    // boss's damage. Returns whether it hit (and then moves lastHitTime on).
    static bool StrafeHit(Boss& boss, const engine::Vector3& aim, float& lastHitTime, float minGap);

    // A root object the boss keeps at (0, 0, its own z).
    static engine::GameObject* MakeFollowNode(const std::string& name);
    static void KeepFollowNode(engine::Transform* node, float z);

    // Stops a sound key's effect when it is playing.
    static void StopSound(const std::string& key);
    // Fades a sound key's effect to silence in 0.3 s when it is playing,
    // stopping the fades already running on it.
    static void FadeOutSound(const std::string& key);
};
