/*
 * Runs a pedestrian as a small state machine until a moving body knocks it down. Enter looks up
 * the animator, collider and pelvis, sizes the look-ahead box and starts in idle; Update then
 * ticks the machine, which moves between idle, walk and turn according to HasObstacleInView.
 * OnTriggerEnter weighs how squarely a body hits, and a firm hit stops the machine through Death,
 * which hands the skeleton to the ragdoll. Because isRunning gates both Update and the trigger, a
 * walker is knocked down once.
 */
#include "world/MapUnitWalker.h"

#include <cmath>

#include "base/GameLayers.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ragdoll.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/OrukUtils.h"

namespace tween = engine::tween;
using engine::Vector3;

// The state machine is held by unique_ptr, which rules out a default copy, and its callbacks
// capture the walker that built them; the copy therefore starts without one until its own Enter.
MapUnitWalker::MapUnitWalker(const MapUnitWalker& other) : MapUnit(other), isWarning(other.isWarning) {}

engine::Event<MapUnitWalker*, engine::Collider*>& MapUnitWalker::beStriked() {
    static engine::Event<MapUnitWalker*, engine::Collider*> event;
    return event;
}

bool MapUnitWalker::isWalking() const { return mainAnimator && mainAnimator->GetBool(animatorWalkingID); }

void MapUnitWalker::SetIsWalking(bool walking) {
    if (mainAnimator) mainAnimator->SetBool(animatorWalkingID, walking);
}

// The root stays behind when the ragdoll flies off, so the pelvis gives the position as soon as
// Enter has found it.
float MapUnitWalker::refz() const { return ragdollTrans ? ragdollTrans->position().z : MapUnit::refz(); }

bool MapUnitWalker::Serialize(const engine::Json& jsonData) {
    if (!MapUnit::Serialize(jsonData) || !ReadEuler(jsonData, false)) return false;
    // The test of warningTrans keeps a repeated Serialize from adding a second sign.
    if (isWarning && !warningTrans) {
        if (engine::GameObject* sign = OrukUtils::Instantiate(kWarningPath, transform())) {
            warningTrans = sign->transform();
            tween::DOLocalMoveY(warningTrans.get(), 0.5f, 0.3f)
                .SetRelative()
                .SetEase(tween::Ease::InOutSine)
                .SetLoops(-1, tween::LoopType::Yoyo);
        }
    }
    return true;
}

engine::Json MapUnitWalker::ToJson() const {
    engine::Json j = BaseJson();
    j["ry"] = RoundDegrees(transform()->localEulerAngles().y);
    return j;
}

void MapUnitWalker::Enter() {
    MapUnit::Enter();
    gameObject()->SetLayer(GameLayers::Walker);
    selfTrans = transform();
    mainAnimator = GetComponent<engine::Animator>();
    mainCollider = GetComponent<engine::Collider>();
    // As a trigger the walker does not block the motorcycle; OnTriggerEnter takes the speed off
    // instead.
    if (mainCollider) mainCollider->SetIsTrigger(true);
    if (mainAnimator) mainAnimator->applyRootMotion = false;
    if (engine::GameObject* pelvis = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "Bip001 Pelvis"))
        ragdollTrans = pelvis->transform();
    if (mainCollider) {
        const Vector3 size = mainCollider->bounds().size();
        // Half sizes again, with a full unit added to the height: bounds of 0.6 by 1.8 by 0.4 give
        // 0.35, 1.9 and 0.25.
        boxCastSize = Vector3(size.x / 2 + 0.05f, size.y / 2 + 1.0f, size.z / 2 + 0.05f);
    }
    // The hash has to be ready before the idle state sets the walking flag through it.
    animatorWalkingID = engine::Animator::StringToHash("walking");
    BuildStates();
    gameFSM->SetNextState("idle");
}

// Idle waits a random 0.5 to 2.5, then walks if the way is clear or turns if not. Walk falls back
// to idle at an obstacle, and root motion is on only during walk, so the turn plays the walking
// animation without moving the walker by it.
void MapUnitWalker::BuildStates() {
    gameFSM = std::make_unique<Oruk::LiteFSM>();
    gameFSM->Add(
        "idle",
        [this](Oruk::LiteFSMState&) {
            SetIsWalking(false);
            mNextCheckTickTime = engine::Random::Range(0.5f, 2.5f);
        },
        [this](Oruk::LiteFSMState& s) {
            if (s.TickTime > mNextCheckTickTime) gameFSM->SetNextState(HasObstacleInView() ? "turn" : "walk");
        },
        nullptr);
    gameFSM->Add(
        "walk",
        [this](Oruk::LiteFSMState&) {
            SetIsWalking(true);
            if (mainAnimator) mainAnimator->applyRootMotion = true;
        },
        [this](Oruk::LiteFSMState&) {
            if (HasObstacleInView()) gameFSM->SetNextState("idle");
        },
        [this](Oruk::LiteFSMState&) {
            if (mainAnimator) mainAnimator->applyRootMotion = false;
        });
    gameFSM->Add(
        "turn", [this](Oruk::LiteFSMState&) { StartTurn(); }, nullptr, nullptr);
}

void MapUnitWalker::StartTurn() {
    SetIsWalking(true);
    engine::Ref<MapUnitWalker> self(this);
    // A quarter turn about the walker's own y axis. The turn state has no tick, so this completion
    // picks the next state; the reference and isRunning are tested because the walker may be gone
    // or knocked down by then.
    tween::DOLocalRotate(selfTrans.get(), Vector3(0, -90, 0), 0.5f, tween::RotateMode::LocalAxisAdd)
        .SetRelative()
        .SetEase(tween::Ease::InOutSine)
        .OnComplete([self] {
            if (self && self->isRunning && self->gameFSM)
                self->gameFSM->SetNextState(self->HasObstacleInView() ? "idle" : "walk");
        });
}

bool MapUnitWalker::HasObstacleInView() const {
    // Without a collider or transform the way counts as clear.
    if (!mainCollider || !selfTrans) return false;
    return engine::Physics::BoxCast(mainCollider->bounds().center, boxCastSize, selfTrans->forward(),
                                    selfTrans->rotation(), BoxCastDistance);
}

void MapUnitWalker::Update() {
    if (isRunning && gameFSM) gameFSM->Update(engine::Time::deltaTime());
}

void MapUnitWalker::OnTriggerEnter(engine::Collider* other) {
    if (!isRunning || !other) return;
    engine::Rigidbody* body = other->attachedRigidbody();
    if (!body) return;
    Vector3 d = transform()->position() - body->position();
    d = d.magnitude() < 0.00001f ? Vector3::zero() : d.normalized();
    const Vector3 v = body->velocity();
    const Vector3 u = v.magnitude() < 0.00001f ? Vector3::zero() : v.normalized();
    // Half the cosine between the body's motion and the line to the walker: 0.5 head-on, 0.25 at
    // 60 degrees, and 0 for a body at rest. Anything under 0.15, beyond about 72 degrees, is
    // ignored.
    const float f = std::fabs(Vector3::Dot(d, u)) * 0.5f;
    if (f < kGlancingHit) return;
    body->SetVelocity(v * (1.0f - f));
    // Uses the velocity from before the slowdown. Head-on at speed 20 with mass 180, the body
    // keeps 10 and the throw is 20 * 0.5 * 180 / 60 = 30.
    Death(v * f * body->mass() / 60.0f);
    beStriked().Invoke(this, other);
}

void MapUnitWalker::Death(const Vector3& throwVelocity) {
    SetEnabled(false);
    isRunning = false;
    tween::Kill(transform());
    if (mainCollider) mainCollider->SetEnabled(false);
    // A running animator would go on posing the bones that the ragdoll is about to move.
    if (mainAnimator) mainAnimator->SetEnabled(false);
    if (warningTrans) engine::Object::Destroy(warningTrans->gameObject());
    engine::GameObject* skeleton = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "Bip001");
    if (!skeleton) return;
    skeleton->SetActive(true);
    engine::Transform& root = *skeleton->transform();
    engine::Ragdoll::Activate(root, Vector3::zero());
    // Higher bones fly faster, which topples the body: a throw of 30 gives 15 at world height 1
    // and 30 at height 2.
    for (engine::Rigidbody* body : engine::Ragdoll::Bodies(root))
        body->SetVelocity(throwVelocity * (body->transform()->position().y * 0.5f));
}

void MapUnitWalker::Declare(engine::ComponentDecl<MapUnitWalker>& d) {
    d.Name("MapUnitWalker").Base<MapUnit>().Field("isWarning", &MapUnitWalker::isWarning);
}
