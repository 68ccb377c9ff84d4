#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/ConfigEnums.h"
#include "engine/animation/Animator.h"
#include "engine/animation/IAnimatorIK.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "world/IAttackTarget.h"
#include "world/MeleeWeaponTrail.h"

class HatTemplate;
class ShopDataWeapon;
class SuitTemplate;
class WeaponAttributeTemplate;
class WeaponMotionTemplate;
class WeaponTemplate;

// The rider seated on every motorcycle: skin, suit, hat, the leader's crown
// and one weapon (a stick or a gun). Plays the attack motions and calls the
// motorcycle back at the moment of each hit, aims head and hand at a gun
// target, throws its hat when hurt and falls apart as a ragdoll at death.
class Driver : public engine::MonoBehaviour, public engine::IAnimatorIK {
public:
    enum class IKType : int { none = 0, leftHand = 1, rightHand = 2 };
    using AttackTrigger = std::function<void(int combo)>;

    static constexpr const char* kPrefabPath = "Entities/Player/player";
    static constexpr const char* kCrownPath = "Entities/Information/crown";

    // Instantiates the rider under `parent` with the skin `skin` shown and
    // moves it by `offset`. Null (with a logged error) when the rider object
    // does not load.
    static Driver* Create(engine::Transform* parent, const std::string& skin, const engine::Vector3& offset);

    static void Declare(engine::ComponentDecl<Driver>& d);

    // Fields, in the order the rider keeps them.
    engine::Ref<engine::Transform> ikTarget;
    IKType ikType = IKType::none;
    engine::Ref<engine::Transform> attackRefPoint;
    engine::Ref<engine::MeshRenderer> crown;
    engine::Event<float, int> onGunAttackOver;  // attack interval, shots per burst
    engine::Event<int, int> onGunAttack;        // shots fired, shots per burst
    bool attacking = false;
    engine::Ref<engine::GameObject> mWeaponObject;
    engine::Ref<MeleeWeaponTrail> mWeaponTrail;
    engine::Ref<engine::GameObject> mWeaponFireEffectObject;
    engine::Ref<engine::Transform> mFireSaoShe;
    std::vector<engine::Vector3> attackDetectDirections;
    std::shared_ptr<const SuitTemplate> mSuitTemplate;
    engine::Ref<engine::GameObject> mHat;
    std::shared_ptr<const HatTemplate> mHatTemplate;
    engine::Ref<engine::Transform> hatMountPoint;
    int lastATK = 0;
    bool lastAttckIsCritical = false;
    int accumulateDamage = 0;
    bool lastAttackIsRevenge = false;
    int mAttackTimes = 0;
    engine::Ref<IAttackTarget> mAttackTarget;
    AttackTrigger mAttackTrigger;
    std::shared_ptr<const WeaponMotionTemplate> mAttackMotion;
    engine::Ref<engine::Transform> mBip001Spine;
    engine::Ref<engine::Transform> mLeftWeaponMountPoint;
    engine::Ref<engine::Transform> mRightWeaponMountPoint;
    engine::Ref<engine::Transform> mLastAttackEffect;
    engine::Ref<engine::Animator> mAnimator;
    int mSpeedValueID = -1;
    int mTurnValueID = -1;
    int mRunningID = -1;
    int mAniMirrorID = -1;
    int mDriveStateID = -1;
    int mShootingID = -1;
    float mLastAttackTime = 0.0f;
    int tempWeaponLevel = -1;

    // The creation step: reference point, mount points, crown, animator ids.
    void Awake() override;
    void OnDestroy() override;

    // Animator parameters.
    void SetAniSpeedValue(float value);
    void SetAniTurnValue(float value);
    void SetAniRunning(bool value);
    engine::Animator* mainAnimator() const;

    engine::Transform* rockectMountPoint() const;
    engine::Transform* spinePoint() const;

    const std::shared_ptr<const WeaponTemplate>& weapon() const { return weapon_; }
    void SetWeaponTemplate(std::shared_ptr<const WeaponTemplate> value) { weapon_ = std::move(value); }
    const std::shared_ptr<const WeaponAttributeTemplate>& weaponAttribute() const { return weaponAttribute_; }
    void SetWeaponAttribute(std::shared_ptr<const WeaponAttributeTemplate> value) {
        weaponAttribute_ = std::move(value);
    }
    bool weaponVisiable() const;
    void SetWeaponVisiable(bool visible);

    const std::shared_ptr<const SuitTemplate>& suit() const { return mSuitTemplate; }
    void SetSuit(std::shared_ptr<const SuitTemplate> value);
    engine::GameObject* skinMesh() const { return skinMesh_.get(); }
    void SetSkinMesh(engine::GameObject* value) { skinMesh_ = value; }
    const std::shared_ptr<const HatTemplate>& hat() const { return mHatTemplate; }
    void SetHat(std::shared_ptr<const HatTemplate> value);

    // Attack values and weapon features.
    int ATK();
    bool UseAccumulateDamage(int& value);
    void AccumulateDamage(int value);
    bool GetAbsorbHP(int damage, int& value) const;
    float RobCoinMul() const;
    bool LastAttckIsCritical();
    bool LastAttckIsRevenge();
    // True when the weapon's feature is `feature` and its level unlocks it.
    bool WeaponFeatureUnlocked(WeaponFeatures feature) const;
    // The equipment level that unlocks features (the constant row's; none
    // unlock without it). Tests may pin it.
    static int FeaturesUnlockLevel();
    static void SetFeaturesUnlockLevelForTests(std::optional<int> level);

    // Equipping.
    void SetWeapon(const ShopDataWeapon& shopDataWeapon);
    void SetWeapon(std::shared_ptr<const WeaponTemplate> weaponTemplate, int weaponLevel);
    void SetWeapon(std::shared_ptr<const WeaponTemplate> weaponTemplate,
                   std::shared_ptr<const WeaponAttributeTemplate> attribute);

    // Attacks.
    bool CanAttack() const;
    void Attack(IAttackTarget* target, AttackTrigger onAttackTrigger);
    void InterruptAttack(bool killAttackEffect);
    void Hurt(bool mirror, const engine::Vector3& rigVelocity);
    void ExcuteDeath(const engine::Vector3& velocity);

    // Head and hand tracking while aiming.
    void OnAnimatorIK(int layerIndex) override;

    static engine::Vector3 Bezier_2(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                    float t);
    // Detaches `go` and lets it fly with a collider of kind T and a body.
    template <class T>
    static void FlyOut(engine::GameObject* go, const engine::Vector3& velocity);

private:
    bool ResetAttackDirection();
    engine::Coroutine StickAttackRoutine(uint64_t serial);
    engine::Coroutine GunAttackRoutine(uint64_t serial);
    void FireShot();
    void FireTracer();
    void EndGunBurst(bool fullBurst);
    void StopAttackRoutines();
    void EquipWeaponModel();
    void FillAttackDirections();
    void PlaceAttackRefPoint();
    static void AddFlyingBody(engine::GameObject* go, const engine::Vector3& velocity);
    static void PlaceWeapon(engine::GameObject* go, engine::Transform* parent, float scale);

    std::shared_ptr<const WeaponTemplate> weapon_;
    std::shared_ptr<const WeaponAttributeTemplate> weaponAttribute_;
    engine::Ref<engine::GameObject> skinMesh_;
    engine::CoroutineHandle attackRoutine_;
    uint64_t attackSerial_ = 0;  // bumped whenever the running attack is stopped
};

template <class T>
void Driver::FlyOut(engine::GameObject* go, const engine::Vector3& velocity) {
    if (!go) return;
    go->transform()->SetParent(nullptr, true);
    go->AddComponent<T>();
    AddFlyingBody(go, velocity);
}
