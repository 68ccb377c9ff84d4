#pragma once
#include <functional>

#include "engine/scene/Transform.h"
#include "framework/PopupPanel.h"

// The flag exchange shop. weaponChanged or motorChanged follows an exchange, after which the item is owned and selected.
class MysticShopPanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<MysticShopPanel>& d) { d.Name("MysticShopPanel").Base<PopupPanel>(); }

    static constexpr const char* kLayout = "ActivityExchangePanel";

    static void Create(engine::Transform* parent, std::function<void()> closeCallback, std::function<void()> weaponChanged, std::function<void()> motorChanged);

    std::function<void()> weaponChanged;
    std::function<void()> motorChanged;
};
