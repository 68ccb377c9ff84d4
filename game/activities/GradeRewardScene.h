#pragma once

#include "engine/scene/ComponentDecl.h"
#include "framework/SceneBase.h"

namespace engine {
class Transform;
}

// The grade reward scene: every grade of the ladder with its rewards, and
// the claim of the rewards of grades reached and not yet taken.
class GradeRewardScene : public SceneBase {
public:
    static void Declare(engine::ComponentDecl<GradeRewardScene>& d) {
        d.Name("GradeRewardScene").Base<engine::MonoBehaviour>();
    }

    Page page() const override { return Page::GradeRewardScene; }
    void Awake() override;

    // Claims grade `gradeIndex` (from 1) when its reward is claimable: marks
    // it taken, raises the grade reward event and pays each reward of the
    // grade (flags, coins, gems) flying from `from`. False when nothing was
    // claimable.
    static bool ClaimGradeReward(int gradeIndex, engine::Transform* from);
};
