#include "garage/WeaponChangeBox.h"

#include "framework/LayoutOpener.h"

void WeaponChangeBox::Create(std::shared_ptr<ShopDataWeapon> item, engine::Transform* parent,
                        std::function<void()> closeCallback) {
    LayoutOpener::OpenAsync<WeaponChangeBox>(
        kLayout, parent,
        [item, closeCallback](WeaponChangeBox* box) {
            box->shopData = item;
            if (closeCallback) box->onClose.Add(closeCallback);
        },
        closeCallback);
}
