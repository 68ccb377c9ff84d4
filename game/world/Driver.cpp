// The rider: creation, skin, suit and hat, and equipping a weapon.
#include "world/Driver.h"

#include <cmath>

#include "data/config/HatTemplate.h"
#include "data/config/SuitTemplate.h"
#include "data/config/WeaponAttributeTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "data/state/ShopDataWeapon.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "framework/OrukUtils.h"
#include "world/MeleeWeaponTrail.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Seconds of damping on the speed parameter, so the riding animation eases between speeds; the
// turn parameter is set without damping.
constexpr float kSpeedDampTime = 0.15f;

// Returns null when no descendant carries the name, so each mount point found through here may be
// null and is tested before use.
Transform* FindDescendant(const GameObject* root, std::string_view name) {
    GameObject* go = OrukUtils::FindGameObjectByNameInAllChildren(root, name);
    return go ? go->transform() : nullptr;
}

}  // namespace

// Reuses a Driver already on the prefab and adds one only when there is none. The offset is added
// to the position the object has once it is under its parent.
Driver* Driver::Create(Transform* parent, const std::string& skin, const Vector3& offset) {
    GameObject* go = OrukUtils::Instantiate(kPrefabPath, parent);
    if (!go) {
        engine::Debug::LogError(std::string("Driver: the rider object \"") + kPrefabPath + "\" did not load");
        return nullptr;
    }
    Driver* driver = go->GetComponent<Driver>();
    if (!driver) driver = go->AddComponent<Driver>();
    if (!driver) return nullptr;
    // A missing skin is logged but does not stop creation. skinMesh_ then stays null, and SetSuit
    // stores its template without painting anything.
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
    // PlaceWeapon serves here only to zero the local pose at scale 1. PlaceAttackRefPoint moves
    // the point whenever a weapon is equipped.
    PlaceWeapon(refPoint, transform(), 1.0f);
    attackRefPoint = refPoint->transform();
    hatMountPoint = FindDescendant(gameObject(), "Hat");
    mBip001Spine = FindDescendant(gameObject(), "Bip001 Spine");
    if (hatMountPoint) {
        if (GameObject* c = OrukUtils::Instantiate(kCrownPath, hatMountPoint.get())) {
            engine::MeshRenderer* r = c->GetComponent<engine::MeshRenderer>();
            if (!r) r = c->GetComponentInChildren<engine::MeshRenderer>(true);
            crown = r;
            if (r) r->SetEnabled(false);  // drawn only while the rider leads
        }
    }
    engine::Animator* a = gameObject()->GetComponent<engine::Animator>();
    if (!a) a = gameObject()->GetComponentInChildren<engine::Animator>(true);
    mAnimator = a;
    // The ids are hashed once so the setters need no string lookup. The drive state is hashed with
    // its layer name because CanAttack compares it with a fullPathHash.
    mSpeedValueID = engine::Animator::StringToHash("SpeedValue");
    mTurnValueID = engine::Animator::StringToHash("TurnValue");
    mRunningID = engine::Animator::StringToHash("Running");
    mAniMirrorID = engine::Animator::StringToHash("AniMirror");
    mShootingID = engine::Animator::StringToHash("Shooting");
    mDriveStateID = engine::Animator::StringToHash("Base Layer.drive");
}

// Changing the serial makes an attack coroutine that still resumes fail its next serial check and
// return.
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

// Visibility is the active flag of the weapon object itself, so a rider without a weapon model
// reports false.
bool Driver::weaponVisiable() const { return mWeaponObject && mWeaponObject->activeSelf(); }
void Driver::SetWeaponVisiable(bool visible) {
    if (mWeaponObject) mWeaponObject->SetActive(visible);
}

// A null suit is refused and the current one kept. The template is stored before the skin and
// texture are looked up, so suit() reports the new suit even when its texture could not be
// applied.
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
    // Setting the hat already worn does not spawn it again. Hurt clears mHatTemplate along with
    // the hat, which lets the same hat be put on again after it was thrown.
    if (value == mHatTemplate) return;
    if (mHat) engine::Object::Destroy(mHat.get());
    mHat = nullptr;
    mHatTemplate = std::move(value);
    // A null template ends here, with the old hat already removed, so passing null takes the hat
    // off.
    if (!mHatTemplate || !hatMountPoint) return;
    mHat = OrukUtils::Instantiate(mHatTemplate->prefabPath, hatMountPoint.get());
}

// ---- equipping -------------------------------------------------------------

void Driver::SetWeapon(const ShopDataWeapon& shopDataWeapon) {
    // The level is stored here because the overload that does the work takes none, while
    // WeaponFeatureUnlocked needs it. Calling that overload directly keeps the previous level.
    tempWeaponLevel = shopDataWeapon.level;
    SetWeapon(shopDataWeapon.template_, shopDataWeapon.attribute);
}

void Driver::SetWeapon(std::shared_ptr<const WeaponTemplate> weaponTemplate, int weaponLevel) {
    tempWeaponLevel = weaponLevel;
    // The row has to be fetched before the next line moves weaponTemplate away.
    std::shared_ptr<const WeaponAttributeTemplate> row = weaponTemplate ? weaponTemplate->AttributeAt(weaponLevel) : nullptr;
    SetWeapon(std::move(weaponTemplate), std::move(row));
}

// Both other overloads end here. The order matters: EquipWeaponModel needs the mount points, and
// PlaceAttackRefPoint needs to know whether a model was created. When either argument is null, the
// weapon in hand stays as it is.
void Driver::SetWeapon(std::shared_ptr<const WeaponTemplate> weaponTemplate,
                       std::shared_ptr<const WeaponAttributeTemplate> attribute) {
    if (!weaponTemplate || !attribute) {
        engine::Debug::LogError("Driver: a weapon needs its template and its attribute row");
        return;
    }
    weapon_ = std::move(weaponTemplate);
    weaponAttribute_ = std::move(attribute);
    // The old model must leave the hierarchy at once, because the mount point searches below walk
    // the rider's children by name and a deferred destroy would leave it among them.
    if (mWeaponObject) engine::Object::DestroyImmediate(mWeaponObject.get());
    // These references are cleared here because EquipWeaponModel can return early, for an empty
    // prefab path or a failed load, without assigning them.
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

// Fills the detection vectors in the XZ plane, each attackDistance long, with angles counted from
// +x towards +z. With a distance of 2, the 60 degree entry is about (1, 0, 1.73).
void Driver::FillAttackDirections() {
    const float d = weaponAttribute_->attackDistance;
    attackDetectDirections.clear();
    auto fan = [&](int fromDeg, int stepDeg, int count) {
        for (int i = 0; i < count; ++i) {
            const float a = static_cast<float>(fromDeg + stepDeg * i) * engine::Mathf::Deg2Rad;
            attackDetectDirections.emplace_back(d * std::cos(a), 0.0f, d * std::sin(a));
        }
    };
    // A gun gets 11 rays from 60 to 120 degrees, centred on +z. Being tested first, it keeps this
    // narrow fan even with attackMultipleTargets set. Other multi-target weapons sweep 0 to 180
    // degrees in 7 rays, and the rest look only along +x and -x.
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
    // The left hand is just the starting place, since ResetAttackDirection moves the model to the
    // proper hand for each attack. Without a left mount point the model hangs on the rider itself.
    PlaceWeapon(model, mLeftWeaponMountPoint ? mLeftWeaponMountPoint.get() : transform(), weaponAttribute_->modelScale);
    mWeaponObject = model;
    mWeaponTrail = OrukUtils::FindComponent<MeleeWeaponTrail>(model, "trail");
    if (GameObject* fire = OrukUtils::FindGameObjectByName(model, "fire")) {
        // The fire effect stays hidden until FireShot switches it on.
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
    // This default remains for a single-target weapon without a model. The multi-target position
    // takes precedence over the one for a loaded model.
    Vector3 p(0.0f, 0.8f, -0.1f);
    if (weapon_->attackMultipleTargets)
        p = Vector3(0.0f, 0.5f, 0.0f);
    else if (mWeaponObject)
        p = Vector3(0.0f, 1.0f, -0.25f);
    attackRefPoint->SetLocalPosition(p);
}

void Driver::PlaceWeapon(GameObject* go, Transform* parent, float scale) {
    // Passing false drops the old world pose; the lines below then set the whole local pose, so
    // nothing carries over from the previous parent.
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(Vector3::zero());
    go->transform()->SetLocalRotation(engine::Quaternion::identity());
    go->transform()->SetLocalScale(Vector3(scale, scale, scale));
}

// FlyOut calls this last, once the object is detached and has its collider, so the velocity
// applies to a free body.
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
