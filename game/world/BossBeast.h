#pragma once
#include "engine/scene/Ref.h"
#include "world/Boss.h"

namespace engine {
class Animator;
}

// The beast boss: runs ahead facing the player, bobbing on its stride, and
// lobs volleys of grenades from its mouth. It falls when it dies.
class BossBeast : public Boss {
public:
    static void Declare(engine::ComponentDecl<BossBeast>& d);

    engine::Ref<engine::Transform> mBodyRoot;
    engine::Ref<engine::Transform> mFollowNode;
    engine::Ref<engine::Transform> mLookAtNode;
    int mAttackTimes = 0;
    engine::Ref<engine::Animator> mAnimator;
    bool isLookAtTarget = false;

    void Awake() override;
    void OnDestroy() override;
    void Init() override;
    void Update() override;
    void LateUpdate() override;
    void Play() override;
    void OnNearHostBegin() override;
    void OnNearHostOver() override;
    bool CanBeginNearHost() const override;

    void PreAttack();
    void ExcuteAttack();

private:
    void FireGrenade();
    void Fall();
};
