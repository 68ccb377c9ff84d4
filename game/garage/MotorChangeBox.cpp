#include "garage/MotorChangeBox.h"

#include "framework/LayoutOpener.h"

void MotorChangeBox::Create(std::shared_ptr<ShopDataMotorcycle> item, engine::Transform* parent,
                        std::function<void()> closeCallback) {
    LayoutOpener::OpenAsync<MotorChangeBox>(
        kLayout, parent,
        [item, closeCallback](MotorChangeBox* box) {
            box->shopData = item;
            if (closeCallback) box->onClose.Add(closeCallback);
        },
        closeCallback);
}
