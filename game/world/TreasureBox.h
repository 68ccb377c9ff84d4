#pragma once
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "world/Driver.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"


// The target the rider shoots the rocket's warhead at during bullet time:
// it drops in ahead of the rider, spins, and a gunsight swings across it.
class TreasureBox : public engine::MonoBehaviour {
public:
    using AttackCompleted = std::function<void(bool hit)>;

    static constexpr const char* kPrefabPath = "Entities/MapElement/Treasure/Treasure";

    static TreasureBox* Create(Driver* player);
    static void Declare(engine::ComponentDecl<TreasureBox>& d);

    engine::Event<> onEnterCompleted;
    AttackCompleted onAttackCompleted;
    engine::Ref<Driver> player;
    engine::Ref<engine::Transform> warheadRoot;
    engine::Ref<engine::Transform> warheadRotate;
    engine::Ref<engine::GameObject> warheadObject;
    engine::Ref<engine::Transform> followTarget;
    engine::Ref<engine::Transform> gunsight;
    engine::Ref<engine::Transform> _box;
    float autoLeaveTimer = 1.0f;

    engine::Transform* box() const { return _box.get(); }
    engine::Transform* gunSight() const { return gunsight.get(); }
    bool hasHitTheTarget() const;

    void Awake() override;
    void Update() override;

    void BeAttacked(engine::GameObject* warhead, AttackCompleted callback);
    void Leave();
    // One frame of the warhead's flight (Update passes the frame time; the
    // tap that fires the warhead also ends bullet time).
    void FlyWarhead(float deltaTime);

private:
    void FindParts();
    void StartEnterTweens();
    void OnWarheadHit();
    void OnWarheadMissed();
    void HideWarhead();
};
