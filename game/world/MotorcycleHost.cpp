/*
 * Turns the physics contacts of the player's motorcycle into state changes and events. Create
 * builds the component through the base class and then sets its effect switches, while Play and
 * Stop add settings to the base run. Solid contacts with AI riders go to ResolveBump, which does
 * the arithmetic, and BumpAI, which applies it to both bodies. Trigger contacts are sorted by
 * layer first and by component last.
 */
#include "world/MotorcycleHost.h"

#include <algorithm>

#include "base/GameLayers.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/GradeDesignData.h"
#include "data/state/PlayerGamingGradeData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "world/HealProp.h"

using engine::Vector3;

MotorcycleHost* MotorcycleHost::Create(std::shared_ptr<const MotorcycleTemplate> tpl, int motorLevel,
                                       GameWorldMap* map, const std::string& defaultTireEffectName,
                                       bool enableStamp) {
    MotorcycleHost* host = Motorcycle::Create<MotorcycleHost>(std::move(tpl), motorLevel, map);
    if (host) host->ConfigureEffects(defaultTireEffectName, enableStamp);
    return host;
}

void MotorcycleHost::ConfigureEffects(const std::string& defaultTireEffect, bool enableStamp) {
    defaultTireEffectName = defaultTireEffect;
    const auto& tpl = template_();
    const bool horse = tpl && tpl->type == VehicleType::horse;
    // A horse gets surface effects even with an empty tireTrace; without a template both switches
    // end up false.
    isEnableEffectZone = tpl && (!tpl->tireTrace.empty() || horse);
    // Where the ground-stamp renderer draws tracks, no skid-mark lines.
    isEnableTireTrace = isEnableEffectZone && !enableStamp && !horse;
}

void MotorcycleHost::Play() {
    Motorcycle::Play();
    // Read again on each Play, so a changed setting takes hold at the next start; ClampTargetX
    // multiplies by it.
    mcf_horizontal_sensitivity = GameManager::sensitivityValue();
    if (rb) rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
}

void MotorcycleHost::Stop() {
    Motorcycle::Stop();
    // With isDrive off, ThrottleRule answers with full brake torque and ends the rushes on the
    // next running update.
    isDrive = false;
}

float MotorcycleHost::GradeCoinMul() const {
    return GradeDesignData::GetGradeCoinMul(GradeDesignData::GetGradeIndex(PlayerGamingGradeData::_Ins().GetStarCount()));
}

std::optional<MotorcycleHost::Bump> MotorcycleHost::ResolveBump(const Vector3& v) {
    if (v.sqrMagnitude() <= 16.0f) return std::nullopt;
    Bump b;
    b.push = Vector3(std::clamp(v.x * 0.5f, -12.0f, 12.0f), v.y * 0.5f, v.z * 0.5f);
    b.targetXShift = std::clamp(b.push.x * 0.3f, -1.5f, 1.5f);
    b.strength = b.push.sqrMagnitude();
    return b;
}

void MotorcycleHost::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    if (other->layer() == GameLayers::AirBlock) {
        onHitObstacle.Invoke();
        return;
    }
    Motorcycle* rider = other->GetComponent<Motorcycle>();
    if (rider && rider != this && rider->isAI()) BumpAI(*rider, collision);
}

void MotorcycleHost::BumpAI(Motorcycle& ai, const engine::Collision& collision) {
    const std::optional<Bump> bump = ResolveBump(collision.relativeVelocity);
    if (!bump) return;
    if (collision.contactCount() > 0) {
        if (engine::Transform* fx = GameManager::PlayITOEffect("pengzhuang01", ai.transform(), 2.0f)) {
            const engine::ContactPoint c = collision.GetContact(0);
            fx->SetPosition(c.point);
            if (c.normal.sqrMagnitude() > 0.0f) fx->SetForward(c.normal * -1.0f);
        }
    }
    // outControl leaves the rider unsteered for 0.3 seconds, so its steering doesn't overwrite the
    // new velocity at once.
    ai.liteFSM.SetNextState("outControl");
    if (engine::Rigidbody* body = ai.mainRigidbody()) body->SetVelocity(body->velocity() - bump->push);
    if (rb) {
        Vector3 v = rb->velocity();
        v.z += bump->push.z;
        rb->SetVelocity(v);
    }
    // Sideways the player is moved through targetX, since running recomputes velocity x from it
    // and would overwrite a direct push.
    targetX += bump->targetXShift;
    onHitAI.Invoke(bump->strength);
}

void MotorcycleHost::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()) return;
    engine::GameObject* go = other->gameObject();
    // Air blocks are triggers: their hit comes through here.
    if (go->layer() == GameLayers::AirBlock) {
        onHitObstacle.Invoke();
        return;
    }
    if (go->layer() == GameLayers::Rocket) {
        // Disabled before the event goes out, so this collider can't trigger a second pickup.
        other->SetEnabled(false);
        onGetRocket.Invoke(other);
        return;
    }
    HealProp* heal = go->GetComponent<HealProp>();
    if (!heal) return;
    other->SetEnabled(false);
    heal->OnPickup(this);
    if (engine::Transform* fx = GameManager::PlayEffect("Explode", transform()))
        engine::Object::Destroy(fx->gameObject(), 2.0f);
}

void MotorcycleHost::Declare(engine::ComponentDecl<MotorcycleHost>& d) {
    d.Name("MotorcycleHost").Base<Motorcycle>();
}
