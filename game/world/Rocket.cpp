/*
 * Runs the rocket's idle motion and its handover to a rider. Awake starts the light effect and two
 * endless tweens; AddToPlayer ends them, attaches the rocket to the mount and eases it into place.
 * Both drive the same transform, so their tweens must not overlap.
 */
#include "world/Rocket.h"

#include "data/state/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "world/Driver.h"

namespace tw = engine::tween;

void Rocket::Awake() {
    lastRayLightEffect = GameManager::PlayEffect("RayLight", transform());
    tw::DOLocalRotate(transform(), engine::Vector3(0.0f, 360.0f, 0.0f), 3.0f, tw::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(tw::Ease::Linear)
        .SetLoops(-1, tw::LoopType::Restart);
    tw::DOLocalMoveY(transform(), 0.3f, 1.0f).SetRelative().SetEase(tw::Ease::InOutSine).SetLoops(-1, tw::LoopType::Yoyo);
}

engine::GameObject* Rocket::warHead() const {
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->name == "warhead") return child->gameObject();
    return nullptr;
}

Rocket* Rocket::AddToPlayer(Driver* player) {
    engine::Transform* mount = player ? player->rockectMountPoint() : nullptr;
    if (mount) transform()->SetParent(mount, true);
    // The endless loops must go first, or they would go on writing the rotation and position that
    // the next two tweens drive.
    tw::Kill(transform());
    tw::DOLocalRotate(transform(), engine::Vector3::zero(), 0.15f).SetEase(tw::Ease::InSine);
    tw::DOLocalMove(transform(), engine::Vector3::zero(), 0.15f).SetEase(tw::Ease::InSine);
    if (lastRayLightEffect) engine::Object::Destroy(lastRayLightEffect->gameObject());
    // Cleared so a second call doesn't destroy the effect again.
    lastRayLightEffect = nullptr;
    return this;
}

void Rocket::Declare(engine::ComponentDecl<Rocket>& d) {
    d.Name("Rocket").Base<engine::MonoBehaviour>().Field("lastRayLightEffect", &Rocket::lastRayLightEffect);
}
