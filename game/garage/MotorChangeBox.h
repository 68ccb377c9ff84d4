#pragma once
#include <functional>
#include <memory>

#include "data/state/ShopDataMotorcycle.h"
#include "engine/scene/Transform.h"
#include "framework/PopupPanel.h"

// The quick-buy box of one motorcycle. Whether it was obtained is read afterwards
// from the item's getted flag.
class MotorChangeBox : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<MotorChangeBox>& d) { d.Name("MotorChangeBox").Base<PopupPanel>(); }

    static constexpr const char* kLayout = "ItemChangePanel";

    static void Create(std::shared_ptr<ShopDataMotorcycle> item, engine::Transform* parent, std::function<void()> closeCallback);

    std::shared_ptr<ShopDataMotorcycle> shopData;
};
