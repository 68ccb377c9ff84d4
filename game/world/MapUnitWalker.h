#pragma once
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "framework/LiteFSM.h"
#include "world/MapUnit.h"

// A pedestrian: idles, walks by its animation's root motion and turns away
// from what is ahead, carries a bobbing warning sign, and is thrown as a
// ragdoll when a body runs into it hard enough.
class MapUnitWalker : public MapUnit {
public:
    static void Declare(engine::ComponentDecl<MapUnitWalker>& d);
    // Shared by every walker: (walker, the collider that knocked it down).
    static engine::Event<MapUnitWalker*, engine::Collider*>& beStriked();

    MapUnitWalker() = default;
    // Copies the set-up (the warning switch); the rest is found at Enter.
    MapUnitWalker(const MapUnitWalker& other);

    std::unique_ptr<Oruk::LiteFSM> gameFSM;
    engine::Ref<engine::Collider> mainCollider;
    engine::Ref<engine::Animator> mainAnimator;
    engine::Ref<engine::Transform> selfTrans;
    engine::Ref<engine::Transform> ragdollTrans;
    engine::Ref<engine::Transform> warningTrans;
    static constexpr float BoxCastDistance = 1.0f;
    engine::Vector3 boxCastSize;
    int animatorWalkingID = 0;
    bool isWarning = true;
    float mNextCheckTickTime = 0.0f;

    bool isWalking() const;
    void SetIsWalking(bool walking);

    MapUnitType type() const override { return MapUnitType::Walker; }
    std::string resPathPrefix() const override { return "Entities/MapElement/Walker/"; }
    // Follows the thrown body once there is one.
    float refz() const override;
    void Enter() override;
    bool Serialize(const engine::Json& jsonData) override;
    engine::Json ToJson() const override;

    // Knocked down: the walker goes limp and its bones fly at `throwVelocity`
    // scaled by each bone's height.
    void Death(const engine::Vector3& throwVelocity);
    // Something ahead within BoxCastDistance.
    bool HasObstacleInView() const;

    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

    static constexpr const char* kWarningPath = "Entities/Information/warning";
    // Below this share of a head-on hit a touch only brushes the walker.
    static constexpr float kGlancingHit = 0.15f;

private:
    void BuildStates();
    void StartTurn();
};
