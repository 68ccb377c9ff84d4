/*
 * Joins a configuration row with the player's stored state of one shop item and carries out its
 * changes. A derived constructor calls Setup once, which builds the id that the later store keys
 * depend on. Get, WatchAds and Upgrade write to the store and flush it before they raise their
 * events, so listeners find the new state already in place. Money products are looked up through
 * the platform bridge at each query, and give empty texts when there is no bridge.
 */
#include "data/state/ShopData.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"
#include "base/SDKControllerBase.h"
#include "data/config/QualityTemplate.h"
#include "data/config/ShopItemRules.h"
#include "data/state/GameManager.h"
#include "data/state/ThemeManager.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"

namespace {

// The pointer leads into the bridge's own list. An index of -1, meaning no money product, gives
// null like any other index out of range.
const TovuApplication::IapProduct* Product(int index) {
    TovuApplication* bridge = PlatformBridge::Existing();
    if (!bridge) return nullptr;
    const auto& products = bridge->IapProdcuts();
    if (index < 0 || index >= static_cast<int>(products.size())) return nullptr;
    return &products[static_cast<size_t>(index)];
}

// "###.###": no leading zero, at most three decimals, no trailing zeros.
std::string FormatPrice(double value) {
    // std::to_string writes six decimals: 12 becomes "12.000000", then "12.", then "12", and 0.5
    // ends as ".5". The decimal point keeps the zeros of 100 from being stripped.
    std::string text = std::to_string(std::round(value * 1000.0) / 1000.0);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (text.starts_with("0")) text.erase(0, 1);
    return text;
}

}  // namespace

std::string_view ShopData::ItemTypeName(ItemType type) { return type == ItemType::motor ? "motor" : "weapon"; }

ShopData::~ShopData() {
    // The listener added in Setup captures this, so it must be gone before the item is.
    if (TovuApplication* bridge = restoredBridge_.get()) bridge->onIapRestored.Remove(restoredToken_);
}

void ShopData::Setup(const Row& row, ItemType itemType, int position) {
    index = position;
    key = row.key;
    quality = row.quality;
    activityGet = row.activityGet;
    unlockLevel = row.unlockLevel;
    getGemPrice = row.getGemPrice;
    getAdsTimes = row.getAdsTimes;
    maxLevel = row.maxLevel;
    // The store keys below are built from the id, so it has to be set first.
    id = std::string(ItemTypeName(itemType)) + key;
    getIAPIndex = GameManager::needIap() ? row.getIAPIndex : -1;
    iapDiscount = ClampIapDiscount(row.iapDiscount);

    const int stored = SDKControllerBase::GetInt(id + "level", 1);
    // A stored level of 12 with 10 attribute rows becomes 10. The inner max keeps the range valid
    // when there are no rows: the level is then 1.
    level = std::clamp(stored, 1, std::max(1, maxLevel));

    TovuApplication* bridge = PlatformBridge::Existing();
    const bool pure = bridge && bridge->channel() == TovuApplication::Channel::android_pure;
    // Uses the adjusted getIAPIndex: where needIap() is false, an item sold only for money counts
    // as free. Ownership found this way is worked out at each start and not stored here.
    const bool free = getGemPrice == 0 && getAdsTimes == 0 && getIAPIndex < 0;
    getted = pure || free || SDKControllerBase::GetInt(id, 0) == 1;

    restoredBridge_ = bridge;
    if (bridge)
        restoredToken_ = bridge->onIapRestored.Add(
            [this](const std::string& product, const std::string& receipt) { OnIapRestored(product, receipt); });

    // Counters stored before they were keyed by item id were keyed by the row key.
    const std::string legacy = "WatchAdsTimes_" + key;
    // The old counter is only read; the first SetWatchAdsTimes writes the new key, which wins from
    // then on.
    mWatchAdsTimes = SDKControllerBase::HasKey(WatchAdsKey()) ? SDKControllerBase::GetInt(WatchAdsKey())
                                                             : SDKControllerBase::GetInt(legacy, 0);
}

bool ShopData::unlock() const { return ThemeManager::Instance().playTimes >= unlockLevel; }

std::string ShopData::iapId() const {
    const auto* product = Product(getIAPIndex);
    return product ? product->productId() : std::string();
}

std::string ShopData::iapPrice() const {
    const auto* product = Product(getIAPIndex);
    return product ? product->price() : std::string();
}

// The first number of the price text (a grouped one such as 1,100.00 counts
// as one) divided by the discount; only that number is replaced.
std::string ShopData::UndiscountedPrice(const std::string& price, float discount) {
    // The grouped form comes first, since the plain one would match only the 1 of 1,100.00.
    static const std::regex number(R"(\d{1,3}(?:,\d{3})+(?:\.\d+)?|\d+(?:\.\d+)?)");
    std::smatch match;
    if (discount <= 0.0f || !std::regex_search(price, match, number)) return price;
    std::string digits = match.str();
    std::erase(digits, ',');
    double value = 0.0;
    try {
        value = std::stod(digits);
    } catch (const std::exception&) {
        return price;
    }
    const auto at = static_cast<size_t>(match.position(0));
    // "$1,100.00" at a discount of 0.5 gives "$2200": the grouping is not put back. FormatPrice's
    // rounding also hides the float's error, so 4 / 0.8 shows as 5.
    return price.substr(0, at) + FormatPrice(value / discount) + price.substr(at + match.length(0));
}

std::string ShopData::originalIapPrice() const {
    if (getIAPIndex == -1) return {};
    return UndiscountedPrice(iapPrice(), iapDiscount);
}

// Does not test whether the item is already owned: each call raises onGetted and is tracked again.
void ShopData::Get(const std::string& method) {
    SDKControllerBase::SetInt(id, 1);
    engine::PlayerPrefs::Save();
    getted = true;
    onGetted.Invoke(this, method);
    GameManager::TrackGetEqu(ItemTypeName(type()), key, quality ? quality->level : 0, method);
}

void ShopData::OnIapRestored(const std::string& productIdentifier, const std::string& /*receipt*/) {
    // The empty test matters because iapId() is empty for an item without a product, and two empty
    // ids would match.
    if (productIdentifier.empty() || productIdentifier != iapId()) return;
    Get("iapRestored");
    engine::Debug::Log("iapRestored");
}

void ShopData::SetWatchAdsTimes(int value) {
    mWatchAdsTimes = value;
    SDKControllerBase::SetInt(WatchAdsKey(), value);
    engine::PlayerPrefs::Save();
}

// The count is stored before the event because ShopManager's listeners compare it with getAdsTimes
// and may call Get.
void ShopData::WatchAds() {
    SetWatchAdsTimes(watchAdsTimes() + 1);
    onWatchAds.Invoke();
}

void ShopData::Upgrade(const std::string& site) {
    // The second test covers an item without attribute rows, whose level 1 is above its maxLevel
    // of 0 and so never equals it.
    if (isMaxLevel() || level >= maxLevel) return;
    ++level;
    SDKControllerBase::SetInt(id + "level", level);
    engine::PlayerPrefs::Save();
    // Moves the attribute row to the new level before listeners of onUpgraded read it. No coins
    // are taken in this method.
    OnLevelUpdate();
    onUpgraded.Invoke(this);
    GameManager::Track("gt_equ_growup", {{"type", "upgrade"},
                                          {"equ_id", key},
                                          {"equ_position", std::string(ItemTypeName(type()))},
                                          {"equ_qua", std::to_string(quality ? quality->level : 0)},
                                          {"equ_lev", std::to_string(level)},
                                          {"site", site}});
}

std::string ShopData::ComposeName(const std::string& nameKey, const std::string& suffix) {
    return GameManager::GetText(nameKey) + "<size=32> (" + suffix + ")</size>";
}

std::string ShopData::LevelName(const std::string& nameKey) const {
    if (isMaxLevel()) return MaxName(nameKey);
    return ComposeName(nameKey, GameManager::GetText("@2014", {FormatArg(level)}));
}

std::string ShopData::MaxName(const std::string& nameKey) const {
    return ComposeName(nameKey, GameManager::GetText("@2013"));
}
