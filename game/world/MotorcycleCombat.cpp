// The motorcycle's combat: target search, attacks, hits taken, capacities,
// invincibility, shield, hit points, smoke and death.
#include <algorithm>
#include <array>
#include <cmath>

#include "data/config/ConstantTemplate.h"
#include "data/config/MotorcycleAttributeTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/config/WeaponAttributeTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "data/state/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/SampleSound2D.h"
#include "hud/GameWorldLevelInfo.h"
#include "world/Boss.h"
#include "world/Driver.h"
#include "world/Motorcycle.h"

namespace {
// Decides who gets hit and what a hit does. AttackCheck looks for a target and, once it has been
// in sight long enough, Attack gives the Driver a callback to OnAttackHit, which calls BeAttacked
// on the victims. BeAttacked gathers facts and random rolls, ResolveHit turns them into an outcome
// without touching the object, and ApplyHit carries it out, ending in Death when HP reaches 0.
// Events and reflected hits can destroy a motorcycle midway, so ApplyHit checks a Ref to itself
// after them. The rest covers frenzy, shield, healing and the leader's crown.
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

bool WeaponHas(const Driver* d, WeaponFeatures f) { return d && d->WeaponFeatureUnlocked(f); }
}  // namespace

// --- the attack-target side ---

engine::Vector3 Motorcycle::GetGunAttackPosition() const {
    engine::Transform* spine = GetIKTarget();
    if (spine) return spine->position();
    return selfTrans ? selfTrans->position() : engine::Vector3::zero();
}

engine::Transform* Motorcycle::GetIKTarget() const {
    const Driver* d = driver();
    return d ? d->spinePoint() : nullptr;
}

bool Motorcycle::alive() const { return !IsDestroying() && HP > 0; }

bool Motorcycle::CanBeAttacked(const Motorcycle* aggressor) const {
    return alive() && driver() && aggressor && aggressor->groupID != groupID;
}

// --- target search ---

IAttackTarget* Motorcycle::CheckAttackTarget() {
    Driver* d = driver();
    if (!d) return nullptr;
    const engine::Vector3 origin = d->transform()->TransformPoint({0, 0.5f, 0});
    engine::RaycastHit hit;
    // The order of attackDetectDirections is the priority, as the first valid target wins. Each
    // direction's length is its reach, and it is added in world space without the rider's
    // rotation.
    for (const engine::Vector3& dir : d->attackDetectDirections)
        if (IAttackTarget* t = Linecast(origin, origin + dir, hit)) return t;
    return nullptr;
}

IAttackTarget* Motorcycle::Linecast(const engine::Vector3& origin, const engine::Vector3& destination,
                                    engine::RaycastHit& hitInfo) {
    if (!engine::Physics::Linecast(origin, destination, hitInfo, attackLayerMask)) return nullptr;
    if (!hitInfo.collider) return nullptr;
    engine::Rigidbody* body = hitInfo.collider->attachedRigidbody();
    if (!body) return nullptr;
    IAttackTarget* target = body->gameObject()->GetComponent<IAttackTarget>();
    // One hit is examined per line, so something in the way that is no valid target hides what
    // lies behind it. hitInfo stays filled for the caller, as OnAttackHit uses its point.
    return target && target->CanBeAttacked(this) ? target : nullptr;
}

void Motorcycle::AttackCheck() {
    Driver* d = driver();
    if (!canAttack || !isPlaying || !d || !d->CanAttack()) return;
    IAttackTarget* target = CheckAttackTarget();
    const float buffer = d->weapon() ? d->weapon()->attackBufferTime : 0.0f;
    if (target) {
        // The target must stay in sight for the weapon's buffer time: with buffer 0.25 and frames
        // of 0.125 the third call attacks. Attacking does not reset the timer; it drains while no
        // target is found.
        if (attackBufferTime >= buffer)
            Attack(target);
        else
            attackBufferTime += deltaTime;
    } else if (attackBufferTime > 0) {
        attackBufferTime = std::max(0.0f, attackBufferTime - deltaTime);
    }
}

// --- attacking ---

void Motorcycle::Attack(IAttackTarget* target) {
    Driver* d = driver();
    if (!alive() || !d || !target) return;
    onTriggerAttack.Invoke();
    const bool right = target->transform()->position().x > selfTrans->position().x;
    engine::Ref<IAttackTarget> ref(target);
    engine::Ref<Motorcycle> self(this);
    // The hit may come after either party is gone, so the callback holds Refs: self is tested here
    // and the target in OnAttackHit.
    d->Attack(target, [self, ref, right](int combo) {
        if (Motorcycle* m = self.get()) m->OnAttackHit(ref, right, combo);
    });
}

void Motorcycle::OnAttackHit(const engine::Ref<IAttackTarget>& target, bool right, int combo) {
    Driver* d = driver();
    if (!d || !d->weapon() || !d->weaponAttribute()) return;
    const WeaponTemplate& weapon = *d->weapon();
    if (weapon.type == WeaponType::gun) {
        IAttackTarget* t = target.get();
        if (!t || !t->CanBeAttacked(this)) return;
        const engine::Vector3 g = t->GetGunAttackPosition();
        const engine::Vector3 s = GetGunAttackPosition();
        const engine::Vector3 toward = s - g;
        // The point lies 0.3 from the target towards the shooter: with the target at x 0 and the
        // shooter at x 3, it is x 0.3. When the two coincide there is no direction to normalise,
        // so the target's point is used.
        const engine::Vector3 hitPoint = toward.magnitude() < 0.00001f ? g : g + toward.normalized() * 0.3f;
        t->BeAttacked(this, hitPoint, combo);
        return;
    }
    engine::Transform* ref = d->attackRefPoint.get();
    if (!ref) return;
    const engine::Vector3 p = ref->position();
    const float r = d->weaponAttribute()->attackDistance;
    if (weapon.attackMultipleTargets) {
        std::array<engine::Collider*, 8> found{};
        const int n = engine::Physics::OverlapSphereNonAlloc(p, r, found, attackLayerMask,
                                                              engine::QueryTriggerInteraction::Ignore);
        // Holds Refs because a hit can kill a victim, and Death destroys colliders that may come
        // later in this list. At most 8 colliders are considered.
        std::vector<engine::Ref<engine::Collider>> hits(found.begin(), found.begin() + n);
        for (const auto& c : hits) {
            if (!c) continue;
            IAttackTarget* victim = c->gameObject()->GetComponentInParent<IAttackTarget>();
            // The victim's own position: a hit point at the world origin put
            // the hit effects far from the fight.
            if (victim && victim->CanBeAttacked(this)) victim->BeAttacked(this, victim->transform()->position(), combo);
        }
    } else {
        engine::RaycastHit hit;
        for (int i = 0; i < 8; ++i) {
            // The fan runs from 30 degrees off the reference point's forward axis (i 0) to 135 (i
            // 7), on the target's side. With r 2, i 4 is 90 degrees and ends 2 units straight to
            // that side. The first valid victim ends the search.
            const float angle = (30.0f + 15.0f * static_cast<float>(i)) * engine::Mathf::Deg2Rad;
            const engine::Vector3 end =
                ref->TransformPoint({(right ? r : -r) * std::sin(angle), 0, r * std::cos(angle)});
            IAttackTarget* victim = Linecast(p, end, hit);
            if (!victim) continue;
            victim->BeAttacked(this, hit.point, combo);
            if (weapon.IsBareHanded()) targetX += right ? -1.5f : 1.5f;
            break;
        }
    }
    // A boss picked as the target takes a melee hit at its own attack point without a sweep having
    // to reach it; guns have already returned above.
    if (Boss* boss = dynamic_cast<Boss*>(target.get()); boss && boss->CanBeAttacked(this))
        boss->BeAttacked(this, boss->attackTargetTransform()->position(), combo);
}

// --- hits taken ---

Motorcycle::HitOutcome Motorcycle::ResolveHit(const HitInput& in) {
    // The order of the checks is the rule. A miss ends everything, while rebound, absorb and
    // revenge are set before fever and shield, so they still take effect when the damage itself is
    // blocked. hpAfter is worked out just for Hurt and Killed.
    HitOutcome out;
    if (!in.alive) {
        out.kind = HitOutcome::Ignored;
        return out;
    }
    if (in.luckyUnlocked && in.missRoll < in.luckyMiss) {
        out.kind = HitOutcome::Missed;
        return out;
    }
    // The reflected amount rounds up and is at least 10: effect 0.5 on damage 25 gives 13, and on
    // damage 10 it gives 10 rather than 5.
    if (in.reboundUnlocked && in.reboundRoll < in.reboundProbability)
        out.rebound = std::max(10, CeilToInt(in.reboundEffect * static_cast<float>(in.damage)));
    if (in.aggressorAbsorbs) out.absorb = in.absorbValue;
    if (in.revengeWeapon) out.storeRevenge = in.damage;
    if (in.fever) {
        out.kind = HitOutcome::Invincible;
        return out;
    }
    if (in.shield) {
        out.kind = HitOutcome::Shielded;
        return out;
    }
    out.hpAfter = std::max(0, in.hp - in.damage);
    out.kind = out.hpAfter == 0 ? HitOutcome::Killed : HitOutcome::Hurt;
    return out;
}

void Motorcycle::BeAttacked(Motorcycle* aggressor, const engine::Vector3& hitPoint, int combo) {
    if (!alive()) return;
    Driver* rider = driver();
    Driver* enemy = aggressor ? aggressor->driver() : nullptr;
    if (!enemy) {
        // A rider-less hit (a reflected one arrives through BeAttacked(int, Boss)).
        return;
    }
    const MotorcycleAttributeTemplate* row = attribute().get();
    HitInput in;
    in.alive = true;
    in.hp = HP;
    in.luckyUnlocked = capacity() == MotorCapacity::lucky && CapacityUnlocked();
    in.luckyMiss = row ? row->features_luckyMiss : 0;
    // No random number is drawn without the capacity. The miss is settled here, before ATK and
    // GetAbsorbHP are called on the attacker; ResolveHit gets the same roll, so it cannot
    // disagree.
    in.missRoll = in.luckyUnlocked ? engine::Random::value() : 1;
    if (in.luckyUnlocked && in.missRoll < in.luckyMiss) {
        if (GameWorldLevelInfo* info = gameWorldLevelInfo.get()) info->ShowMiss(this);
        return;
    }
    in.damage = enemy->ATK();
    in.reboundUnlocked = capacity() == MotorCapacity::rebound && CapacityUnlocked();
    in.reboundProbability = row ? row->features_reboundProbability : 0;
    in.reboundEffect = row ? row->features_reboundEffect : 0;
    in.reboundRoll = in.reboundUnlocked ? engine::Random::value() : 1;
    in.aggressorAbsorbs = WeaponHas(enemy, WeaponFeatures::absorbHP);
    if (in.aggressorAbsorbs) enemy->GetAbsorbHP(in.damage, in.absorbValue);
    in.revengeWeapon = WeaponHas(rider, WeaponFeatures::revenge);
    in.fever = isFever();
    in.shield = hasShield();
    const HitOutcome out = ResolveHit(in);
    ApplyHit(out, aggressor, &hitPoint, combo);
}

void Motorcycle::BeAttacked(int ATK, Boss* boss) {
    // Serves bosses and reflected hits, which come with a null boss. There is no attacking rider,
    // so nothing is absorbed and no hit effect plays, but luck, fever and shield count as usual.
    if (!alive()) return;
    const MotorcycleAttributeTemplate* row = attribute().get();
    HitInput in;
    in.alive = true;
    in.hp = HP;
    in.damage = ATK;
    in.luckyUnlocked = capacity() == MotorCapacity::lucky && CapacityUnlocked();
    in.luckyMiss = row ? row->features_luckyMiss : 0;
    in.missRoll = in.luckyUnlocked ? engine::Random::value() : 1;
    if (in.luckyUnlocked && in.missRoll < in.luckyMiss) {
        if (GameWorldLevelInfo* info = gameWorldLevelInfo.get()) info->ShowMiss(this);
        return;
    }
    // Only a boss's hit is reflected: a reflected hit is never reflected again.
    in.reboundUnlocked = boss && capacity() == MotorCapacity::rebound && CapacityUnlocked();
    in.reboundProbability = row ? row->features_reboundProbability : 0;
    in.reboundEffect = row ? row->features_reboundEffect : 0;
    in.reboundRoll = in.reboundUnlocked ? engine::Random::value() : 1;
    in.revengeWeapon = WeaponHas(driver(), WeaponFeatures::revenge);
    in.fever = isFever();
    in.shield = hasShield();
    HitOutcome out = ResolveHit(in);
    // ApplyHit reflects on a Motorcycle, so a boss's share is dealt here and then cleared.
    if (out.rebound > 0 && boss) {
        if (GameWorldLevelInfo* info = gameWorldLevelInfo.get()) info->ShowReboundHP(boss, out.rebound);
        boss->BeReboundAttacked(out.rebound, this);
        out.rebound = 0;
    }
    ApplyHit(out, nullptr, nullptr, 0);
}

void Motorcycle::ApplyHit(const HitOutcome& out, Motorcycle* aggressor, const engine::Vector3* hitPoint, int combo) {
    hpBeforeHit = HP;
    Driver* rider = driver();
    Driver* enemy = aggressor ? aggressor->driver() : nullptr;
    engine::Ref<Motorcycle> self(this);
    if (out.rebound > 0 && aggressor) {
        if (GameWorldLevelInfo* info = gameWorldLevelInfo.get()) info->ShowReboundHP(aggressor, out.rebound);
        // The null boss marks the hit as reflected, which stops two rebounding motorcycles from
        // striking each other back without end. Events fire inside this call, so this object may
        // be gone afterwards.
        aggressor->BeAttacked(out.rebound, nullptr);
        if (!self) return;
    }
    // alive() is asked because the reflected hit may just have killed the attacker, and absorbing
    // would lift its HP above 0.
    if (out.absorb > 0 && aggressor && aggressor->alive()) {
        aggressor->HP = std::min(aggressor->HP + out.absorb, aggressor->initialHP);
        if (GameWorldLevelInfo* info = gameWorldLevelInfo.get()) info->ShowAbsorbHP(aggressor, out.absorb);
    }
    if (out.storeRevenge > 0 && rider) rider->AccumulateDamage(out.storeRevenge);
    if (hitPoint && enemy && enemy->weapon() && !enemy->weapon()->hitEffect.empty()) {
        if (engine::Transform* fx = GameManager::PlayITOEffect(enemy->weapon()->hitEffect, chassis.get(), 1)) {
            engine::Transform* head = rider ? rider->hatMountPoint.get() : nullptr;
            fx->SetPosition(enemy->weapon()->hitEffectToHead && head ? head->position() : *hitPoint);
        }
    }
    if (out.kind == HitOutcome::Invincible || out.kind == HitOutcome::Shielded) {
        // Fever leaves the shield unspent: ResolveHit tests fever first, so a hit during fever is
        // never Shielded. Listeners are told of blocked hits too.
        if (out.kind == HitOutcome::Shielded) ExpendShield();
        onBeAttacked.Invoke(this, aggressor, combo);
        return;
    }
    if (rider) rider->InterruptAttack(true);
    // HP is lowered before the event, so listeners read the new value, with the old one in
    // hpBeforeHit.
    HP = out.hpAfter;
    SampleSound2D::PlayEffect("1007");
    onBeAttacked.Invoke(this, aggressor, combo);
    if (!self) return;
    // Reads HP again and not out.kind, so a listener that raised HP from 0 prevents the death.
    if (HP == 0) {
        if (aggressor) aggressor->KilledAttackTarget();
        // The push points away from the attacker: 2 if it was on the left, otherwise -2, and 0
        // with no attacker.
        float offsetX = 0;
        if (aggressor && aggressor->selfTrans && selfTrans)
            offsetX = aggressor->selfTrans->position().x < selfTrans->position().x ? 2.0f : -2.0f;
        Death(offsetX);
        return;
    }
    engine::Rigidbody* body = rb.get();
    if (!body) return;
    // A survivor keeps 85 percent of its velocity, 17 of 20. Bare hands add a sideways kick of 12
    // away from the attacker; with other weapons the rider's Hurt is given the velocity before it
    // is written back.
    engine::Vector3 v = body->velocity() * 0.85f;
    const bool aggressorOnRight =
        aggressor && aggressor->selfTrans && selfTrans && aggressor->selfTrans->position().x > selfTrans->position().x;
    if (enemy && enemy->weapon() && enemy->weapon()->IsBareHanded()) {
        liteFSM.SetNextState("outControl");
        if (engine::Animator* a = rider ? rider->mainAnimator() : nullptr) a->Play("drive");
        v.x += aggressorOnRight ? -12.0f : 12.0f;
    } else if (rider) {
        rider->Hurt(aggressorOnRight, v);
    }
    body->SetVelocity(v);
    PlayBrokenEffect();
}

void Motorcycle::KilledAttackTarget() {
    const MotorcycleAttributeTemplate* row = attribute().get();
    if (capacity() == MotorCapacity::fever && CapacityUnlocked() && !isAI() && row) {
        StartFrenzy(row->features_feverDuration);
        StartRush(row->features_accDuration);
    }
}

void Motorcycle::StartCapacity() {
    const MotorcycleAttributeTemplate* row = attribute().get();
    if (!row) return;
    if (capacity() == MotorCapacity::fever) {
        StartFrenzy(row->features_feverDuration);
    } else if (capacity() == MotorCapacity::acc) {
        if (CapacityUnlocked())
            StartRush_2(row->features_accDuration);
        else
            StartRush(row->features_accDuration);
    }
}

// --- invincibility and shield ---

void Motorcycle::StartFrenzy(float duration) {
    // Written before the isFever test, so a new frenzy replaces the remaining time and does not
    // add to it: 2 left and a new 5 gives 5. The running effect is kept, not spawned twice.
    feverTimeRemaining = duration;
    if (isFever()) return;
    set_isFever(true);
    engine::Transform* fx = GameManager::PlayITOEffect("wudi", chassis.get(), 0);
    feverEffectObject = fx ? fx->gameObject() : nullptr;
}

void Motorcycle::StartFrenzy() {
    const MotorcycleAttributeTemplate* row = attribute().get();
    StartFrenzy(row ? row->features_feverDuration : 0.0f);
}

void Motorcycle::StopFrenzy() {
    set_isFever(false);
    if (engine::GameObject* fx = feverEffectObject.get()) engine::Object::Destroy(fx);
    feverEffectObject = nullptr;
}

void Motorcycle::AppendShield() {
    if (hasShield()) return;
    engine::Transform* fx = GameManager::PlayITOEffect("shieldrotating", transform(), 0);
    shieldEffect = fx ? fx->gameObject() : nullptr;
    if (!fx) engine::Debug::LogError("Motorcycle::AppendShield: no shield effect");
}

void Motorcycle::ExpendShield() {
    engine::GameObject* fx = shieldEffect.get();
    if (!fx) return;
    engine::Object::Destroy(fx);
    shieldEffect = nullptr;
    GameManager::PlayITOEffect("shieldbroken", transform(), 2);
    SampleSound2D::PlayEffect("1034");
}

// --- hit points ---

void Motorcycle::Heal_Percentage(float percentage) {
    // percentage is a fraction of initialHP, not of the current HP: 0.25 of 100 adds 25, and from
    // HP 90 the cap stops it at 100.
    const float amount = std::nearbyint(static_cast<float>(initialHP) * percentage);  // halves to even
    HP = std::min(HP + static_cast<int>(amount), initialHP);
}

void Motorcycle::AddHPMax(int value) {
    // Both rise together, so the damage already taken stays the same: 60 of 100 plus 20 becomes 80
    // of 120.
    initialHP += value;
    HP += value;
}

void Motorcycle::SuckBlood(int value) { HP = std::min(HP + value, initialHP); }

float Motorcycle::LuckCoinMul() const {
    const MotorcycleAttributeTemplate* row = attribute().get();
    return capacity() == MotorCapacity::lucky && CapacityUnlocked() && row ? row->features_luckyCoinUp : 0.0f;
}

void Motorcycle::PlayBrokenEffect() {
    const ConstantTemplate* c = Constants();
    const float ratio = c ? c->Motorcycle_BrokenEffect_HP_Ratio : 0.0f;
    const VehicleType kind = vehicleType();
    // Smoke starts when the share of HP falls below the ratio: at ratio 0.25, HP 25 of 100 gives
    // none and 24 does. Without constants the ratio is 0, so none starts. initialHP is tested
    // before it is used as divisor.
    if (brokenEffect || initialHP <= 0 || static_cast<float>(HP) / static_cast<float>(initialHP) >= ratio) return;
    if (kind != VehicleType::kart && kind != VehicleType::motor && kind != VehicleType::plane) return;
    brokenEffect = GameManager::PlayITOEffect("SmokeDarkSoftTrail", transform(), 0);
}

// --- death ---

void Motorcycle::Death(float offsetX) {
    HP = 0;
    SampleSound2D::PlayEffect("1008");
    Driver* rider = driver();
    if (rider && rider->crown) rider->crown->SetEnabled(false);
    engine::Rigidbody* body = rb.get();
    // Read now because the body is destroyed below, while the wreck and the rider take over its
    // velocity.
    const engine::Vector3 velocity = body ? body->velocity() : engine::Vector3::zero();

    if (engine::Transform* c = chassis.get()) {
        if (auto* col = c->gameObject()->GetComponent<engine::Collider>()) col->SetEnabled(true);
        engine::tween::Kill(c, false);
        auto* wreck = c->gameObject()->GetComponent<engine::Rigidbody>();
        if (!wreck) wreck = c->gameObject()->AddComponent<engine::Rigidbody>();
        wreck->drag = 0.3f;
        wreck->SetMass(200);
        wreck->interpolation = engine::RigidbodyInterpolation::Interpolate;
        c->SetParent(nullptr, true);
        wreck->SetVelocity(velocity);
        // The push acts above and behind the chassis origin, so it turns the wreck as well as
        // throwing it; offsetX sends it away from the attacker.
        wreck->AddForceAtPosition({offsetX, 9, 3}, c->TransformPoint({0, 0.3f, -1.5f}),
                                  engine::ForceMode::VelocityChange);
        if (vehicleType() == VehicleType::kart)
            for (engine::Transform* w : {frontwheel.get(), rearwheel.get(), frontwheel_R.get(), rearwheel_R.get()})
                if (w) w->SetParent(c, true);
    }
    if (rider) {
        // Puts the rider under the vehicle's root, apart from the wreck that has just left, before
        // its own death runs.
        rider->transform()->SetParent(transform(), true);
        rider->ExcuteDeath(velocity);
    }
    if (engine::GameObject* bodyObject = colliderBody.get())
        for (engine::Collider* col : bodyObject->GetComponents<engine::Collider>()) engine::Object::Destroy(col);
    if (engine::GameObject* node = accelerateNode.get()) engine::Object::Destroy(node);
    if (rearwheelCollider) engine::Object::Destroy(rearwheelCollider->gameObject());
    if (frontwheelCollider) engine::Object::Destroy(frontwheelCollider->gameObject());
    // Goes after the colliders and wheels that worked with it. The last line removes this
    // component, not the game object.
    if (body) engine::Object::Destroy(body);
    engine::Object::Destroy(this);
}

// --- the leader's crown ---

void Motorcycle::CrownUpdate() {
    if (rank == lastRank) return;
    Driver* rider = driver();
    engine::MeshRenderer* crown = rider ? rider->crown.get() : nullptr;
    if (crown) {
        engine::Transform* t = crown->transform();
        if (rank == 0) {
            crown->gameObject()->SetActive(true);
            crown->SetEnabled(true);
            // Ends an earlier spin first, as two tweens would turn the same transform; the reset
            // gives the endless loop a known start.
            engine::tween::Kill(t, false);
            t->SetLocalRotation(engine::Quaternion::identity());
            engine::tween::DOLocalRotate(t, {0, 360, 0}, 2.0f, engine::tween::RotateMode::FastBeyond360)
                .SetEase(engine::tween::Ease::Linear)
                .SetLoops(-1, engine::tween::LoopType::Incremental);
        } else if (lastRank == 0) {
            // Reached on losing first place; other changes among lower ranks leave the crown as it
            // is.
            engine::tween::Kill(t, false);
            crown->SetEnabled(false);
        }
    }
    lastRank = rank;
    RankChanged();
}
