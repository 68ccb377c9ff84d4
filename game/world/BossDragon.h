#pragma once
#include "engine/scene/Ref.h"
#include "world/Boss.h"

namespace engine {
class Animator;
}

// The dragon boss: alternates volleys of fireballs that roll back down the
// road at the player with volleys that cross the road sideways.
class BossDragon : public Boss {
public:
    static void Declare(engine::ComponentDecl<BossDragon>& d);

    engine::Ref<engine::Transform> mBodyRoot;
    engine::Ref<engine::Transform> mWheelRoot;
    engine::Ref<engine::Transform> mCannon;
    engine::Ref<engine::Transform> mFollowNode;
    engine::Ref<engine::Transform> mLunchNode;
    int mAttackTimes = 0;
    int attackMode = 0;  // 0 rolling back, 1 crossing
    bool isLookAtTarget = false;
    bool isAttacking = false;
    engine::Ref<engine::Animator> mAnimator;

    void Awake() override;
    void OnDestroy() override;
    void Init() override;
    void Update() override;
    void Play() override;
    void OnNearHostBegin() override;
    void OnNearHostOver() override;

    void PreAttack();
    void ExcuteAttack();

private:
    void FireFireball();
    void SetAttacking(bool attacking);
    void PlayDie();
};
