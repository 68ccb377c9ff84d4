#pragma once
#include "engine/math/Quaternion.h"
#include "engine/scene/Ref.h"
#include "world/Boss.h"

// The fighter boss: hovers ahead and lays fields of plasma bullets across
// the road; some of them brake and fly back at the player.
class BossFighter : public Boss {
public:
    static void Declare(engine::ComponentDecl<BossFighter>& d);

    engine::Ref<engine::Transform> mBodyRoot;
    engine::Ref<engine::Transform> firepoint1;
    engine::Ref<engine::Transform> firepoint2;
    engine::Ref<engine::Transform> firepoint3;
    engine::Ref<engine::Transform> firepoint4;
    engine::Ref<engine::Transform> mLunchNode;
    int mAttackTimes = 0;
    int mMaxAttackTimes = 0;
    int accelerateProbability = 0;
    float mShootTargetX = 0;
    float mLastHitTime = 0;
    engine::Quaternion startBodyRotation = engine::Quaternion::identity();
    float nearHeight = 3;
    bool isLookAtTarget = false;

    void Awake() override;
    void OnDestroy() override;
    void Init() override;
    void Update() override;
    void Play() override;
    void OnNearHostBegin() override;
    void OnNearHostOver() override;
    bool CanBeginNearHost() const override;

    void PreAttack();
    void ExcuteAttack();

private:
    void FireBullet();
};
