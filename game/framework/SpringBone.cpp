/*
 * Simulates swinging bones by moving one tip point per bone and turning the bone to aim at it.
 * Start measures the bone and seeds the tip; SpringSkeleton then steps its bones in list order
 * from LateUpdate. The tip is kept in world space between steps, so it trails when the bone's
 * origin moves and is pulled back towards rest.
 */
#include "framework/SpringBone.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Transform.h"

namespace Oruk {

using engine::Vector3;

void SpringCollider::Declare(engine::ComponentDecl<SpringCollider>& d) {
    d.Name("Oruk.SpringCollider").Base<engine::MonoBehaviour>().Field("radius", &SpringCollider::radius);
}

void SpringBone::Start() {
    engine::Transform* tip = child.get();
    // Without a child ready_ stays false, and UpdateSpring leaves the bone alone.
    if (!tip) return;
    springLength_ = Vector3::Distance(transform()->position(), tip->position());
    // Equal tips mean the bone starts with no velocity.
    currTipPos_ = prevTipPos_ = tip->position();
    ready_ = true;
}

void SpringBone::UpdateSpring() {
    if (!ready_ || !child || springLength_ <= 0.0f) return;
    engine::Transform* t = transform();
    const Vector3 origin = t->position();
    const Vector3 rest = origin + t->TransformDirection(boneAxis).normalized() * springLength_;
    // Verlet step: inertia with drag, pull back to rest, gravity.
    const Vector3 force = (rest - currTipPos_) * stiffnessForce + springForce;
    const Vector3 temp = currTipPos_;
    // The difference of the two tips is the velocity per step, with no delta time involved; a
    // dragForce of 0.4 keeps 60% of it.
    currTipPos_ = currTipPos_ + (currTipPos_ - prevTipPos_) * (1.0f - dragForce) + force;
    prevTipPos_ = temp;
    // Keep the length, then push out of every collider.
    currTipPos_ = origin + (currTipPos_ - origin).normalized() * springLength_;
    for (const auto& c : colliders) {
        if (!c) continue;
        const Vector3 centre = c->transform()->position();
        const float reach = radius + c->radius;
        const Vector3 away = currTipPos_ - centre;
        // A tip exactly on the centre gives no direction to push along, so it is skipped.
        if (away.sqrMagnitude() < reach * reach && away.sqrMagnitude() > 0.0f) {
            currTipPos_ = centre + away.normalized() * reach;
            currTipPos_ = origin + (currTipPos_ - origin).normalized() * springLength_;
        }
    }
    const Vector3 from = t->TransformDirection(boneAxis);
    const Vector3 to = currTipPos_ - origin;
    // The correction is a world-space turn, so it goes on the left of the current rotation.
    t->SetRotation(engine::Quaternion::FromToRotation(from, to) * t->rotation());
}

void SpringBone::Declare(engine::ComponentDecl<SpringBone>& d) {
    d.Name("Oruk.SpringBone")
        .Base<engine::MonoBehaviour>()
        .Field("child", &SpringBone::child)
        .Field("boneAxis", &SpringBone::boneAxis)
        .Field("springForce", &SpringBone::springForce)
        .Field("radius", &SpringBone::radius)
        .Field("stiffnessForce", &SpringBone::stiffnessForce)
        .Field("dragForce", &SpringBone::dragForce)
        .Field("colliders", &SpringBone::colliders);
}

void SpringSkeleton::Awake() {
    // A list that is already filled is kept, along with its order.
    if (!springBones.empty()) return;
    for (SpringBone* bone : GetComponentsInChildren<SpringBone>(true)) springBones.emplace_back(bone);
}

void SpringSkeleton::LateUpdate() {
    for (const auto& bone : springBones)
        if (bone) bone->UpdateSpring();
}

}  // namespace Oruk
