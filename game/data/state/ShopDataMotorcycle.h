/*
 * Binds the shared shop item to the motorcycle row types. The kind passed by the constructor and
 * the one type() returns must agree, since the first forms the stored id.
 */
#pragma once
#include "data/config/MotorcycleAttributeTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/state/ShopDataGenericity.h"

// A motorcycle (or other vehicle) of the shop.
class ShopDataMotorcycle : public ShopDataGenericity<MotorcycleTemplate, MotorcycleAttributeTemplate> {
public:
    ShopDataMotorcycle(std::shared_ptr<const MotorcycleTemplate> row, int position);
    ItemType type() const override { return ItemType::motor; }
};
