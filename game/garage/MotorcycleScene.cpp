#include "garage/MotorcycleScene.h"

#include "base/SDKControllerBase.h"
#include "data/state/GameManager.h"
#include "data/state/ShopManager.h"
#include "engine/store/PlayerPrefs.h"

std::shared_ptr<ShopDataMotorcycle>& MotorcycleScene::selected() {
    static std::shared_ptr<ShopDataMotorcycle> item;
    return item;
}

int MotorcycleScene::lastEnterDays() { return SDKControllerBase::GetInt(kLastEnterDaysKey, 0); }

void MotorcycleScene::SetLastEnterDays(int value) {
    SDKControllerBase::SetInt(kLastEnterDaysKey, value);
    engine::PlayerPrefs::Save();
}

int MotorcycleScene::FirstIndex() {
    const ShopManager& shop = ShopManager::Instance();
    const ShopDataMotorcycle* first = selected() ? selected().get() : shop.selectedMotorcycle();
    return IndexIn(first, static_cast<int>(shop.motorcycles.size()));
}

ShopDataMotorcycle* MotorcycleScene::shown() const { return static_cast<ShopDataMotorcycle*>(shownItem()); }

int MotorcycleScene::ItemCount() const { return static_cast<int>(ShopManager::Instance().motorcycles.size()); }

ShopData* MotorcycleScene::ItemAt(int index) const { return ShopManager::Instance().motorcycles[static_cast<size_t>(index)].get(); }

void MotorcycleScene::SelectInShop(int index) {
    auto& shop = ShopManager::Instance();
    shop.SetSelectedMotorcycle(shop.motorcycles[static_cast<size_t>(index)]);
}

void MotorcycleScene::FinishOpening() {
    selected().reset();
    SetLastEnterDays(GameManager::nowDay());
}
