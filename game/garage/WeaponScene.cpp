/*
 * Feeds the shop's weapons to the garage base class through index-based overrides. A weapon placed
 * in selected() before an opening takes precedence over the shop's own selection in FirstIndex;
 * FinishOpening then clears it and records the day, so the request serves one opening.
 */
#include "garage/WeaponScene.h"

#include "base/SDKControllerBase.h"
#include "data/state/GameManager.h"
#include "data/state/ShopManager.h"
#include "engine/store/PlayerPrefs.h"

std::shared_ptr<ShopDataWeapon>& WeaponScene::selected() {
    static std::shared_ptr<ShopDataWeapon> item;
    return item;
}

int WeaponScene::lastEnterDays() { return SDKControllerBase::GetInt(kLastEnterDaysKey, 0); }

void WeaponScene::SetLastEnterDays(int value) {
    SDKControllerBase::SetInt(kLastEnterDaysKey, value);
    engine::PlayerPrefs::Save();
}

int WeaponScene::FirstIndex() {
    const ShopManager& shop = ShopManager::Instance();
    const ShopDataWeapon* first = selected() ? selected().get() : shop.selectedWeapon();
    return IndexIn(first, static_cast<int>(shop.weapons.size()));
}

// The downcast holds as long as the base shows items from ItemAt, which hands out weapons only.
ShopDataWeapon* WeaponScene::shown() const { return static_cast<ShopDataWeapon*>(shownItem()); }

int WeaponScene::ItemCount() const { return static_cast<int>(ShopManager::Instance().weapons.size()); }

// The index is not checked: the -1 FirstIndex can return must be caught before it gets here.
ShopData* WeaponScene::ItemAt(int index) const { return ShopManager::Instance().weapons[static_cast<size_t>(index)].get(); }

void WeaponScene::SelectInShop(int index) {
    auto& shop = ShopManager::Instance();
    shop.SetSelectedWeapon(shop.weapons[static_cast<size_t>(index)]);
}

void WeaponScene::FinishOpening() {
    selected().reset();
    SetLastEnterDays(GameManager::nowDay());
}
