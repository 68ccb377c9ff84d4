#pragma once
#include <functional>
#include <memory>

#include "data/state/ShopDataWeapon.h"
#include "engine/scene/Transform.h"
#include "framework/PopupPanel.h"

// The quick-buy box of one weapon. Whether it was obtained is read afterwards
// from the item's getted flag.
class WeaponChangeBox : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<WeaponChangeBox>& d) { d.Name("WeaponChangeBox").Base<PopupPanel>(); }

    static constexpr const char* kLayout = "ItemChangePanel";

    static void Create(std::shared_ptr<ShopDataWeapon> item, engine::Transform* parent, std::function<void()> closeCallback);

    std::shared_ptr<ShopDataWeapon> shopData;
};
