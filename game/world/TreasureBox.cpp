/*
 * Runs one shot at a target box, from its entry to its hit or miss. Awake finds the parts and
 * starts the tweens; Update then keeps the whole object ahead of followTarget. BeAttacked stores
 * the callback, freezes the gunsight and takes the warhead as a child. From then on Update flies
 * it each frame until OnWarheadHit or OnWarheadMissed clears warheadObject and reports the result.
 * The frozen gunsight position decides which of the two it will be.
 */
#include "world/TreasureBox.h"

#include <cmath>

#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"
#include "data/state/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/OrukUtils.h"
#include "framework/SampleSound2D.h"
#include "world/Driver.h"

namespace tw = engine::tween;
using engine::Vector3;

namespace {

constexpr float kWarheadSpeed = 12.0f;
// Measured from the box to the warhead itself, which swings out sideways from warheadRoot as it
// flies.
constexpr float kHitDistance = 2.0f;

engine::Transform* DirectChild(engine::Transform* parent, std::string_view name) {
    engine::GameObject* go = OrukUtils::FindGameObjectByName(parent->gameObject(), name);
    return go ? go->transform() : nullptr;
}

}  // namespace

// Returns null when the prefab does not load. A null player is accepted: followTarget then stays
// empty and Update leaves the box where it stands.
TreasureBox* TreasureBox::Create(Driver* player) {
    engine::GameObject* go = OrukUtils::Instantiate(kPrefabPath);
    if (!go) {
        engine::Debug::LogError(std::string("TreasureBox: \"") + kPrefabPath + "\" did not load");
        return nullptr;
    }
    TreasureBox* box = go->GetComponent<TreasureBox>();
    if (!box) box = go->AddComponent<TreasureBox>();
    if (!box) return nullptr;
    box->followTarget = player ? player->transform() : nullptr;
    box->player = player;
    return box;
}

bool TreasureBox::hasHitTheTarget() const { return gunsight && std::fabs(gunsight->localPosition().x) < 1.0f; }

void TreasureBox::Awake() {
    // The tweens act on the parts, so these have to be found first.
    FindParts();
    StartEnterTweens();
}

void TreasureBox::FindParts() {
    warheadRoot = DirectChild(transform(), "warheadRoot");
    _box = DirectChild(transform(), "box");
    gunsight = DirectChild(transform(), "gunsight");
    if (warheadRoot) {
        engine::GameObject* r = OrukUtils::FindGameObjectByNameInAllChildren(warheadRoot->gameObject(), "warheadRotate");
        warheadRotate = r ? r->transform() : nullptr;
    }
    // A missing part is logged and the box goes on without it. BeAttacked refuses a shot that
    // lacks warheadRoot or warheadRotate, which is why FlyWarhead can use warheadRoot untested.
    if (!warheadRoot || !_box || !gunsight || !warheadRotate)
        engine::Debug::LogError("TreasureBox: the box lacks one of \"warheadRoot\", \"warheadRotate\", \"box\", \"gunsight\"");
}

void TreasureBox::StartEnterTweens() {
    if (gunsight) {
        // Starting at one end makes the yoyo cover the full -3.5 to 3.5, one second each way.
        // SetUpdate(true) takes the tween off scaled time, so slow motion does not slow the swing.
        gunsight->SetLocalPosition(Vector3(-3.5f, 0.0f, 0.0f));
        tw::DOLocalMoveX(gunsight.get(), 3.5f, 1.0f)
            .SetLoops(-1, tw::LoopType::Yoyo)
            .SetEase(tw::Ease::InOutSine)
            .SetUpdate(true);
    }
    if (!_box) return;
    engine::Transform* b = _box.get();
    b->SetLocalPosition(Vector3(0.0f, 12.0f, 0.0f));
    tw::DOLocalMoveY(b, 0.0f, 0.6f).SetEase(tw::Ease::OutBack).SetUpdate(true);
    // Starts halfway through the 0.6 s drop and lasts until 1.3 s, so the box is still wobbling
    // when onEnterCompleted fires at 0.6 s.
    tw::DOPunchScale(b, Vector3(0.3f, -0.6f, 0.3f), 1.0f, 10, 1.0f)
        .SetDelay(0.3f)
        .SetEase(tw::Ease::OutSine)
        .SetUpdate(true);
    // The tween may outlast this component, so the lambda holds a Ref it can test instead of a
    // bare this.
    engine::Ref<TreasureBox> self(this);
    tw::DOLocalRotate(b, Vector3(0.0f, 360.0f, 0.0f), 0.6f, tw::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(tw::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([self] {
            if (!self || !self->_box) return;
            // The lasting spin, 120 degrees a second. Unlike the entry turn it has no
            // SetUpdate(true), so it follows the time scale.
            tw::DOLocalRotate(self->_box.get(), Vector3(0.0f, 360.0f, 0.0f), 3.0f, tw::RotateMode::FastBeyond360)
                .SetRelative()
                .SetEase(tw::Ease::Linear)
                .SetLoops(-1, tw::LoopType::Restart);
            self->onEnterCompleted.Invoke();
        });
}

void TreasureBox::Update() {
    if (followTarget) {
        const Vector3 t = followTarget->position();
        // x is fixed at 0 whatever lane the target is in: a target at (2, 0, 100) puts the box at
        // (0, 1, 115).
        transform()->SetPosition(Vector3(0.0f, t.y + 1.0f, t.z + 15.0f));
    }
    // Runs after the follow step. warheadRoot sits under this transform and is carried along by
    // it, so the flight speed comes on top of the box's own motion.
    if (warheadObject) FlyWarhead(engine::Time::deltaTime());
}

// The callback is stored before the checks so that a refused shot is still answered, with false
// and before this method returns.
void TreasureBox::BeAttacked(engine::GameObject* warhead, AttackCompleted callback) {
    onAttackCompleted = std::move(callback);
    warheadObject = warhead;
    // Stops the gunsight where it is. hasHitTheTarget reads that x here and again on each frame of
    // the flight, so a swing that went on would change the result midway.
    if (gunsight) tw::Kill(gunsight.get());
    if (!warhead || !warheadRoot || !warheadRotate) {
        engine::Debug::LogError("TreasureBox: a shot without a warhead or a launcher");
        warheadObject = nullptr;
        if (onAttackCompleted) onAttackCompleted(false);
        return;
    }
    // The root takes the warhead's pose before adopting it, so the flight starts from where the
    // warhead is; the true keeps its world pose.
    warheadRoot->SetPositionAndRotation(warhead->transform()->position(), warhead->transform()->rotation());
    warhead->transform()->SetParent(warheadRotate.get(), true);
    // Four turns of 0.5 to 1 s each. Together with the sideways move below, out to 1.5 to 2 and
    // back within 2 s, they make the warhead fly a spiral.
    tw::DOLocalRotate(warheadRotate.get(), Vector3(0.0f, 0.0f, 360.0f), 0.5f + engine::Random::Range(0.0f, 0.5f),
                      tw::RotateMode::FastBeyond360)
        .SetRelative()
        .SetLoops(4, tw::LoopType::Incremental)
        .SetEase(tw::Ease::Linear)
        .SetUpdate(true);
    tw::DOLocalMoveX(warhead->transform(), 1.5f + engine::Random::Range(0.0f, 0.5f), 1.0f)
        .SetLoops(2, tw::LoopType::Yoyo)
        .SetEase(tw::Ease::OutSine)
        .SetUpdate(true);
    GameManager::PlayITOEffect("trail", warhead->transform(), 0.0f);
    SampleSound2D::PlayEffect("1001");
    // The outcome is already settled here, so the explosion effect and the haptic tap come at
    // launch, before the warhead arrives.
    if (hasHitTheTarget()) {
        GameManager::PlayEffect("Explode", transform());
        if (TovuApplication* bridge = PlatformBridge::Existing())
            bridge->TapticImpact(TovuApplication::TapticImpactType::Medium);
    }
}

void TreasureBox::FlyWarhead(float deltaTime) {
    const bool hit = hasHitTheTarget();
    // Aimed anew each frame because the box moves on; a miss keeps the heading it was launched
    // with.
    if (hit && _box) warheadRoot->LookAt(_box.get());
    warheadRoot->SetPosition(warheadRoot->position() + warheadRoot->forward() * (kWarheadSpeed * deltaTime));
    if (hit) {
        if (_box && Vector3::Distance(_box->position(), warheadObject->transform()->position()) < kHitDistance)
            OnWarheadHit();
        // Returning here keeps the leave timer out of a hit, which ends by distance alone.
        return;
    }
    // With the default of 1 s a missed warhead flies about 12 units before the shot ends.
    if (autoLeaveTimer > 0.0f) autoLeaveTimer -= deltaTime;
    if (autoLeaveTimer <= 0.0f) OnWarheadMissed();
}

// Switches off the renderers, those on inactive children included. The warhead object itself is
// not destroyed and stays under warheadRotate.
void TreasureBox::HideWarhead() {
    if (!warheadObject) return;
    for (engine::Renderer* r : warheadObject->GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(false);
}

void TreasureBox::OnWarheadHit() {
    SampleSound2D::PlayEffect("1003");
    if (player && player->spinePoint()) GameManager::PlayFlyEffect("Effect/Diamonds/Diamonds", _box->position(), player->spinePoint());
    if (engine::Transform* fx = GameManager::PlayITOEffect("baozha", transform(), 5.0f))
        fx->SetLocalPosition(_box->localPosition());
    // The effects above read the box's position, so it is destroyed after them. Clearing _box
    // makes a later Leave stop at its null test.
    engine::Object::Destroy(_box->gameObject());
    _box = nullptr;
    HideWarhead();
    followTarget = nullptr;
    warheadObject = nullptr;
    // Called last, when the shot's state is already cleared.
    if (onAttackCompleted) onAttackCompleted(true);
}

// Here the callback comes first, while warheadObject is still set. It may be empty afterwards,
// hence the test before the effect is placed.
void TreasureBox::OnWarheadMissed() {
    if (onAttackCompleted) onAttackCompleted(false);
    SampleSound2D::PlayEffect("1003");
    if (engine::Transform* fx = GameManager::PlayITOEffect("baozha", transform(), 5.0f))
        if (warheadObject) fx->SetPosition(warheadObject->transform()->position());
    HideWarhead();
    warheadObject = nullptr;
    Leave();
}

// Lets the box rise 8 and spin once where it stands, since Update no longer moves it. The object
// is not destroyed here.
void TreasureBox::Leave() {
    followTarget = nullptr;
    if (!_box) return;
    engine::Transform* b = _box.get();
    // Ends the endless spin and any entry tween left, which would otherwise drive the same
    // rotation and height as the two below.
    tw::Kill(b);
    tw::DOLocalRotate(b, Vector3(0.0f, 360.0f, 0.0f), 0.6f, tw::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(tw::Ease::Linear)
        .SetUpdate(true);
    tw::DOLocalMoveY(b, 8.0f, 0.6f).SetRelative().SetEase(tw::Ease::InBack).SetUpdate(true);
}

// player, warheadObject and the callbacks are not declared as fields; Create, BeAttacked and
// outside listeners fill them at run time.
void TreasureBox::Declare(engine::ComponentDecl<TreasureBox>& d) {
    d.Name("TreasureBox")
        .Base<engine::MonoBehaviour>()
        .Field("warheadRoot", &TreasureBox::warheadRoot)
        .Field("warheadRotate", &TreasureBox::warheadRotate)
        .Field("followTarget", &TreasureBox::followTarget)
        .Field("gunsight", &TreasureBox::gunsight)
        .Field("_box", &TreasureBox::_box)
        .Field("autoLeaveTimer", &TreasureBox::autoLeaveTimer);
}
