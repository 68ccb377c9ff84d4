/*
 * Computes body and aim poses from velocity, position and time and writes them to the transforms.
 * Nothing is remembered between calls: smoothing comes from blending the node's current rotation
 * part of the way to the wanted one, so the motions need a call every frame. A null node skips its
 * motion, which lets a boss go without some of the parts.
 */
#include "world/BossBodyMotion.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/OrukUtils.h"

using engine::Quaternion;
using engine::Vector3;

namespace {
// A look rotation that stays put when the direction has no length.
bool Usable(const Vector3& v) { return v.sqrMagnitude() > 1e-8f; }
}  // namespace

engine::Transform* BossBodyMotion::DirectChild(engine::Transform* root, const char* name) {
    if (!root) return nullptr;
    engine::GameObject* go = OrukUtils::FindGameObjectByName(root->gameObject(), name);
    return go ? go->transform() : nullptr;
}

engine::Transform* BossBodyMotion::AnyChild(engine::Transform* root, const char* name) {
    if (!root) return nullptr;
    engine::GameObject* go = OrukUtils::FindGameObjectByNameInAllChildren(root->gameObject(), name);
    return go ? go->transform() : nullptr;
}

Quaternion BossBodyMotion::DriveLean(const Vector3& velocity, float time) {
    // At vz 20 and vx 3 the pitch shakes within 2 degrees either way, about 2.5 times a second,
    // with a yaw of 6 and a roll of -3.
    return Quaternion::Euler(std::sin(16.0f * time) * velocity.z * 0.1f, 2.0f * velocity.x, -velocity.x);
}

void BossBodyMotion::Drive(engine::Transform* body, engine::Transform* wheel, const Vector3& velocity, float dt,
                           float time) {
    if (!body) return;
    body->SetLocalRotation(Quaternion::Slerp(body->localRotation(), DriveLean(velocity, time), 8.0f * dt));
    // Read after the body has turned, to pick up this frame's yaw. Pitch and roll are left out, so
    // the shake does not tip the wheels.
    if (wheel) wheel->SetLocalEulerAngles(Vector3(0, body->localEulerAngles().y, 0));
}

Quaternion BossBodyMotion::StrideLean(float vx) {
    // The absolute value pitches the body the same way for both sides: vx 2 gives (-4, 178, 6) and
    // vx -2 gives (-4, 182, -6).
    return Quaternion::Euler(-std::abs(2.0f * vx), 180.0f - vx, 3.0f * vx);
}

void BossBodyMotion::Stride(engine::Transform* bodyRoot, const Vector3& velocity, float dt, float time) {
    if (!bodyRoot) return;
    bodyRoot->SetLocalRotation(Quaternion::Slerp(bodyRoot->localRotation(), StrideLean(velocity.x), 8.0f * dt));
    // x is forced to 0 and y is replaced by the bob, so an offset set there is lost; z is kept.
    bodyRoot->SetLocalPosition(Vector3(0, 0.3f * std::sin(3.0f * time), bodyRoot->localPosition().z));
}

void BossBodyMotion::Hover(engine::Transform* body, float time) {
    if (body) body->SetLocalPosition(Vector3(0, 0.5f * std::sin(6.0f * time), 0));
}

Quaternion BossBodyMotion::HoverLook(const Vector3& bodyPosition, const Vector3& player, float vx) {
    // Runs from a point 8 ahead of the player to the body, so the body's forward points away from
    // the player.
    const Vector3 along = bodyPosition - (player + Vector3(0, 0, 8));
    if (!Usable(along)) return Quaternion::identity();
    // Tilting the up vector makes the bank: for a level look along z, vx 5 rolls the body by about
    // 27 degrees.
    return Quaternion::LookRotation(along, Vector3(0.1f * vx, 1, 0));
}

void BossBodyMotion::HoverAim(engine::Transform* body, const Vector3& player, float vx, float t) {
    if (!body) return;
    const Vector3 along = body->position() - (player + Vector3(0, 0, 8));
    // Checked here as well, because HoverLook would answer identity and the body would drift
    // towards it instead of holding its rotation.
    if (!Usable(along)) return;
    body->SetRotation(Quaternion::Slerp(body->rotation(), HoverLook(body->position(), player, vx), t));
}

void BossBodyMotion::TurnCannon(engine::Transform* cannon, const Vector3& player, float t) {
    if (!cannon) return;
    const Vector3 to = player - cannon->position();
    if (!Usable(to)) return;
    cannon->SetRotation(Quaternion::Lerp(cannon->rotation(), Quaternion::LookRotation(to, Vector3::up()), t));
}

void BossBodyMotion::TurnLookAt(engine::Transform* lookAt, const Vector3& point, float t) {
    if (!lookAt || !lookAt->parent()) return;
    const Vector3 to = point - lookAt->position();
    if (!Usable(to)) return;
    engine::Transform* parent = lookAt->parent();
    // The turn is measured at the node but applied to its parent. Multiplying from the left makes
    // it a world-space rotation, which carries the node's forward along.
    const Quaternion turn = Quaternion::FromToRotation(lookAt->forward(), to);
    parent->SetRotation(Quaternion::Slerp(parent->rotation(), turn * parent->rotation(), t));
}
