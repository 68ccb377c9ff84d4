#pragma once
#include "engine/math/Quaternion.h"
#include "engine/scene/Ref.h"
#include "world/Boss.h"

// The drone boss: hovers ahead and sweeps two gun beams, 4.5 apart, across
// the road in front of the player, wave after wave.
class BossDrone : public Boss {
public:
    static void Declare(engine::ComponentDecl<BossDrone>& d);

    engine::Ref<engine::Transform> mBodyRoot;
    engine::Ref<engine::Transform> mCannon1;
    engine::Ref<engine::Transform> mCannon2;
    engine::Ref<engine::Transform> mLunchNode1;
    engine::Ref<engine::Transform> mLunchNode2;
    engine::Ref<engine::Transform> hitDirection1;
    engine::Ref<engine::Transform> hitDirection2;
    int mAttackTimes = 0;
    int mMaxAttackTimes = 0;
    int mAttackWaves = 0;
    int currentAttackWave = 0;
    int initialWave = 0;
    float mShootTargetX = 0;
    float mLastHitTime = 0;
    bool isLookAtTarget = false;
    engine::Quaternion startBodyRotation = engine::Quaternion::identity();
    float nearHeight = 3;

    // Hits of the beams are at least this far apart in game time.
    static constexpr float kHitGap = 0.5f;

    void Awake() override;
    void OnDestroy() override;
    void Init() override;
    void Update() override;
    void Play() override;
    void OnNearHostBegin() override;
    void OnNearHostOver() override;
    bool HostCanUseWeapon() const override;

    void PreAttack();
    void ExcuteAttack();

    // Where the two beams of the shot with `mAttackTimes` to go land.
    engine::Vector3 AimPoint(int beam) const;

private:
    void FireBeams();
    void FireBeam(engine::Transform* cannon, engine::Transform* lunch, engine::Transform* hitDirection,
                  const engine::Vector3& aim);
};
