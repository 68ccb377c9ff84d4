#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;
class Transform;

// The bone bodies of a figure: built in code from a list of bones or read
// from the figure (bodies already on its bones), held kinematic while the
// animation drives the bones, and let go as a ragdoll that carries on with
// the figure's velocity.
class Ragdoll {
public:
    struct Bone {
        std::string name;    // a descendant's name
        std::string parent;  // the bone its joint hangs from ("" for the root body)
        float radius = 0.08f;
        float mass = 3.0f;
    };

    // Adds a kinematic body, a capsule along the bone (to its first child, or
    // `radius` long when it has none; the collider off) and a character joint
    // to the parent's body for each bone found under `root`. Returns the bodies.
    static std::vector<Rigidbody*> Build(Transform& root, const std::vector<Bone>& bones);
    // The bodies under `root`, in tree order.
    static std::vector<Rigidbody*> Bodies(Transform& root);
    static void SetKinematic(Transform& root, bool kinematic);
    // Ragdoll on: every body below `root` becomes dynamic with its collider
    // on, interpolated, moving at `velocity`; the animator on `root` (if
    // any) is switched off so it no longer poses the bones.
    static void Activate(Transform& root, const Vector3& velocity);
    // The bones of the engine's test figure (and any rider built the same way).
    static std::vector<Bone> FigureBones();
};

}  // namespace engine
