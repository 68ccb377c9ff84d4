/*
 * Specialises the quick-buy box for motorcycles by supplying text keys, attribute values, icon and
 * ad tag to the base class, which does the display and the buying.
 */
#pragma once
#include <functional>
#include <memory>

#include "data/state/ShopDataMotorcycle.h"
#include "engine/scene/Transform.h"
#include "garage/ItemChangeBox.h"

// The quick-buy box of one motorcycle. Whether it was obtained is read afterwards
// from the item's getted flag.
class MotorChangeBox : public ItemChangeBox {
public:
    static void Declare(engine::ComponentDecl<MotorChangeBox>& d) { d.Name("MotorChangeBox").Base<ItemChangeBox>(); }

    static void Create(std::shared_ptr<ShopDataMotorcycle> item, engine::Transform* parent, std::function<void()> closeCallback);

    // The same item that the base keeps as plain ShopData, held here with its full type so the
    // getters can reach motorcycle data.
    std::shared_ptr<ShopDataMotorcycle> motorcycle;

protected:
    std::string attributeNameKey() const override { return "@8001"; }
    float attributeMaxValue() const override;
    float attributeValue() const override;
    std::string displayIcon() const override;
    std::string descriptionKey() const override { return "@2019"; }
    GameManager::eAdsTag adsTag() const override { return GameManager::eAdsTag::reward_change_motor; }
};
