/*
 * Places a gem, animates it and lets the player's motorcycle take it once. Serialize prepares the
 * layer and the trigger collider, Enter starts two endless tweens, and OnTriggerEnter ends them
 * when a body carrying a MotorcycleHost touches the gem. The pickup is announced through an event
 * shared by all gems.
 */
#include "world/MapUnitGem.h"

#include "base/GameLayers.h"
#include "data/state/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/SampleSound2D.h"
#include "world/MotorcycleHost.h"

namespace tween = engine::tween;

engine::Event<>& MapUnitGem::hostGetted() {
    static engine::Event<> event;
    return event;
}

bool MapUnitGem::Serialize(const engine::Json& jsonData) {
    if (!ReadPosition(jsonData, true)) return false;
    gameObject()->SetLayer(GameLayers::Gem);
    if (auto* c = gameObject()->GetComponent<engine::Collider>()) c->SetIsTrigger(true);
    return true;
}

engine::Json MapUnitGem::ToJson() const {
    const engine::Vector3 p = transform()->localPosition();
    engine::Json j = engine::Json::object();
    j["path"] = resPathPrefix() + gameObject()->name;
    j["px"] = Real(p.x);
    j["py"] = Real(p.y);
    j["pz"] = Real(p.z);
    return j;
}

void MapUnitGem::Enter() {
    MapUnit::Enter();
    tween::DOLocalRotate(transform(), engine::Vector3(0, 360, 0), 1.0f, tween::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(tween::Ease::Linear)
        .SetLoops(-1, tween::LoopType::Incremental);
    tween::DOLocalMoveY(transform(), 0.3f, 0.5f)
        .SetRelative()
        .SetEase(tween::Ease::InOutSine)
        .SetLoops(-1, tween::LoopType::Yoyo);
}

void MapUnitGem::OnTriggerEnter(engine::Collider* other) {
    if (!isRunning || !other) return;
    engine::Rigidbody* body = other->attachedRigidbody();
    if (!body || !body->GetComponent<MotorcycleHost>()) return;
    // Cleared before anything else, so a second collider of the same motorcycle finds the gem
    // already taken.
    isRunning = false;
    // The effect moves to the gem's parent, so it does not ride along with the hop below.
    if (engine::Transform* fx = GameManager::PlayEffect(kCollectEffect, transform()))
        fx->SetParent(transform()->parent(), true);
    hostGetted().Invoke();
    if (auto* c = GetComponent<engine::Collider>()) c->SetEnabled(false);
    // The endless bob also drives local y and would fight the hop, so the transform's tweens are
    // killed first.
    tween::Kill(transform());
    tween::DOLocalMoveY(transform(), 1.0f, 0.3f).SetRelative().SetEase(tween::Ease::OutBack);
    SampleSound2D::PlayEffect(kCollectSound);
}

void MapUnitGem::Declare(engine::ComponentDecl<MapUnitGem>& d) {
    d.Name("MapUnitGem").Base<MapUnit>();
}
