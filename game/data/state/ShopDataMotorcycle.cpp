/*
 * Hands a motorcycle's row and position to the shared base constructor.
 */
#include "data/state/ShopDataMotorcycle.h"

ShopDataMotorcycle::ShopDataMotorcycle(std::shared_ptr<const MotorcycleTemplate> row, int position)
    : ShopDataGenericity(std::move(row), position, ItemType::motor) {}
