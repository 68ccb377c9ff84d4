/*
 * Binds the shared shop item to the weapon row types; the constructor passes the kind because
 * type() cannot be called during base construction.
 */
#pragma once
#include "data/config/WeaponAttributeTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "data/state/ShopDataGenericity.h"

// A weapon of the shop.
class ShopDataWeapon : public ShopDataGenericity<WeaponTemplate, WeaponAttributeTemplate> {
public:
    ShopDataWeapon(std::shared_ptr<const WeaponTemplate> row, int position);
    ItemType type() const override { return ItemType::weapon; }
};
