/*
 * Creates the panel under a given parent and keeps the weapon, the motorcycle and their trial
 * flags. Each setter stores its data first and then calls RefreshButtons, which counts the
 * refreshes.
 */
#include "garage/GamePropertyPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

GamePropertyPanel* GamePropertyPanel::Create(engine::Transform* parent, UpgradeCallback onLevelUpgradeCallback,
                                             std::function<void(ShopDataWeapon*)> onRecommendWeaponCallback,
                                             std::function<void(ShopDataMotorcycle*)> onRecommendMotorCallback) {
    engine::GameObject* go = engine::GameObject::Create("GameAttributePanel", parent);
    auto* panel = go->AddComponent<GamePropertyPanel>();
    // The callbacks are stored after AddComponent, so code that runs while the component is being
    // added can't rely on them.
    panel->onLevelUpgrade_ = std::move(onLevelUpgradeCallback);
    panel->onRecommendWeapon_ = std::move(onRecommendWeaponCallback);
    panel->onRecommendMotor_ = std::move(onRecommendMotorCallback);
    return panel;
}

// Replaces both items and both trial flags together, with a single refresh for the whole change.
void GamePropertyPanel::SetDataWeapon(std::shared_ptr<ShopDataWeapon> weapon, bool weaponTrial,
                                      std::shared_ptr<ShopDataMotorcycle> motor, bool motorTrial) {
    shopDataWeapon = std::move(weapon);
    shopDataMotorcycle = std::move(motor);
    isWeaponTrial = weaponTrial;
    isMotorTrial = motorTrial;
    RefreshButtons();
}

// Changes only the weapon; the motorcycle and both trial flags keep their values.
void GamePropertyPanel::SetDataWeapon(std::shared_ptr<ShopDataWeapon> weapon) {
    shopDataWeapon = std::move(weapon);
    RefreshButtons();
}

// Counterpart for the motorcycle, which also leaves the trial flags as they were.
void GamePropertyPanel::SetDataMotor(std::shared_ptr<ShopDataMotorcycle> motor) {
    shopDataMotorcycle = std::move(motor);
    RefreshButtons();
}

void GamePropertyPanel::RefreshButtons() { ++refreshCount_; }
