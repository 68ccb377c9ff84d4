/*
 * Drives a traffic vehicle and turns it into wreckage. Awake and Serialize record its full hit
 * points, colours and heading, and Enter frees the body and measures the look-ahead box that
 * Update then casts each frame. A ram by a motorcycle and an attack that uses up the hit points
 * both end in Wreck followed by Destroy, and each raises its own shared event. HP at zero marks
 * the vehicle as dead for every later hit.
 */
#include "world/MapUnitVehicle.h"

#include <algorithm>

#include "base/GameLayers.h"
#include "data/state/GameManager.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/OrukUtils.h"

using engine::Vector3;

engine::Event<MapUnitVehicle*, const engine::Collision&>& MapUnitVehicle::obeStriked() {
    static engine::Event<MapUnitVehicle*, const engine::Collision&> event;
    return event;
}

engine::Event<MapUnitVehicle*, Motorcycle*, int>& MapUnitVehicle::beAttacked() {
    static engine::Event<MapUnitVehicle*, Motorcycle*, int> event;
    return event;
}

void MapUnitVehicle::Awake() {
    HPMax = HP;
    // Starting from -1, with all bits set, this clears bit 8 and keeps layer 8 out of the
    // look-ahead cast. It is a toggle: running it twice would put the layer back.
    mask ^= 1 << 8;
    renderers.clear();
    for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>(true)) renderers.emplace_back(r);
    originRendererColors = MaterialTool::GetRenderersColors(renderers);
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    if (rb) rb->interpolation = engine::RigidbodyInterpolation::Interpolate;
}

bool MapUnitVehicle::Serialize(const engine::Json& jsonData) {
    if (!MapUnit::Serialize(jsonData) || !ReadEuler(jsonData, false)) return false;
    // Only the heading is kept; FixedUpdate writes it back at each step, so pitch and roll stay at
    // zero.
    initEulerAngles = Vector3(0, transform()->localEulerAngles().y, 0);
    return true;
}

engine::Json MapUnitVehicle::ToJson() const {
    engine::Json j = BaseJson();
    j["ry"] = RoundDegrees(transform()->localEulerAngles().y);
    return j;
}

void MapUnitVehicle::Enter() {
    MapUnit::Enter();
    selfTrans = transform();
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    if (rb) {
        rb->SetCenterOfMass(Vector3::zero());
        rb->SetFreezeRotation(true);
        rb->SetIsKinematic(false);
    }
    // The parts' own colliders stay off while the vehicle drives; Wreck enables them again on the
    // pieces that break away.
    for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>(true))
        if (auto* c = r->GetComponent<engine::Collider>()) c->SetEnabled(false);
    if (auto* own = GetComponent<engine::Collider>()) {
        const engine::Bounds b = own->bounds();
        boxCastCenterPos = transform()->InverseTransformPoint(b.center);
        const Vector3 s = b.size();
        // These are half sizes: bounds of 2 by 1.5 by 4 give 1.05, 0.8 and 1.95.
        boxCastSize = Vector3(s.x / 2 + 0.05f, s.y / 2 + 0.05f, s.z / 2 - 0.05f);
    }
}

bool MapUnitVehicle::alive() const { return !IsDestroying() && HP > 0; }

bool MapUnitVehicle::CanBeAttacked(const Motorcycle*) const { return alive() && isRunning; }

Vector3 MapUnitVehicle::GetGunAttackPosition() const { return transform()->TransformPoint(boxCastCenterPos); }

void MapUnitVehicle::Update() {
    if (isRunning) Drive(engine::Time::deltaTime());
}

void MapUnitVehicle::Drive(float deltaTime) {
    if (!rb) return;
    const Vector3 forward = transform()->forward();
    const bool blocked = engine::Physics::BoxCast(GetGunAttackPosition(), boxCastSize, forward,
                                                  engine::Quaternion::identity(), cBoxCastDistance, mask);
    const Vector3 target = blocked ? Vector3::zero() : forward * MaxVelocity;
    // Braking blends twice as fast as speeding up. In a frame of 0.02 s a free vehicle covers 2%
    // of the gap to its target speed and a blocked one 4%; the clamp keeps a long frame from
    // overshooting.
    const float blend = engine::Mathf::Clamp01(blocked ? 2.0f * deltaTime : deltaTime);
    currentVelocity = Vector3::Lerp(currentVelocity, target, blend);
    rb->SetVelocity(currentVelocity);
}

void MapUnitVehicle::FixedUpdate() {
    if (isRunning) transform()->SetEulerAngles(initEulerAngles);
}

void MapUnitVehicle::OnCollisionEnter(const engine::Collision& collision) {
    if (!isRunning || !alive() || !collision.gameObject) return;
    if (collision.gameObject->layer() != GameLayers::Motor) return;
    // Zeroed before the wreck and the event, so alive() is false and a further contact or attack
    // returns early instead of wrecking it twice.
    HP = 0;
    Wreck();
    obeStriked().Invoke(this, collision);
    engine::Object::Destroy(MapUnit::gameObject());
}

void MapUnitVehicle::BeAttacked(Motorcycle* aggressor, const Vector3& hitPoint, int combo) {
    if (!alive()) return;
    PlayHitEffect(aggressor, transform(), hitPoint);
    // With 100 hit points an attack of 30 leaves 70 and a red flash; with 20 left the same attack
    // gives 0, not -10, and wrecks the vehicle. The event below is raised in both cases, before
    // any wreck.
    HP = std::max(0, HP - AttackOf(aggressor));
    beAttacked().Invoke(this, aggressor, combo);
    if (HP > 0) {
        MaterialTool::ChangeToOneColor(renderers, engine::Color(1, 0, 0, 1));
        MaterialTool::ChangeColorAsync(this, renderers, originRendererColors, 0.3f);
        return;
    }
    Wreck();
    CreditKill(aggressor);
    engine::Object::Destroy(MapUnit::gameObject());
}

void MapUnitVehicle::Wreck() {
    if (engine::GameObject* lights = OrukUtils::FindGameObjectByNameInAllChildren(MapUnit::gameObject(), kFrontLights))
        lights->SetActive(false);
    engine::Transform* parent = transform()->parent();
    for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>(true)) {
        r->material()->color = engine::Color(0.2f, 0.1f, 0.1f, 1.0f);
        auto* c = r->GetComponent<engine::Collider>();
        // Only child meshes with a collider become pieces; the root and the other meshes are
        // charred but go with the vehicle.
        if (!c || r->gameObject() == MapUnit::gameObject()) continue;
        // Pieces must leave the vehicle's hierarchy, since both callers destroy its object right
        // after; the explosion effect is moved out for the same reason.
        r->transform()->SetParent(parent, true);
        r->gameObject()->SetLayer(GameLayers::Debris);
        c->SetEnabled(true);
        auto* piece = r->gameObject()->AddComponent<engine::Rigidbody>();
        piece->interpolation = engine::RigidbodyInterpolation::Interpolate;
        piece->SetMass(16.0f);
        piece->drag = 0.3f;
    }
    if (engine::Transform* fx = GameManager::PlayITOEffect(kWreckEffect, transform(), 3.0f)) fx->SetParent(parent, true);
}

void MapUnitVehicle::Declare(engine::ComponentDecl<MapUnitVehicle>& d) {
    d.Name("MapUnitVehicle")
        .Base<MapUnit>()
        .Field("HP", &MapUnitVehicle::HP)
        .Field("MaxVelocity", &MapUnitVehicle::MaxVelocity);
}
