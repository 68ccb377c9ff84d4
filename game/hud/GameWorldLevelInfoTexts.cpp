// The level info bar's floating combat texts and the vehicle info box.
#include "data/config/MotorcycleAttributeTemplate.h"
#include "data/state/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/ArabicFixer.h"
#include "framework/OrukUtils.h"
#include "hud/GameWorldLevelInfo.h"
#include "hud/HudView.h"
#include "hud/LevelInfoGauges.h"
#include "world/Boss.h"
#include "world/Driver.h"
#include "world/MapUnitVehicle.h"
#include "world/MotorcycleAI.h"
#include "world/MotorcycleHost.h"

namespace tw = engine::tween;

namespace {
// The box starts 200 units to the right of its current place and slides to anchored x 0, so its
// place in the layout is expected to be at x 0.
constexpr float kBoxSlide = 200.0f;
constexpr float kBoxSlideTime = 0.3f;
constexpr float kBoxFade = 0.15f;
constexpr float kBoxDrain = 0.6f;
constexpr float kBoxShownFor = 2.0f;
// Odd on purpose: a yoyo fade from 1 to 0 ends at 0 after an odd number of passes, but back at
// full alpha after an even one. Seven passes of 0.15 s blink for 1.05 s.
constexpr int kBoxBlinks = 7;
}  // namespace

engine::Vector3 GameWorldLevelInfo::SpinePoint(const Motorcycle& motor) {
    const Driver* rider = motor.driver();
    if (const engine::Transform* spine = rider ? rider->mBip001Spine.get() : nullptr)
        return spine->position();
    return motor.transform()->position();
}

// Shapes a copy of the look, so the caller's text stays as it was. The text goes under the bar's
// parent, or the root canvas when the bar has none, and is counted only when the pool really
// spawned one.
void GameWorldLevelInfo::Float(const FloatingTextLook& look, const engine::Vector3& anchor) {
    FloatingTextLook shaped = look;
    shaped.text = ArabicFixer::Fix(look.text);
    engine::Transform* parent = transform()->parent();
    if (pool_.Spawn(shaped, anchor, parent ? parent : HudView::ParentOrRootCanvas(nullptr))) ++floatingTexts_;
}

// The damage is not passed in but read from the host's rider, so this must run after lastATK and
// the critical and revenge flags of the hit are set. A hit of 0 or less shows nothing.
void GameWorldLevelInfo::ShowAttackAI(MotorcycleAI* ai) {
    Driver* rider = host ? host->driver() : nullptr;
    if (!ai || !rider || rider->lastATK <= 0) return;
    const int atk = rider->lastATK;
    const bool critical = rider->LastAttckIsCritical();
    const bool revenge = rider->LastAttckIsRevenge();
    Float(FloatingCombatText::OnRider(prefixes_, atk, critical, revenge), SpinePoint(*ai));
    // Without an attribute the maximum counts as 0: the damage text still floats, but the HP bar
    // is left alone.
    const int maxHP = ai->attribute() ? ai->attribute()->maxHP : 0;
    const auto [from, to] = LevelInfoGauges::HitFractions(ai->HP, atk, ai->hpBeforeHit, maxHP);
    if (maxHP > 0) ai->ShowHpBar(from, to);
}

// Here the damage comes from the caller, so a host without a rider still gets its text; only the
// critical and revenge flags fall back to false.
void GameWorldLevelInfo::ShowAttackBoss(Boss* target, int danmage, bool isRockt) {
    Driver* rider = host ? host->driver() : nullptr;
    if (!target || !host) return;
    const bool critical = rider && rider->LastAttckIsCritical();
    const bool revenge = rider && rider->LastAttckIsRevenge();
    const engine::Transform* at = target->flyTextTarget ? target->flyTextTarget.get() : target->transform();
    Float(FloatingCombatText::OnBoss(prefixes_, danmage, critical, revenge, isRockt), at->position());
}

void GameWorldLevelInfo::ShowAbsorbHP(Motorcycle* motor, int hpValue) {
    if (motor) Float(FloatingCombatText::LifeSteal(prefixes_, hpValue), SpinePoint(*motor));
}

void GameWorldLevelInfo::ShowReboundHP(Motorcycle* motor, int hpValue) {
    if (motor) Float(FloatingCombatText::Rebound(prefixes_, hpValue), SpinePoint(*motor));
}

void GameWorldLevelInfo::ShowReboundHP(Boss* target, int hpValue) {
    if (target) Float(FloatingCombatText::Rebound(prefixes_, hpValue), target->GetGunAttackPosition());
}

void GameWorldLevelInfo::ShowMiss(Motorcycle* motor) {
    if (motor) Float(FloatingCombatText::Miss(), SpinePoint(*motor));
}

void GameWorldLevelInfo::ShowAttackVehicle(MapUnitVehicle* vehicle) {
    const Driver* rider = host ? host->driver() : nullptr;
    if (!vehicle || !rider || rider->lastATK <= 0) return;
    Float(FloatingCombatText::OnVehicle(rider->lastATK), vehicle->GetGunAttackPosition());
    ShowVehicleBox(*vehicle, rider->lastATK);
}

// The box runs on game time: in bullet time it animates slowly.
void GameWorldLevelInfo::ShowVehicleBox(const MapUnitVehicle& vehicle, int atk) {
    engine::GameObject* box = Child("aiInfoBox");
    auto* group = box ? box->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) return;
    // Only the first hit slides the box in. Hits that land while it is showing go on to refresh
    // the fade and the HP.
    if (!isAIInfoShow) {
        if (engine::RectTransform* rect = dynamic_cast<engine::RectTransform*>(box->transform())) {
            tw::Kill(rect, false);
            const engine::Vector2 p = rect->anchoredPosition();
            rect->SetAnchoredPosition(engine::Vector2(p.x + kBoxSlide, p.y));
            tw::DOAnchorPosX(rect, 0.0f, kBoxSlideTime).SetEase(tw::Ease::OutBack);
        }
        isAIInfoShow = true;
    }
    // Stops a pending fade-out from an earlier hit. Killed without completing, it does not run its
    // OnComplete, so isAIInfoShow stays true and the box does not slide in again.
    tw::Kill(group, false);
    tw::DOFade(group, 1.0f, kBoxFade);
    SetChildText("aiName", GameManager::GetText("@90021"));

    // The drain of the previous hit must end first, or two tweens would write the same mask
    // padding.
    aiInfoBoxHpTweener_.Kill();
    engine::GameObject* hp = Child("aiHp");
    engine::RectMask2D* mask = hp ? hp->GetComponent<engine::RectMask2D>() : nullptr;
    const auto* track = hp && hp->transform()->parent()
                            ? dynamic_cast<const engine::RectTransform*>(hp->transform()->parent())
                            : nullptr;
    const float length = track ? track->rect().width : 0.0f;
    const auto [from, to] = LevelInfoGauges::HitFractions(vehicle.HP, atk, -1, vehicle.HPMax);
    if (mask) {
        // Puts the bar at its value before the drain at once, so the old fill is not seen until
        // the tween first writes.
        mask->padding.z = LevelInfoGauges::RightInset(from, length);
        engine::Ref<engine::RectMask2D> maskRef(mask);
        aiInfoBoxHpTweener_ = tw::Float(from, to, kBoxDrain,
                                        [maskRef, length](float v) {
                                            if (engine::RectMask2D* m = maskRef.get())
                                                m->padding.z = LevelInfoGauges::RightInset(v, length);
                                        })
                                  .SetEase(tw::Ease::OutBounce)
                                  .SetTarget(mask);
    }

    engine::Ref<GameWorldLevelInfo> self(this);
    auto out = tw::DOFade(group, 0.0f, kBoxFade);
    // The delay keeps the fade-out from competing with the 0.15 s fade-in. A surviving vehicle's
    // box stays 2 s and fades once; a destroyed one's waits 0.6 s for the drain to finish, then
    // blinks out, 1.65 s in all.
    if (vehicle.HP > 0)
        out.SetDelay(kBoxShownFor);
    else
        out.SetDelay(kBoxDrain).SetLoops(kBoxBlinks, tw::LoopType::Yoyo).SetEase(tw::Ease::Linear);
    // Clearing the flag only at the natural end lets the next hit slide the box in again.
    out.OnComplete([self] {
        if (self) self->isAIInfoShow = false;
    });
}
