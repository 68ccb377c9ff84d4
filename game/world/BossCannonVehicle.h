#pragma once
#include "engine/math/Quaternion.h"
#include "engine/scene/Ref.h"
#include "world/Boss.h"

// What the car and the tank bosses share: a wheeled body driving ahead of
// the player with a cannon that turns to aim at him, firing volleys whose
// size is drawn from the phase row. Each kind only says what one shot is.
class BossCannonVehicle : public Boss {
public:
    static void Declare(engine::ComponentDecl<BossCannonVehicle>& d);

    engine::Ref<engine::Transform> mBodyRoot;
    engine::Ref<engine::Transform> mWheelRoot;
    engine::Ref<engine::Transform> mCannon;
    engine::Ref<engine::Transform> mFollowNode;
    engine::Ref<engine::Transform> mLunchNode;
    int mAttackTimes = 0;
    engine::Quaternion startCannonRotation = engine::Quaternion::Euler(0, 180, 0);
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

protected:
    // One shot of the volley, fired from the launch node along the cannon.
    virtual void FireShot(engine::Transform* lunch, engine::Transform* cannon) = 0;
};
