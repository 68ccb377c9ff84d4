// A rocket the player fired: it spins and swings on its way to the boss's
// aim point and takes a share of the boss's hit points where it lands.
#include "base/PlatformBridge.h"
#include "data/state/GameManager.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/SampleSound2D.h"
#include "world/Boss.h"
#include "world/Motorcycle.h"

namespace {
// Units per second: a frame of 0.02 s moves the rocket 0.4.
constexpr float kRocketSpeed = 20.0f;

// The first child is detached with its world pose kept and lives 2 s longer, so it does not vanish
// with the warhead.
void Explode(engine::GameObject* warhead, engine::Transform* parent) {
    SampleSound2D::PlayEffect("1003");
    engine::Transform* t = warhead->transform();
    if (engine::Transform* fx = GameManager::PlayITOEffect("baozha", parent, 5.0f)) fx->SetPosition(t->position());
    if (t->childCount() > 0) {
        engine::Transform* first = t->GetChild(0);
        first->SetParent(nullptr, true);
        engine::Object::Destroy(first->gameObject(), 2.0f);
    }
    engine::Object::Destroy(warhead);
}
}  // namespace

// Both pointers become Refs because the flight spans many frames and either object may be
// destroyed in the meantime.
void Boss::BeRocketAttacked(engine::GameObject* warhead, Motorcycle* aggressor) {
    if (!warhead) return;
    StartCoroutine(RocketFlight(engine::Ref<engine::GameObject>(warhead), engine::Ref<Motorcycle>(aggressor)));
}

// Three nested nodes keep the motions apart: root flies towards the aim point, rotate spins about
// its z axis and the warhead swings along rotate's x axis. Were they all on one transform, they
// would overwrite each other.
engine::Coroutine Boss::RocketFlight(engine::Ref<engine::GameObject> warhead, engine::Ref<Motorcycle> aggressor) {
    engine::Transform* w = warhead->transform();
    engine::GameObject* rootGo = engine::GameObject::Create("warheadRoot");
    engine::Transform* root = rootGo->transform();
    root->SetParent(transform(), false);
    root->SetPosition(w->position());
    root->SetRotation(w->rotation());
    engine::GameObject* rotateGo = engine::GameObject::Create("warheadRotateNode", root);
    engine::Transform* rotate = rotateGo->transform();
    rotate->SetLocalPosition(engine::Vector3(0, 0, 0));
    rotate->SetLocalRotation(engine::Quaternion::identity());
    w->SetParent(rotate, true);
    const engine::Ref<engine::GameObject> rootRef(rootGo);
    const engine::Ref<engine::GameObject> rotateRef(rotateGo);

    // A random starting roll turns the swing's axis, so rockets fired together swing out in
    // different directions.
    rotate->SetLocalEulerAngles(engine::Vector3(0, 0, static_cast<float>(engine::Random::Range(0, 360))));
    // Five relative turns of 0.5 s give 2.5 s of spin; a longer flight goes on without it.
    engine::tween::DOLocalRotate(rotate, engine::Vector3(0, 0, 360), 0.5f, engine::tween::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(engine::tween::Ease::Linear)
        .SetLoops(5, engine::tween::LoopType::Incremental);
    // Each leg takes 0.85 to 1 s, so the warhead is back on the flight line after 1.7 to 2 s.
    engine::tween::DOLocalMoveX(w, 2.0f, 0.85f + engine::Random::Range(0.0f, 0.15f))
        .SetEase(engine::tween::Ease::OutSine)
        .SetLoops(2, engine::tween::LoopType::Yoyo);
    GameManager::PlayITOEffect("trail", w, 0.0f);
    SampleSound2D::PlayEffect("1001");
    if (TovuApplication* app = PlatformBridge::Existing()) app->TapticImpact(TovuApplication::TapticImpactType::Medium);

    // Both are tested again after each wait, since either may be gone by the next frame.
    while (warhead && rootRef) {
        // With its shooter gone the rocket bursts where it is and the boss takes no damage.
        if (!aggressor) {
            Explode(warhead.get(), nullptr);
            break;
        }
        engine::Transform* aim = attackTargetTransform();
        root->LookAt(aim->position());
        const float step = kRocketSpeed * engine::Time::deltaTime();
        // Root's local position is measured in the boss's space, where the boss itself is the
        // origin; another aim node's local position is comparable when that node is a direct child
        // of the boss.
        const engine::Vector3 aimLocal = aim == transform() ? engine::Vector3(0, 0, 0) : aim->localPosition();
        // Landing is decided before moving, so the rocket cannot overshoot: with a step of 0.4 it
        // flies on at distance 0.5 and explodes at 0.3.
        if ((aimLocal - root->localPosition()).magnitude() > step) {
            root->Translate(engine::Vector3(0, 0, step), true);
            co_await engine::NextFrame();
            continue;
        }
        Explode(warhead.get(), aim);
        TakeDamage(RocketDamage(), nullptr, true);
        break;
    }
    // Reached from each exit of the loop, so the helper nodes are also removed when the warhead
    // disappeared on its own.
    if (rotateRef) engine::Object::Destroy(rotateRef.get());
    if (rootRef) engine::Object::Destroy(rootRef.get());
}
