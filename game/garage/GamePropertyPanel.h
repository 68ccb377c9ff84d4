#pragma once
#include <functional>
#include <memory>

#include "data/state/ShopDataMotorcycle.h"
#include "data/state/ShopDataWeapon.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Transform;
}

// The home page's upgrade panel: one button for the selected weapon and
// one for the selected motorcycle, each upgrading it for coins or, at its
// maximum level, recommending a better item. Until its view is built it
// only keeps the two items it shows and their trial flags.
class GamePropertyPanel : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<GamePropertyPanel>& d) {
        d.Name("GamePropertyPanel").Base<engine::MonoBehaviour>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/GameAttributePanel";

    using UpgradeCallback = std::function<void(ShopDataWeapon*, ShopDataMotorcycle*)>;
    static GamePropertyPanel* Create(engine::Transform* parent, UpgradeCallback onLevelUpgradeCallback,
                                     std::function<void(ShopDataWeapon*)> onRecommendWeaponCallback,
                                     std::function<void(ShopDataMotorcycle*)> onRecommendMotorCallback);

    std::shared_ptr<ShopDataWeapon> shopDataWeapon;
    std::shared_ptr<ShopDataMotorcycle> shopDataMotorcycle;
    bool isWeaponTrial = false;
    bool isMotorTrial = false;

    void SetDataWeapon(std::shared_ptr<ShopDataWeapon> weapon, bool weaponTrial,
                       std::shared_ptr<ShopDataMotorcycle> motor, bool motorTrial);
    void SetDataWeapon(std::shared_ptr<ShopDataWeapon> weapon);
    void SetDataMotor(std::shared_ptr<ShopDataMotorcycle> motor);
    void RefreshButtons();
    int refreshCount() const { return refreshCount_; }

private:
    UpgradeCallback onLevelUpgrade_;
    std::function<void(ShopDataWeapon*)> onRecommendWeapon_;
    std::function<void(ShopDataMotorcycle*)> onRecommendMotor_;
    int refreshCount_ = 0;
};
