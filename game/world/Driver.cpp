#include "world/Driver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/config/ConstantTemplate.h"
#include "data/config/HatTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/config/SoundTemplate.h"
#include "data/config/SuitTemplate.h"
#include "data/config/WeaponAttributeTemplate.h"
#include "data/config/WeaponMotionTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/ShopDataWeapon.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/OrukUtils.h"
#include "framework/SampleSound2D.h"
#include "world/IAttackTarget.h"
#include "world/MeleeWeaponTrail.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kCrossFadeSeconds = 0.15f;
constexpr float kSpeedDampTime = 0.15f;
constexpr float kSwingEffectLife = 2.0f;
constexpr float kTrailEmitSeconds = 2.0f;
constexpr float kTracerSeconds = 0.15f;

// Rounds up the way the attack values do: the product is taken in 32-bit floats.
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

Vector3 RandomUnitVector() {
    for (int i = 0; i < 16; ++i) {
        const Vector3 v(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                        engine::Random::Range(-1.0f, 1.0f));
        const float m = v.sqrMagnitude();
        if (m > 1e-4f && m <= 1.0f) return v.normalized();
    }
    return Vector3::up();
}

Transform* FindDescendant(const GameObject* root, std::string_view name) {
    GameObject* go = OrukUtils::FindGameObjectByNameInAllChildren(root, name);
    return go ? go->transform() : nullptr;
}

void PlaceUnder(GameObject* go, Transform* parent, float scale) {
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(Vector3::zero());
    go->transform()->SetLocalRotation(engine::Quaternion::identity());
    go->transform()->SetLocalScale(Vector3(scale, scale, scale));
}

std::optional<int>& PinnedUnlockLevel() {
    static std::optional<int> level;
    return level;
}

}  // namespace

Driver* Driver::Create(Transform* parent, const std::string& skin, const Vector3& offset) {
    GameObject* go = OrukUtils::Instantiate(kPrefabPath, parent);
    if (!go) {
        engine::Debug::LogError(std::string("Driver: the rider object \"") + kPrefabPath + "\" did not load");
        return nullptr;
    }
    Driver* driver = go->GetComponent<Driver>();
    if (!driver) driver = go->AddComponent<Driver>();
    if (!driver) return nullptr;
    if (GameObject* s = OrukUtils::FindGameObjectByName(go, skin)) {
        s->SetActive(true);
        driver->skinMesh_ = s;
    } else {
        engine::Debug::LogError("Driver: the rider has no skin \"" + skin + "\"");
    }
    go->transform()->SetPosition(go->transform()->position() + offset);
    return driver;
}

void Driver::Awake() {
    GameObject* refPoint = GameObject::Create("__AttackRefPoint", transform());
    PlaceUnder(refPoint, transform(), 1.0f);
    attackRefPoint = refPoint->transform();
    hatMountPoint = FindDescendant(gameObject(), "Hat");
    mBip001Spine = FindDescendant(gameObject(), "Bip001 Spine");
    if (hatMountPoint) {
        if (GameObject* c = OrukUtils::Instantiate(kCrownPath, hatMountPoint.get())) {
            engine::MeshRenderer* r = c->GetComponent<engine::MeshRenderer>();
            if (!r) r = c->GetComponentInChildren<engine::MeshRenderer>(true);
            crown = r;
            if (r) r->gameObject()->SetActive(false);  // shown while the rider leads
        }
    }
    engine::Animator* a = gameObject()->GetComponent<engine::Animator>();
    if (!a) a = gameObject()->GetComponentInChildren<engine::Animator>(true);
    mAnimator = a;
    mSpeedValueID = engine::Animator::StringToHash("SpeedValue");
    mTurnValueID = engine::Animator::StringToHash("TurnValue");
    mRunningID = engine::Animator::StringToHash("Running");
    mAniMirrorID = engine::Animator::StringToHash("AniMirror");
    mShootingID = engine::Animator::StringToHash("Shooting");
    mDriveStateID = engine::Animator::StringToHash("Base Layer.drive");
}

void Driver::OnDestroy() { attackSerial_++; }

void Driver::SetAniSpeedValue(float value) {
    if (mAnimator) mAnimator->SetFloat(mSpeedValueID, value, kSpeedDampTime, engine::Time::deltaTime());
}
void Driver::SetAniTurnValue(float value) {
    if (mAnimator) mAnimator->SetFloat(mTurnValueID, value);
}
void Driver::SetAniRunning(bool value) {
    if (mAnimator) mAnimator->SetBool(mRunningID, value);
}
engine::Animator* Driver::mainAnimator() const { return mAnimator.get(); }
Transform* Driver::rockectMountPoint() const { return FindDescendant(gameObject(), "weaponRocket"); }
Transform* Driver::spinePoint() const { return mBip001Spine.get(); }

bool Driver::weaponVisiable() const { return mWeaponObject && mWeaponObject->activeSelf(); }
void Driver::SetWeaponVisiable(bool visible) {
    if (mWeaponObject) mWeaponObject->SetActive(visible);
}

void Driver::SetSuit(std::shared_ptr<const SuitTemplate> value) {
    if (!value) {
        engine::Debug::LogError("角色套装不能为空!!!");
        return;
    }
    mSuitTemplate = std::move(value);
    if (!skinMesh_) return;
    engine::Renderer* r = skinMesh_->GetComponent<engine::Renderer>();
    if (!r) r = skinMesh_->GetComponentInChildren<engine::Renderer>(true);
    if (!r) return;
    std::shared_ptr<engine::Asset> tex = engine::Material::LoadTexture(mSuitTemplate->texPath);
    if (!tex) {
        engine::Debug::LogError("Driver: suit texture \"" + mSuitTemplate->texPath + "\" did not load");
        return;
    }
    if (engine::Material* m = r->material()) m->mainTexture = std::move(tex);
}

void Driver::SetHat(std::shared_ptr<const HatTemplate> value) {
    if (value == mHatTemplate) return;
    if (mHat) engine::Object::Destroy(mHat.get());
    mHat = nullptr;
    mHatTemplate = std::move(value);
    if (!mHatTemplate || !hatMountPoint) return;
    mHat = OrukUtils::Instantiate(mHatTemplate->prefabPath, hatMountPoint.get());
}

// ---- attack values ---------------------------------------------------------

// The features unlock at one equipment level for the whole game; without the
// constant row nothing unlocks.
int Driver::FeaturesUnlockLevel() {
    if (PinnedUnlockLevel()) return *PinnedUnlockLevel();
    const auto config = GameManager::config();
    if (!config || !config->constant) return std::numeric_limits<int>::max();
    return config->constant->Equipment_unLock_FeaturesLevel;
}

void Driver::SetFeaturesUnlockLevelForTests(std::optional<int> level) { PinnedUnlockLevel() = level; }

bool Driver::WeaponFeatureUnlocked(WeaponFeatures feature) const {
    return weapon_ && weaponAttribute_ && weapon_->features == feature && tempWeaponLevel >= FeaturesUnlockLevel();
}

int Driver::ATK() {
    const int base = weaponAttribute_ ? weaponAttribute_->ATK : 0;
    int value = base;
    if (WeaponFeatureUnlocked(WeaponFeatures::critical) &&
        engine::Random::value() < weaponAttribute_->features_criticalPercen) {
        lastAttckIsCritical = true;
        value = CeilToInt(weaponAttribute_->features_criticalValue * static_cast<float>(base));
    } else if (WeaponFeatureUnlocked(WeaponFeatures::revenge)) {
        int extra = 0;
        UseAccumulateDamage(extra);
        value = base + extra;
    } else {
        lastAttckIsCritical = false;
    }
    lastATK = value;
    return value;
}

bool Driver::UseAccumulateDamage(int& value) {
    if (accumulateDamage <= 0) {
        value = 0;
        lastAttackIsRevenge = false;
        return false;
    }
    const float factor = weaponAttribute_ ? weaponAttribute_->features_revenge : 0.0f;
    value = std::max(10, CeilToInt(factor * static_cast<float>(accumulateDamage)));
    lastAttackIsRevenge = true;
    accumulateDamage = 0;
    return true;
}

void Driver::AccumulateDamage(int value) { accumulateDamage += value; }

bool Driver::GetAbsorbHP(int damage, int& value) const {
    const float factor = weaponAttribute_ ? weaponAttribute_->features_absorbHP : 0.0f;
    value = std::max(10, CeilToInt(factor * static_cast<float>(damage)));
    return true;
}

float Driver::RobCoinMul() const {
    return WeaponFeatureUnlocked(WeaponFeatures::rob) ? weaponAttribute_->features_robValue : 0.0f;
}

bool Driver::LastAttckIsCritical() {
    const bool v = lastAttckIsCritical;
    lastAttckIsCritical = false;
    return v;
}

bool Driver::LastAttckIsRevenge() {
    const bool v = lastAttackIsRevenge;
    lastAttackIsRevenge = false;
    return v;
}

// ---- equipping -------------------------------------------------------------

void Driver::SetWeapon(const ShopDataWeapon& shopDataWeapon) {
    tempWeaponLevel = shopDataWeapon.level;
    SetWeapon(shopDataWeapon.template_, shopDataWeapon.attribute);
}

void Driver::SetWeapon(std::shared_ptr<const WeaponTemplate> weaponTemplate, int weaponLevel) {
    tempWeaponLevel = weaponLevel;
    std::shared_ptr<const WeaponAttributeTemplate> row = weaponTemplate ? weaponTemplate->AttributeAt(weaponLevel) : nullptr;
    SetWeapon(std::move(weaponTemplate), std::move(row));
}

void Driver::SetWeapon(std::shared_ptr<const WeaponTemplate> weaponTemplate,
                       std::shared_ptr<const WeaponAttributeTemplate> attribute) {
    if (!weaponTemplate || !attribute) {
        engine::Debug::LogError("Driver: a weapon needs its template and its attribute row");
        return;
    }
    weapon_ = std::move(weaponTemplate);
    weaponAttribute_ = std::move(attribute);
    if (mWeaponObject) engine::Object::DestroyImmediate(mWeaponObject.get());
    mWeaponObject = nullptr;
    mWeaponTrail = nullptr;
    mWeaponFireEffectObject = nullptr;
    mFireSaoShe = nullptr;
    const bool gun = weapon_->type == WeaponType::gun;
    mLeftWeaponMountPoint = FindDescendant(gameObject(), gun ? "weaponGunL" : "weaponL");
    mRightWeaponMountPoint = FindDescendant(gameObject(), gun ? "weaponGunR" : "weaponR");
    FillAttackDirections();
    EquipWeaponModel();
    PlaceAttackRefPoint();
}

void Driver::FillAttackDirections() {
    const float d = weaponAttribute_->attackDistance;
    attackDetectDirections.clear();
    auto fan = [&](int fromDeg, int stepDeg, int count) {
        for (int i = 0; i < count; ++i) {
            const float a = static_cast<float>(fromDeg + stepDeg * i) * engine::Mathf::Deg2Rad;
            attackDetectDirections.emplace_back(d * std::cos(a), 0.0f, d * std::sin(a));
        }
    };
    if (weapon_->type == WeaponType::gun)
        fan(60, 6, 11);
    else if (weapon_->attackMultipleTargets)
        fan(0, 30, 7);
    else
        attackDetectDirections = {Vector3(d, 0.0f, 0.0f), Vector3(-d, 0.0f, 0.0f)};
}

void Driver::EquipWeaponModel() {
    if (weapon_->prefabPath.empty()) return;
    GameObject* model = OrukUtils::Instantiate(weapon_->prefabPath, mLeftWeaponMountPoint.get());
    if (!model) return;
    PlaceUnder(model, mLeftWeaponMountPoint ? mLeftWeaponMountPoint.get() : transform(), weaponAttribute_->modelScale);
    mWeaponObject = model;
    mWeaponTrail = OrukUtils::FindComponent<MeleeWeaponTrail>(model, "trail");
    if (GameObject* fire = OrukUtils::FindGameObjectByName(model, "fire")) {
        fire->SetActive(false);
        mWeaponFireEffectObject = fire;
        if (GameObject* muzzle = OrukUtils::FindGameObjectByName(fire, "saoshe")) mFireSaoShe = muzzle->transform();
    }
    if (mWeaponTrail) {
        mWeaponTrail->SetEmit(false);
        mWeaponTrail->root = transform();
    }
}

void Driver::PlaceAttackRefPoint() {
    if (!attackRefPoint) return;
    Vector3 p(0.0f, 0.8f, -0.1f);
    if (weapon_->attackMultipleTargets)
        p = Vector3(0.0f, 0.5f, 0.0f);
    else if (mWeaponObject)
        p = Vector3(0.0f, 1.0f, -0.25f);
    attackRefPoint->SetLocalPosition(p);
}

// ---- attacks ---------------------------------------------------------------

bool Driver::CanAttack() const {
    if (!weaponAttribute_ || !mAnimator) return false;
    if (engine::Time::time() - mLastAttackTime <= weaponAttribute_->attackInterval) return false;
    if (mAnimator->IsInTransition(0)) return false;
    return mAnimator->GetCurrentAnimatorStateInfo(0).fullPathHash == mDriveStateID;
}

void Driver::Attack(IAttackTarget* target, AttackTrigger onAttackTrigger) {
    if (!weapon_ || !weaponAttribute_) return;
    mAttackTarget = target;
    mAttackTrigger = std::move(onAttackTrigger);
    mAttackMotion = nullptr;
    if (!weapon_->motionList.empty()) {
        const int i = engine::Random::Range(0, static_cast<int>(weapon_->motionList.size()));
        mAttackMotion = weapon_->motionList[static_cast<size_t>(i)];
    }
    if (mAnimator && mAttackMotion) mAnimator->CrossFadeInFixedTime(mAttackMotion->key, kCrossFadeSeconds, 0);
    if (!weapon_->attackEffect.empty()) {
        mLastAttackEffect = GameManager::PlayITOEffect(weapon_->attackEffect, transform(), kSwingEffectLife);
        if (mLastAttackEffect && mLastAttackEffect->childCount() > 0) {
            const float s = weaponAttribute_->modelScale;
            const bool left = target && target->transform() &&
                              target->transform()->position().x < transform()->position().x;
            mLastAttackEffect->GetChild(0)->SetLocalScale(Vector3(left ? -s : s, s, s));
        }
    }
    mLastAttackTime = engine::Time::time();
    StopAttackRoutines();
    attacking = true;
    if (weapon_->type == WeaponType::gun) {
        if (mAnimator) mAnimator->SetBool(mShootingID, true);
        attackRoutine_ = StartCoroutine(GunAttackRoutine(attackSerial_));
    } else {
        attackRoutine_ = StartCoroutine(StickAttackRoutine(attackSerial_));
    }
}

bool Driver::ResetAttackDirection() {
    IAttackTarget* target = mAttackTarget.get();
    const bool right = target && target->transform() && target->transform()->position().x > transform()->position().x;
    const bool weaponMirror = mAttackMotion && mAttackMotion->weaponMirror;
    if (mWeaponObject) {
        Transform* hand = right != weaponMirror ? mRightWeaponMountPoint.get() : mLeftWeaponMountPoint.get();
        if (hand) PlaceUnder(mWeaponObject.get(), hand, weaponAttribute_->modelScale);
        if (mWeaponTrail) {
            mWeaponTrail->SetEmit(true);
            mWeaponTrail->SetEmitTime(kTrailEmitSeconds);
        }
    }
    const bool mirror = mAttackMotion && mAttackMotion->mirror;
    if (mAnimator) mAnimator->SetBool(mAniMirrorID, mirror != right);
    return right;
}

engine::Coroutine Driver::StickAttackRoutine(uint64_t serial) {
    ResetAttackDirection();
    co_await engine::WaitForSeconds(mAttackMotion ? mAttackMotion->attackTriggerDelay : 0.0f);
    co_await engine::WaitForFixedUpdate();
    if (serial != attackSerial_) co_return;
    AttackTrigger trigger = mAttackTrigger;
    if (trigger) trigger(0);
    if (serial != attackSerial_ || IsDestroying()) co_return;
    InterruptAttack(false);
}

engine::Coroutine Driver::GunAttackRoutine(uint64_t serial) {
    const int shots = std::max(1, weaponAttribute_->attackTimes);
    for (;;) {
        const bool right = ResetAttackDirection();
        IAttackTarget* target = mAttackTarget.get();
        ikTarget = target ? target->GetIKTarget() : nullptr;
        if (weapon_->singleHand) ikType = right ? IKType::rightHand : IKType::leftHand;
        co_await engine::WaitForSeconds(mAttackMotion ? mAttackMotion->attackTriggerDelay : 0.0f);
        co_await engine::WaitForFixedUpdate();
        if (serial != attackSerial_) co_return;
        FireShot();
        AttackTrigger trigger = mAttackTrigger;
        if (trigger) trigger(mAttackTimes);
        if (serial != attackSerial_ || IsDestroying()) co_return;
        mAttackTimes += 1;
        target = mAttackTarget.get();
        if (mAttackTimes < shots && target && target->alive()) {
            onGunAttack.Invoke(mAttackTimes, shots);
            if (serial != attackSerial_ || IsDestroying()) co_return;
            continue;
        }
        EndGunBurst(mAttackTimes >= shots);
        co_return;
    }
}

void Driver::FireShot() {
    if (mWeaponFireEffectObject) {
        mWeaponFireEffectObject->SetActive(false);
        mWeaponFireEffectObject->SetActive(true);
    }
    if (mFireSaoShe && ikTarget) FireTracer();
    if (weapon_->sound) SampleSound2D::PlayEffect(weapon_->sound->key);
}

void Driver::FireTracer() {
    Transform* tracer = GameManager::PlayITOEffect("saoshedandao", nullptr, 0.0f);
    if (!tracer) return;
    tracer->SetPositionAndRotation(mFireSaoShe->position(), mFireSaoShe->rotation());
    const Vector3 offset = RandomUnitVector() * 0.5f;
    engine::Ref<Transform> tracerRef(tracer);
    engine::Ref<Transform> muzzle = mFireSaoShe;
    engine::Ref<Transform> aim = ikTarget;
    engine::tween::Float(0.0f, 1.0f, kTracerSeconds,
                         [tracerRef, muzzle, aim, offset](float v) {
                             if (!tracerRef || !muzzle || !aim) return;
                             const Vector3 from = muzzle->position();
                             const Vector3 to = aim->position();
                             const Vector3 control = (from + to) * 0.5f + offset;
                             const Vector3 before = tracerRef->position();
                             const Vector3 p = Bezier_2(from, control, to, v);
                             tracerRef->SetPosition(p);
                             if ((p - before).sqrMagnitude() > 1e-10f) tracerRef->SetForward(p - before);
                         })
        .SetEase(engine::tween::Ease::Linear)
        .OnComplete([tracerRef] {
            if (tracerRef) engine::Object::Destroy(tracerRef->gameObject());
        });
}

void Driver::EndGunBurst(bool fullBurst) {
    if (mAnimator) mAnimator->SetBool(mShootingID, false);
    mAttackTrigger = nullptr;
    ikTarget = nullptr;
    attacking = false;
    ikType = IKType::none;
    const int shots = weaponAttribute_->attackTimes;
    mAttackTimes = 0;
    if (fullBurst) {
        mLastAttackTime = engine::Time::time();
        onGunAttackOver.Invoke(weaponAttribute_->attackInterval, shots);
    } else {
        mLastAttackTime = 0.0f;
    }
}

void Driver::StopAttackRoutines() {
    attackSerial_++;
    if (attackRoutine_) StopCoroutine(attackRoutine_);
    attackRoutine_ = {};
}

void Driver::InterruptAttack(bool killAttackEffect) {
    StopAttackRoutines();
    if (mAnimator) mAnimator->SetBool(mShootingID, false);
    mAttackTrigger = nullptr;
    mAttackTimes = 0;
    ikTarget = nullptr;
    mLastAttackTime = engine::Time::time();
    ikType = IKType::none;
    attacking = false;
    if (killAttackEffect && mLastAttackEffect) engine::Object::Destroy(mLastAttackEffect->gameObject());
}

void Driver::OnAnimatorIK(int) {
    if (!ikTarget || !mAnimator) return;
    mAnimator->SetLookAtPosition(ikTarget->position());
    if (ikType == IKType::none) {
        mAnimator->SetLookAtWeight(1.0f, 0.5f, 0.5f);
        return;
    }
    mAnimator->SetLookAtWeight(1.0f, 0.0f, 1.0f);
    const engine::AvatarIKGoal goal =
        ikType == IKType::leftHand ? engine::AvatarIKGoal::LeftHand : engine::AvatarIKGoal::RightHand;
    mAnimator->SetIKPosition(goal, ikTarget->position());
    mAnimator->SetIKPositionWeight(goal, 0.5f);
}

void Driver::Hurt(bool mirror, const Vector3& rigVelocity) {
    FlyOut<engine::SphereCollider>(mHat.get(), rigVelocity + Vector3(mirror ? -2.0f : 2.0f, 2.0f, 4.0f));
    mHat = nullptr;
    mHatTemplate = nullptr;
    if (!mAnimator) return;
    mAnimator->SetBool(mAniMirrorID, mirror);
    mAnimator->Play("hurt", 0);
}

void Driver::ExcuteDeath(const Vector3& velocity) {
    StopAttackRoutines();
    for (engine::Rigidbody* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) {
        body->SetIsKinematic(false);
        for (engine::Collider* c : body->gameObject()->GetComponents<engine::Collider>()) c->SetEnabled(true);
        body->SetVelocity(velocity);
        body->interpolation = engine::RigidbodyInterpolation::Interpolate;
    }
    GameObject* trailObject = mWeaponTrail ? mWeaponTrail->gameObject() : nullptr;
    FlyOut<engine::BoxCollider>(mWeaponObject.get(), velocity);
    FlyOut<engine::SphereCollider>(mHat.get(), velocity);
    mHat = nullptr;
    if (trailObject) engine::Object::Destroy(trailObject);
    if (mAnimator) engine::Object::Destroy(mAnimator.get());
    engine::Object::Destroy(this);
}

Vector3 Driver::Bezier_2(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    const float u = 1.0f - t;
    return (p0 * u + p1 * t) * u + (p1 * u + p2 * t) * t;
}

void Driver::AddFlyingBody(GameObject* go, const Vector3& velocity) {
    auto* body = go->AddComponent<engine::Rigidbody>();
    if (!body) return;
    body->interpolation = engine::RigidbodyInterpolation::Interpolate;
    body->SetMass(10.0f);
    body->drag = 0.3f;
    body->SetVelocity(velocity);
}

void Driver::Declare(engine::ComponentDecl<Driver>& d) {
    d.Name("Driver").Base<engine::MonoBehaviour>().Field("tempWeaponLevel", &Driver::tempWeaponLevel);
}
