#pragma once
#include "engine/math/Quaternion.h"
#include "engine/scene/Ref.h"
#include "world/Boss.h"

// The copter boss: hovers ahead and strafes the road with its gun, the line
// of hits walking from 20 ahead of the player to 3 behind in each volley.
class BossCopter : public Boss {
public:
    static void Declare(engine::ComponentDecl<BossCopter>& d);

    engine::Ref<engine::Transform> mBodyRoot;
    engine::Ref<engine::Transform> mCannon;
    engine::Ref<engine::Transform> mLunchNode;
    int mAttackTimes = 0;
    int mMaxAttackTimes = 0;
    float mShootTargetX = 0;
    float mLastHitTime = 0;
    engine::Quaternion startBodyRotation = engine::Quaternion::identity();
    float nearHeight = 3;
    bool isLookAtTarget = false;

    // Hits of one strafe are at least this far apart in game time.
    static constexpr float kHitGap = 0.25f;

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

    // Where the shot with `mAttackTimes` to go lands.
    engine::Vector3 AimPoint() const;

private:
    void Strafe();
};
