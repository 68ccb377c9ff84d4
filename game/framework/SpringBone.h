#pragma once
#include <vector>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace Oruk {

// A collision sphere the spring bones keep out of.
class SpringCollider : public engine::MonoBehaviour {
public:
    float radius = 0.5f;
    static void Declare(engine::ComponentDecl<SpringCollider>& d);
};

// One bone of a chain, pointing at `child`, that lags behind its parent's
// motion and springs back to its rest direction.
class SpringBone : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> child;
    engine::Vector3 boneAxis{0.0f, 1.0f, 0.0f};  // rest direction, local
    float radius = 0.05f;
    float stiffnessForce = 0.01f;
    float dragForce = 0.4f;
    engine::Vector3 springForce{0.0f, -0.0001f, 0.0f};  // gravity
    std::vector<engine::Ref<SpringCollider>> colliders;

    void Start() override;
    // One step (the skeleton runs it after every frame).
    void UpdateSpring();
    static void Declare(engine::ComponentDecl<SpringBone>& d);

private:
    float springLength_ = 0.0f;
    engine::Vector3 currTipPos_;
    engine::Vector3 prevTipPos_;
    bool ready_ = false;
};

// Runs its bones, in order, after every frame.
class SpringSkeleton : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<SpringSkeleton>& d) {
        d.Name("Oruk.SpringSkeleton").Base<engine::MonoBehaviour>();
    }

    std::vector<engine::Ref<SpringBone>> springBones;

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace Oruk
