#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/state/ShopDataMotorcycle.h"
#include "data/state/ShopDataWeapon.h"

// Every shop item, in the order of the configuration's shop lists, and the
// player's selected motorcycle and weapon; answers which item to offer at
// a discount, which one is affordable, which one to try and to recommend.
class ShopManager {
public:
    static ShopManager& Instance();
    static void ResetForTests();

    std::vector<std::shared_ptr<ShopDataMotorcycle>> motorcycles;
    std::map<std::string, std::shared_ptr<ShopDataMotorcycle>> motorcycleDic;
    std::vector<std::shared_ptr<ShopDataWeapon>> weapons;
    std::map<std::string, std::shared_ptr<ShopDataWeapon>> weaponDic;

    ShopDataMotorcycle* selectedMotorcycle() const { return mSelectedMotorcycle.get(); }
    void SetSelectedMotorcycle(const std::shared_ptr<ShopDataMotorcycle>& item);  // stores, saves
    ShopDataWeapon* selectedWeapon() const { return mSelectedWeapon.get(); }
    void SetSelectedWeapon(const std::shared_ptr<ShopDataWeapon>& item);  // stores, saves

    ShopDataMotorcycle* discountMotorcycle() const;
    ShopDataWeapon* discountWeapon() const;
    ShopDataMotorcycle* purchasableMotorcycle() const;
    ShopDataWeapon* purchasableWeapon() const;
    ShopDataMotorcycle* trialMotor() const;
    ShopDataWeapon* trialWeapon() const;
    int trialWeaponIndex() const;
    void SetTrialWeaponIndex(int value);  // saves
    ShopDataMotorcycle* recommendMotor() const;
    ShopDataWeapon* recommendWeapon() const;

    ShopManager(const ShopManager&) = delete;
    ShopManager& operator=(const ShopManager&) = delete;

private:
    ShopManager();
    void OnMotorcycleAds();
    void OnWeaponAds();

    std::shared_ptr<ShopDataMotorcycle> mSelectedMotorcycle;
    std::shared_ptr<ShopDataWeapon> mSelectedWeapon;
};
