/*
 * Hands a weapon's row and position to the shared base constructor.
 */
#include "data/state/ShopDataWeapon.h"

ShopDataWeapon::ShopDataWeapon(std::shared_ptr<const WeaponTemplate> row, int position)
    : ShopDataGenericity(std::move(row), position, ItemType::weapon) {}
