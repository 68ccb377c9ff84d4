#pragma once
#include <functional>
#include <memory>

#include "data/state/ShopDataWeapon.h"
#include "engine/scene/Transform.h"
#include "garage/ItemChangeBox.h"

// The quick-buy box of one weapon. Whether it was obtained is read afterwards
// from the item's getted flag.
class WeaponChangeBox : public ItemChangeBox {
public:
    static void Declare(engine::ComponentDecl<WeaponChangeBox>& d) { d.Name("WeaponChangeBox").Base<ItemChangeBox>(); }

    static void Create(std::shared_ptr<ShopDataWeapon> item, engine::Transform* parent, std::function<void()> closeCallback);

    std::shared_ptr<ShopDataWeapon> weapon;

protected:
    std::string attributeNameKey() const override { return "@7001"; }
    float attributeMaxValue() const override;
    float attributeValue() const override;
    std::string displayIcon() const override;
    std::string descriptionKey() const override { return "@2018"; }
    GameManager::eAdsTag adsTag() const override { return GameManager::eAdsTag::reward_change_weapon; }
};
