// The player's motorcycle in GameScene: creating and replacing it, the
// items it carries, and what the scene reads of it.
#include "data/config/HatTemplate.h"
#include "data/config/LevelTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/ShopManager.h"
#include "data/state/Theme.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/OrukUtils.h"
#include "framework/SampleSound2D.h"
#include "garage/GamePropertyPanel.h"
#include "garage/MotorChangeBox.h"
#include "garage/WeaponChangeBox.h"
#include "hud/GameWorldHPBar.h"
#include "world/Driver.h"
#include "world/FollowCamera.h"
#include "world/GameScene.h"
#include "world/GameWorldMap.h"
#include "world/MotorcycleHost.h"

namespace {
// What a new rider is built from. Either pointer stays null when the shop has no selection of that
// kind, and its level then keeps the default 1.
struct HostItems {
    std::shared_ptr<const MotorcycleTemplate> motor;
    int motorLevel = 1;
    std::shared_ptr<const WeaponTemplate> weapon;
    int weaponLevel = 1;
};

// Begins with the shop's selection and lets a trial item replace only its own kind. With a trial
// weapon, for example, the weapon comes at its maxLevel while the selected motorcycle keeps its
// own level. A null trial fails both casts, so the selection stands.
HostItems ItemsFor(const std::shared_ptr<ShopData>& trial) {
    HostItems items;
    ShopManager& shop = ShopManager::Instance();
    if (const ShopDataMotorcycle* m = shop.selectedMotorcycle()) {
        items.motor = m->template_;
        items.motorLevel = m->level;
    }
    if (const ShopDataWeapon* w = shop.selectedWeapon()) {
        items.weapon = w->template_;
        items.weaponLevel = w->level;
    }
    if (auto w = std::dynamic_pointer_cast<ShopDataWeapon>(trial)) {
        items.weapon = w->template_;
        items.weaponLevel = w->maxLevel;
    } else if (auto m = std::dynamic_pointer_cast<ShopDataMotorcycle>(trial)) {
        items.motor = m->template_;
        items.motorLevel = m->maxLevel;
    }
    return items;
}
}  // namespace

// Builds the rider and connects it to the scene, but does not store it: the caller assigns the
// result to host and destroys the previous rider first. Returns null when no motorcycle is
// selected or Create fails, so callers must expect host to become empty.
MotorcycleHost* GameScene::CreateHost(engine::Vector3 pos) {
    const HostItems items = ItemsFor(lastTrialShopData);
    if (!items.motor) {
        engine::Debug::LogError("GameScene: no motorcycle is selected; the player has nothing to ride");
        return nullptr;
    }
    hostStartPosZ = pos.z;
    // The theme is optional: without its row, stamping is off and no tire effect name is passed
    // on.
    const auto& theme = currentTheme ? currentTheme->templateRow() : nullptr;
    MotorcycleHost* motor = MotorcycleHost::Create(items.motor, items.motorLevel, map(),
                                                   theme ? theme->defaultTireEffect : std::string(),
                                                   theme && theme->enableStamp);
    if (!motor) return nullptr;
    motor->mcf_horizontal_sensitivity = GameManager::sensitivityValue();
    // Only x and z of pos are used; the rider is put at height 0 whatever pos.y holds.
    motor->transform()->SetPosition(engine::Vector3(pos.x, 0, pos.z));
    WireHost(motor);
    if (Driver* rider = motor->driver()) {
        if (items.weapon) rider->SetWeapon(items.weapon, items.weaponLevel);
        rider->SetHat(HatTemplate::Tem("1001"));
        rider->onGunAttackOver.Add(this, &GameScene::OnGunAttackOver);
    }
    // host still holds the old value here, so the camera, the HP bar and the boss are given the
    // new motor directly instead of reading it from the scene.
    FollowTarget(motor->transform());
    if (hpbar) hpbar->player = motor;
    AimBossAt(motor);
    SortRanks();
    // During a run the camera belongs to the run views, so replacing the rider then must not pull
    // it back to the home position.
    if (!isGamePlaying) PlaceHomeCamera(motor);
    return motor;
}

// Puts the camera at its initial local position, except for a horse, which is seen from one unit
// further back and 0.35 units higher along the camera's own axes.
void GameScene::PlaceHomeCamera(const MotorcycleHost* motor) {
    engine::Transform* cam = children_.GetTransform("MainCamera");
    if (!cam) return;
    if (motor->vehicleType() != VehicleType::horse) {
        cam->SetLocalPosition(initCameraLocalPosition);
        return;
    }
    // forward and up are world directions, so the home point is converted to world space before
    // the offset is added. Without a parent, local and world positions are the same.
    engine::Transform* parent = cam->parent();
    const engine::Vector3 home = parent ? parent->TransformPoint(initCameraLocalPosition) : initCameraLocalPosition;
    cam->SetPosition(home - cam->forward() + cam->up() * 0.35f);
}

// Swaps the rider for one built from the current selection. The old object is destroyed at once,
// before CreateHost runs, so the two never stand in the scene together. If creation fails, host is
// left null and the effect and sound are skipped.
void GameScene::RefreshHost() {
    if (host) engine::Object::DestroyImmediate(host->gameObject());
    host = CreateHost(engine::Vector3(0, 0, 0));
    if (!host) return;
    // The effect is removed after 2 seconds, so repeated swaps do not pile up objects.
    if (engine::Transform* fx = GameManager::PlayEffect("Explode", host->transform())) {
        fx->SetLocalPosition(engine::Vector3(0.2f, 1, -0.6f));
        fx->SetLocalScale(engine::Vector3(1, 1, 1));
        engine::Object::Destroy(fx->gameObject(), 2.0f);
    }
    SampleSound2D::PlayEffect("1013");
}

void GameScene::FollowTarget(engine::Transform* target) {
    if (FollowCamera* follow = ChildComponent<FollowCamera>("CameraFollow")) follow->Target = target;
}

// Looks the bone up by name under the rider, so renaming it in the model makes this return null,
// as a missing motorcycle or rider does.
engine::Transform* GameScene::FindPelvis(Motorcycle* motorcycle) const {
    Driver* rider = motorcycle ? motorcycle->driver() : nullptr;
    engine::GameObject* pelvis =
        rider ? OrukUtils::FindGameObjectByNameInAllChildren(rider->gameObject(), "Bip001 Pelvis") : nullptr;
    return pelvis ? pelvis->transform() : nullptr;
}

// The parts are added, not multiplied: luck 1, rob 0.5 and grade 0.2 give 1.7 with the grade and
// 1.5 without. With no rider on the scene the result is 0.
float GameScene::CoinMul(bool withGrade) const {
    const MotorcycleHost* motor = host.get();
    if (!motor) return 0;
    float mul = motor->LuckCoinMul();
    if (Driver* rider = motor->driver()) mul += rider->RobCoinMul();
    if (withGrade) mul += motor->GradeCoinMul();
    return mul;
}

int GameScene::HostRank() const { return host ? host->rank : 0; }

// Reads the items from the living rider rather than from the shop, so a trial item is reported as
// ridden. Whatever is missing keeps the default of RunItems.
GameScene::RunItems GameScene::CurrentRunItems() const {
    RunItems items;
    const MotorcycleHost* motor = host.get();
    if (!motor) return items;
    if (const auto& tpl = motor->template_()) {
        items.motorKey = tpl->key;
        items.motorLevelIndex = GameManager::GetAttributeIndex(*tpl, motor->attribute().get());
    }
    if (Driver* rider = motor->driver()) {
        if (const auto& weapon = rider->weapon()) {
            items.weaponKey = weapon->key;
            items.weaponLevelIndex = GameManager::GetAttributeIndex(*weapon, rider->weaponAttribute().get());
        }
    }
    return items;
}

// ---- the home page's upgrade panel -------------------------------------------------

void GameScene::OnLevelUpgrade(ShopDataWeapon* weapon, ShopDataMotorcycle* motor) {
    // Changes the living rider in place instead of building a new one. Either argument may be
    // null, and only the item passed is updated.
    MotorcycleHost* player = host.get();
    if (!player) return;
    if (motor) player->SetAttribute(motor->attribute);
    if (weapon)
        if (Driver* rider = player->driver()) rider->SetWeapon(weapon->template_, weapon->attribute);
    GameManager::PlayITOEffect("levelup", player->transform(), 2.0f);
    SampleSound2D::PlayEffect("1013");
}

void GameScene::OnRecommendMotor(ShopDataMotorcycle* motor) {
    // The raw pointer is exchanged for the shop's shared one, which the callback captures to keep
    // the item alive while the box is open.
    auto item = Shared(ShopManager::Instance().motorcycles, motor);
    if (!item) return;
    HideBottomUI(false);
    MotorChangeBox::Create(item, PopupLayer(), [self = engine::Ref<GameScene>(this), item] {
        // The box may close after the scene is gone; the Ref then tests false and nothing is
        // touched.
        if (!self) return;
        self->ShowBottomUI();
        if (!item->getted) return;
        // The selection must be stored before CreateHost, which reads the motorcycle from the
        // shop; in the other order the previous one would be built again.
        ShopManager::Instance().SetSelectedMotorcycle(item);
        if (self->gamePropertyPanel) self->gamePropertyPanel->SetDataMotor(item);
        if (self->host) engine::Object::DestroyImmediate(self->host->gameObject());
        self->host = self->CreateHost(engine::Vector3(0, 0, 0));
    });
}

// Same flow as for a motorcycle, except that the weapon is put on the existing rider, so nothing
// is destroyed or rebuilt.
void GameScene::OnRecommendWeapon(ShopDataWeapon* weapon) {
    auto item = Shared(ShopManager::Instance().weapons, weapon);
    if (!item) return;
    HideBottomUI(false);
    WeaponChangeBox::Create(item, PopupLayer(), [self = engine::Ref<GameScene>(this), item] {
        if (!self) return;
        self->ShowBottomUI();
        if (!item->getted) return;
        ShopManager::Instance().SetSelectedWeapon(item);
        if (self->gamePropertyPanel) self->gamePropertyPanel->SetDataWeapon(item);
        if (self->host)
            if (Driver* rider = self->host->driver()) rider->SetWeapon(item->template_, item->attribute);
    });
}
