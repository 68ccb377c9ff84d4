#pragma once
#include <functional>
#include <memory>

#include "data/state/ShopDataMotorcycle.h"
#include "data/state/ShopDataWeapon.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/PopupPanel.h"

class ActivityExchangeTemplate;

// The flag exchange shop: one weapon, one motorcycle, a coin pack and a gem
// pack for flags. An offer is enabled while the flags suffice; an owned item
// shows its mark instead. onWeaponChanged or onMotorChanged follows an item
// exchange, after which the item is owned and selected.
class MysticShopPanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<MysticShopPanel>& d) { d.Name("MysticShopPanel").Base<PopupPanel>(); }

    static constexpr const char* kLayout = "ActivityExchangePanel";

    static void Create(engine::Transform* parent, std::function<void()> closeCallback, std::function<void()> weaponChanged, std::function<void()> motorChanged);

    engine::Event<> onWeaponChanged;
    engine::Event<> onMotorChanged;

    void Awake() override;
    void OnDestroy() override;
    // Enables what `flagNumber` flags can pay for.
    void ReExchange(int32_t flagNumber);
    void OnClickBuyWeapon();
    void OnClickBuyMotor();
    void OnClickBuyCoin();
    void OnClickBuyGem();

private:
    engine::GameObject* Child(const char* name) const;
    void SetUpOffer(const char* area, const ShopData* item, const std::string& icon, int price,
                    void (MysticShopPanel::*handler)());
    void Bind(engine::GameObject* root, const char* name, void (MysticShopPanel::*handler)());
    void RefreshOffer(const char* area, const ShopData* item, int price, int32_t flags) const;
    static void RefreshButton(engine::GameObject* button, bool affordable);

    std::shared_ptr<const ActivityExchangeTemplate> exchange_;
    std::shared_ptr<ShopDataWeapon> weapon_;
    std::shared_ptr<ShopDataMotorcycle> motor_;
};
