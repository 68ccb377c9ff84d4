#include "garage/MysticShopPanel.h"

#include "framework/LayoutOpener.h"

void MysticShopPanel::Create(engine::Transform* parent, std::function<void()> closeCallback,
                             std::function<void()> weaponChanged, std::function<void()> motorChanged) {
    LayoutOpener::OpenAsync<MysticShopPanel>(
        kLayout, parent,
        [closeCallback, weaponChanged, motorChanged](MysticShopPanel* panel) {
            panel->weaponChanged = weaponChanged;
            panel->motorChanged = motorChanged;
            if (closeCallback) panel->onClose.Add(closeCallback);
        },
        closeCallback);
}
