#pragma once
#include "engine/math/Quaternion.h"
#include "engine/scene/Ref.h"
#include "world/Boss.h"

// The tank boss: a turning cannon on a tracked body that fires volleys of
// bouncing bombs down the road.
class BossTank : public Boss {
public:
    static void Declare(engine::ComponentDecl<BossTank>& d);

    engine::Ref<engine::Transform> mBodyRoot;
    engine::Ref<engine::Transform> mWheelRoot;
    engine::Ref<engine::Transform> mCannon;
    engine::Ref<engine::Transform> mFollowNode;
    engine::Ref<engine::Transform> mLunchNode;
    int mAttackTimes = 0;
    bool isLookAtTarget = false;
    engine::Quaternion startCannonRotation = engine::Quaternion::Euler(0, 180, 0);

    void Awake() override;
    void OnDestroy() override;
    void Init() override;
    void Update() override;
    void Play() override;
    void OnNearHostBegin() override;
    void OnNearHostOver() override;
    bool CanBeginNearHost() const override;
    bool HostCanUseWeapon() const override;

    void PreAttack();
    void ExcuteAttack();

private:
    void FireBomb();
};
