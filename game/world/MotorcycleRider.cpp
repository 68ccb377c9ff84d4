// The motorcycle's rider: seating it and the few things the motion asks of it.
#include <string>

#include "data/config/MotorcycleTemplate.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "framework/OrukUtils.h"
#include "world/Driver.h"
#include "world/GameScene.h"
#include "world/MapUnitJumpPlatform.h"
#include "world/Motorcycle.h"
#include "world/MotorcycleHost.h"
#include "world/PlayerPositionOffset.h"

void Motorcycle::set_driver(Driver* value) { mDriver = value; }

// Seats a Driver on the chassis and, if the template names one, gives it an animator controller.
// The player's motorcycle is recognised by its type and gets a fixed skin; others draw a numbered
// one, such as SkinMesh03.
void Motorcycle::CreateDriver() {
    if (!chassis) {
        engine::Debug::LogError("Motorcycle: \"" + gameObject()->name + "\" has no chassis to seat a rider on");
        return;
    }
    const bool player = dynamic_cast<const MotorcycleHost*>(this) != nullptr;
    const std::string skin = player ? "SkinMesh" : "SkinMesh0" + std::to_string(engine::Random::Range(1, 9));
    const PlayerPositionOffset* seat = gameObject()->GetComponent<PlayerPositionOffset>();
    // A model without a PlayerPositionOffset seats the rider with a zero offset.
    Driver* d = Driver::Create(chassis.get(), skin, seat ? seat->offset : engine::Vector3::zero());
    // Stored before the checks below, so a rider is still attached when there is no controller to
    // load.
    set_driver(d);
    if (!d || !mTemplate || mTemplate->animatorPath.empty()) return;
    if (engine::Animator* animator = d->mainAnimator()) {
        auto controller = engine::Resources::Load<engine::AnimatorController>(mTemplate->animatorPath);
        if (controller)
            animator->SetController(controller);
        else
            engine::Debug::LogError("Motorcycle: no rider animator at \"" + mTemplate->animatorPath + "\"");
    }
}

void Motorcycle::SetRiderSpeed(float value) {
    if (Driver* d = driver()) d->SetAniSpeedValue(value);
}

void Motorcycle::InterruptRiderAttack() {
    if (Driver* d = driver()) d->InterruptAttack(true);
}

// No rider counts as not attacking, so ThrottleRule keeps the full limit unless the motorcycle is
// idling.
bool Motorcycle::RiderAttacking() const {
    const Driver* d = driver();
    return d && d->attacking;
}

bool Motorcycle::BossLevel() { return GameScene::IsBossLevel(); }

// TakeOff asks this to decide on bullet time; a null platform answers false.
bool Motorcycle::PlatformHasRocket(const MapUnitJumpPlatform* platform) {
    return platform && platform->rocket() != nullptr;
}
