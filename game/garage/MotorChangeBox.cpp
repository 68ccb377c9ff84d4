/*
 * Opens the quick-buy box for a motorcycle and answers the base box's questions about its
 * attribute and icon from that item.
 */
#include "garage/MotorChangeBox.h"

#include "data/config/ConstantTemplate.h"
#include "data/config/MainTemplate.h"
#include "framework/LayoutOpener.h"

void MotorChangeBox::Create(std::shared_ptr<ShopDataMotorcycle> item, engine::Transform* parent,
                             std::function<void()> closeCallback) {
    LayoutOpener::OpenAsync<MotorChangeBox>(
        kLayout, parent,
        [item, closeCallback](MotorChangeBox* box) {
            // Must precede SetShopData, which calls the getters below, and these read motorcycle.
            box->motorcycle = item;
            box->SetShopData(item);
            if (closeCallback) box->onClose.Add(closeCallback);
        },
        closeCallback);
}

// Without a configuration the maximum is 0, which the base box turns into an empty bar.
float MotorChangeBox::attributeMaxValue() const {
    const auto config = GameManager::config();
    return config && config->constant ? config->constant->Motor_attribute_max : 0.0f;
}

float MotorChangeBox::attributeValue() const {
    return motorcycle && motorcycle->attribute ? static_cast<float>(motorcycle->attribute->refValue) : 0.0f;
}

std::string MotorChangeBox::displayIcon() const { return motorcycle && motorcycle->template_ ? motorcycle->template_->icon : ""; }
