#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// The body and aim motions the bosses share, from their velocity (vx side,
// vz forward), the frame time and the game time (s); angles in degrees.
class BossBodyMotion {
public:
    // The boss's nodes by name: a direct child, or one at any depth (direct
    // children first, then each child's subtree). Null when absent.
    static engine::Transform* DirectChild(engine::Transform* root, const char* name);
    static engine::Transform* AnyChild(engine::Transform* root, const char* name);

    // The lean of a wheeled body (car, tank, dragon): a shake growing with
    // forward speed, a turn and a roll into the side speed.
    static engine::Quaternion DriveLean(const engine::Vector3& velocity, float time);
    // The body root slerps towards its lean at 8 x dt; the wheel root takes
    // the body root's local yaw.
    static void Drive(engine::Transform* body, engine::Transform* wheel, const engine::Vector3& velocity, float dt,
                      float time);

    // The beast faces back at the player, leaning into its side speed, and
    // bobs on its stride.
    static engine::Quaternion StrideLean(float vx);
    static void Stride(engine::Transform* bodyRoot, const engine::Vector3& velocity, float dt, float time);

    // A flying body bobs (copter, drone, fighter).
    static void Hover(engine::Transform* body, float time);
    // The flying body's look: along (body - (player + (0, 0, 8))), banked by
    // the side speed, slerped by `t`.
    static engine::Quaternion HoverLook(const engine::Vector3& bodyPosition, const engine::Vector3& player, float vx);
    static void HoverAim(engine::Transform* body, const engine::Vector3& player, float vx, float t);

    // A cannon blends (linearly, by `t`) towards looking at the player.
    static void TurnCannon(engine::Transform* cannon, const engine::Vector3& player, float t);
    // The parent of the beast's look-at node turns (slerp by `t`) so that the
    // node's forward meets the direction to `point`.
    static void TurnLookAt(engine::Transform* lookAt, const engine::Vector3& point, float t);
};
