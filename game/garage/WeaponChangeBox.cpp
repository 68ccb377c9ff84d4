/*
 * Opens the quick-buy box of one weapon and gives the base class that weapon's attribute value,
 * the attribute's upper limit and the icon.
 */
#include "garage/WeaponChangeBox.h"

#include "data/config/ConstantTemplate.h"
#include "data/config/MainTemplate.h"
#include "framework/LayoutOpener.h"

void WeaponChangeBox::Create(std::shared_ptr<ShopDataWeapon> item, engine::Transform* parent,
                             std::function<void()> closeCallback) {
    LayoutOpener::OpenAsync<WeaponChangeBox>(
        kLayout, parent,
        [item, closeCallback](WeaponChangeBox* box) {
            // Set before SetShopData, so the overrides below can already answer for this item
            // while that call runs.
            box->weapon = item;
            box->SetShopData(item);
            if (closeCallback) box->onClose.Add(closeCallback);
        },
        closeCallback);
}

float WeaponChangeBox::attributeMaxValue() const {
    const auto config = GameManager::config();
    // Without a config the limit is 0, which a caller dividing by it must expect.
    return config && config->constant ? config->constant->Weapon_attribute_max : 0.0f;
}

float WeaponChangeBox::attributeValue() const {
    return weapon && weapon->attribute ? static_cast<float>(weapon->attribute->refValue) : 0.0f;
}

std::string WeaponChangeBox::displayIcon() const { return weapon && weapon->template_ ? weapon->template_->icon : ""; }
