/*
 * Builds the shop's motorcycles and weapons from the chosen configuration, remembers which of each
 * is selected, and picks items to offer. Each item's onWatchAds event leads back here, where items
 * with enough ads watched are handed over through Get. The pickers return plain pointers to items
 * that the lists own, or null when nothing fits. The configuration must be chosen before the first
 * Instance() call, because the lists are filled only in the constructor.
 */
#include "data/state/ShopManager.h"

#include "base/SDKControllerBase.h"
#include "data/config/MainTemplate.h"
#include "data/state/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/PlayerPrefs.h"

namespace {

std::unique_ptr<ShopManager>& Slot() {
    static std::unique_ptr<ShopManager> instance;
    return instance;
}

template <typename Item, typename Rows>
void Build(const Rows& rows, std::vector<std::shared_ptr<Item>>& list, std::map<std::string, std::shared_ptr<Item>>& dic,
           const char* what) {
    for (const auto& row : rows) {
        if (!row) continue;
        // The position is the list's size before adding, so index matches the item's place in the
        // list. A duplicate uses up no position: its item is released and the next row gets the
        // same number.
        auto item = std::make_shared<Item>(row, static_cast<int>(list.size()));
        if (dic.contains(row->key)) {
            engine::Debug::LogError(std::string("ShopManager: the ") + what + " \"" + row->key +
                                    "\" is listed twice; the first entry is kept");
            continue;
        }
        list.push_back(item);
        dic[row->key] = item;
    }
}

// The stored selection when it names an owned item.
template <typename Item>
std::shared_ptr<Item> StoredSelection(const std::map<std::string, std::shared_ptr<Item>>& dic, const char* key) {
    const auto it = dic.find(SDKControllerBase::GetString(key));
    // An unknown key or an item no longer owned gives null, and the constructor then selects the
    // first item.
    if (it != dic.end() && it->second->getted) return it->second;
    return nullptr;
}

template <typename Item, typename Pred>
Item* First(const std::vector<std::shared_ptr<Item>>& list, size_t from, Pred pred) {
    for (size_t i = from; i < list.size(); ++i)
        if (pred(*list[i])) return list[i].get();
    return nullptr;
}

// Items meant for activities are left out of the trial and recommendation picks that use this
// test.
bool Offerable(const ShopData& item) { return !item.getted && item.unlock() && !item.activityGet; }

// With the selection at position 2 the search starts at 3. A selection that is null or not in the
// list gives 0, so the whole list is searched.
template <typename Item>
size_t After(const std::vector<std::shared_ptr<Item>>& list, const Item* selected) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == selected) return i + 1;
    return 0;
}

// Draws evenly among the offerable items behind the selection; with the last item selected there
// are none, and the result is null.
template <typename Item>
Item* RandomAfter(const std::vector<std::shared_ptr<Item>>& list, const Item* selected) {
    std::vector<Item*> candidates;
    for (size_t i = After(list, selected); i < list.size(); ++i)
        if (Offerable(*list[i])) candidates.push_back(list[i].get());
    if (candidates.empty()) return nullptr;
    // The drawn number is used as an index, so Range has to leave out its upper bound.
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

bool Discounted(const ShopData& item) {
    return !item.getted && item.unlock() && item.iapDiscount < 1.0f && item.getIAPIndex > 0;
}

// Items without a gem price are left out, as a price of 0 would otherwise always be affordable.
// Having exactly the price is enough.
bool Purchasable(const ShopData& item, int gems) {
    return !item.getted && item.unlock() && item.getGemPrice > 0 && item.getGemPrice <= gems;
}

}  // namespace

ShopManager& ShopManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new ShopManager());
    return *slot;
}

void ShopManager::ResetForTests() { Slot().reset(); }

ShopManager::ShopManager() {
    const auto config = GameManager::config();
    if (!config) engine::Debug::LogError("ShopManager: the configuration row is not chosen; the shop is empty");
    if (config) Build(config->Shop_MotorcycleList, motorcycles, motorcycleDic, "motorcycle");
    // The event carries no item, so the handler goes through the whole list.
    for (const auto& item : motorcycles) item->onWatchAds.Add([this] { OnMotorcycleAds(); });
    mSelectedMotorcycle = StoredSelection(motorcycleDic, "selected_motorcycle_key");
    // The first item is selected and stored even if it is not owned; on the next start
    // StoredSelection refuses it in that case and this line picks it again.
    if (!mSelectedMotorcycle && !motorcycles.empty()) SetSelectedMotorcycle(motorcycles.front());

    if (config) Build(config->Shop_WeaponList, weapons, weaponDic, "weapon");
    for (const auto& item : weapons) item->onWatchAds.Add([this] { OnWeaponAds(); });
    mSelectedWeapon = StoredSelection(weaponDic, "selected_weapon_key");
    if (!mSelectedWeapon && !weapons.empty()) SetSelectedWeapon(weapons.front());
}

void ShopManager::SetSelectedMotorcycle(const std::shared_ptr<ShopDataMotorcycle>& item) {
    if (!item) return;
    mSelectedMotorcycle = item;
    SDKControllerBase::SetString("selected_motorcycle_key", item->key);
    engine::PlayerPrefs::Save();
}

void ShopManager::SetSelectedWeapon(const std::shared_ptr<ShopDataWeapon>& item) {
    if (!item) return;
    mSelectedWeapon = item;
    SDKControllerBase::SetString("selected_weapon_key", item->key);
    engine::PlayerPrefs::Save();
}

ShopDataMotorcycle* ShopManager::discountMotorcycle() const { return First(motorcycles, 0, Discounted); }
ShopDataWeapon* ShopManager::discountWeapon() const { return First(weapons, 0, Discounted); }

ShopDataMotorcycle* ShopManager::purchasableMotorcycle() const {
    const int gems = GameManager::gem();
    return First(motorcycles, 0, [gems](const ShopData& item) { return Purchasable(item, gems); });
}

ShopDataWeapon* ShopManager::purchasableWeapon() const {
    const int gems = GameManager::gem();
    return First(weapons, 0, [gems](const ShopData& item) { return Purchasable(item, gems); });
}

ShopDataMotorcycle* ShopManager::trialMotor() const { return RandomAfter(motorcycles, mSelectedMotorcycle.get()); }

// The configured trial list comes first, at the stored index. An index outside the list, a weapon
// already owned or one still locked leads to the random pick without a log entry; a row that is
// empty or not in the shop is logged first.
ShopDataWeapon* ShopManager::trialWeapon() const {
    const auto config = GameManager::config();
    const int scripted = trialWeaponIndex();
    if (config && scripted >= 0 && scripted < static_cast<int>(config->TrialWeaponList.size())) {
        const auto& row = config->TrialWeaponList[static_cast<size_t>(scripted)];
        const auto it = row ? weaponDic.find(row->key) : weaponDic.end();
        if (it == weaponDic.end()) {
            engine::Debug::LogError("ShopManager: trial weapon " + std::to_string(scripted) +
                                    " is not a shop weapon; a random trial is offered");
        } else if (!it->second->getted && it->second->unlock()) {
            return it->second.get();
        }
    }
    return RandomAfter(weapons, mSelectedWeapon.get());
}

int ShopManager::trialWeaponIndex() const { return SDKControllerBase::GetInt("__trialWeaponIndex__", 0); }

void ShopManager::SetTrialWeaponIndex(int value) {
    SDKControllerBase::SetInt("__trialWeaponIndex__", value);
    engine::PlayerPrefs::Save();
}

// Searches from the start of the list, whereas recommendWeapon looks only behind the selected
// weapon.
ShopDataMotorcycle* ShopManager::recommendMotor() const { return First(motorcycles, 0, Offerable); }

ShopDataWeapon* ShopManager::recommendWeapon() const {
    return First(weapons, After(weapons, mSelectedWeapon.get()), Offerable);
}

// The test for getAdsTimes above 0 is needed because an item not offered for ads has 0 watched of
// 0 required and would be given away. The getted test keeps Get from running again for items
// already owned.
void ShopManager::OnMotorcycleAds() {
    for (const auto& item : motorcycles)
        if (!item->getted && item->getAdsTimes > 0 && item->watchAdsTimes() >= item->getAdsTimes) {
            item->Get("ad");
            engine::Debug::Log("ad2");
        }
}

// Same rule as OnMotorcycleAds, on the weapons. Comparing with >= also accepts a count already
// past the requirement, for example after the configured number was lowered.
void ShopManager::OnWeaponAds() {
    for (const auto& item : weapons)
        if (!item->getted && item->getAdsTimes > 0 && item->watchAdsTimes() >= item->getAdsTimes) {
            item->Get("ad");
            engine::Debug::Log("ad1");
        }
}
