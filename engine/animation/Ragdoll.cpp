/*
 * Turns an animated skeleton into physics bodies and later hands the pose over to them. Build
 * looks up the listed bones by name and prepares them while the animation still drives them.
 * Activate then stops the animator and frees the bodies. No list is stored in between: the bodies
 * are found again by searching the tree from the root.
 */
#include "engine/animation/Ragdoll.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Depth-first search below t; t itself is not tested. When names repeat, the first match in tree
// order wins, and null means no match.
Transform* FindBone(Transform* t, const std::string& name) {
    for (Transform* c : t->children()) {
        if (c->gameObject()->name == name) return c;
        if (Transform* f = FindBone(c, name)) return f;
    }
    return nullptr;
}

// A capsule from the bone to its first child, in the bone's local space.
void FitCapsule(CapsuleCollider& capsule, const Transform& bone, float radius) {
    capsule.SetRadius(radius);
    if (bone.childCount() == 0) {
        // A leaf bone has no child to measure, so the height comes from the radius: 0.12 gives
        // 0.36.
        capsule.SetHeight(radius * 3.0f);
        return;
    }
    const Vector3 tip = bone.InverseTransformPoint(bone.GetChild(0)->position());
    const float length = tip.magnitude();
    const Vector3 a(std::fabs(tip.x), std::fabs(tip.y), std::fabs(tip.z));
    // The capsule lies along the axis where the child is farthest off, whatever the sign: a tip of
    // (0.1, -0.4, 0) gives 1, the y axis. Ties go to x, then y.
    capsule.SetDirection(a.x >= a.y && a.x >= a.z ? 0 : a.y >= a.z ? 1 : 2);
    // The height never drops below the two round ends: length 0.1 with radius 0.08 gives 0.16.
    capsule.SetHeight(std::max(length, radius * 2.0f));
    capsule.SetCenter(tip * 0.5f);
}

}  // namespace

std::vector<Rigidbody*> Ragdoll::Build(Transform& root, const std::vector<Bone>& bones) {
    std::vector<Rigidbody*> out;
    for (const Bone& b : bones) {
        Transform* bone = FindBone(&root, b.name);
        // Bones not found are skipped, so the result can be shorter than the list and its indexes
        // need not match.
        if (!bone) continue;
        GameObject* go = bone->gameObject();
        Rigidbody* body = go->GetComponent<Rigidbody>();
        // A body already on the bone is reused, so building twice does not stack components.
        if (!body) body = go->AddComponent<Rigidbody>();
        body->SetMass(b.mass);
        body->SetIsKinematic(true);
        CapsuleCollider* capsule = go->GetComponent<CapsuleCollider>();
        if (!capsule) capsule = go->AddComponent<CapsuleCollider>();
        FitCapsule(*capsule, *bone, b.radius);
        capsule->SetEnabled(false);
        Transform* parent = b.parent.empty() ? nullptr : FindBone(&root, b.parent);
        if (parent && !go->GetComponent<CharacterJoint>()) {
            auto* joint = go->AddComponent<CharacterJoint>();
            // The parent's body is read now, so a parent has to come before its children in the
            // list unless it already has a body.
            joint->connectedBody = parent->GetComponent<Rigidbody>();
        }
        out.push_back(body);
    }
    return out;
}

std::vector<Rigidbody*> Ragdoll::Bodies(Transform& root) {
    return root.gameObject()->GetComponentsInChildren<Rigidbody>(true);
}

void Ragdoll::SetKinematic(Transform& root, bool kinematic) {
    for (Rigidbody* body : Bodies(root)) body->SetIsKinematic(kinematic);
}

void Ragdoll::Activate(Transform& root, const Vector3& velocity) {
    if (Animator* animator = root.gameObject()->GetComponent<Animator>()) animator->SetEnabled(false);
    for (Rigidbody* body : Bodies(root)) {
        body->SetIsKinematic(false);
        body->interpolation = RigidbodyInterpolation::Interpolate;
        // Switches on the capsule that Build left off, along with other colliders on the same
        // object.
        for (Collider* c : body->gameObject()->GetComponents<Collider>()) c->SetEnabled(true);
        body->SetVelocity(velocity);
    }
}

std::vector<Ragdoll::Bone> Ragdoll::FigureBones() {
    // Entries are name, parent, radius and mass, with parents ahead of their children as Build
    // needs.
    return {{"Hips", "", 0.14f, 8.0f},          {"Spine", "Hips", 0.14f, 10.0f},
            {"Head", "Spine", 0.12f, 4.0f},      {"UpperArm.L", "Spine", 0.06f, 2.0f},
            {"LowerArm.L", "UpperArm.L", 0.05f, 1.5f}, {"UpperArm.R", "Spine", 0.06f, 2.0f},
            {"LowerArm.R", "UpperArm.R", 0.05f, 1.5f}, {"UpperLeg.L", "Hips", 0.07f, 4.0f},
            {"LowerLeg.L", "UpperLeg.L", 0.06f, 3.0f}, {"UpperLeg.R", "Hips", 0.07f, 4.0f},
            {"LowerLeg.R", "UpperLeg.R", 0.06f, 3.0f}};
}

}  // namespace engine
