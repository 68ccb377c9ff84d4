#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

class QualityTemplate;
class TovuApplication;

// A motorcycle or weapon the player can own: its configuration row joined
// with the player's state of it (owned, level, ads watched towards it) and
// the ways to get it (gems, rewarded ads, a money product, activities).
class ShopData {
public:
    enum class ItemType : int { weapon = 0, motor = 1 };
    static std::string_view ItemTypeName(ItemType type);

    virtual ~ShopData();
    ShopData(const ShopData&) = delete;
    ShopData& operator=(const ShopData&) = delete;

    engine::Event<ShopData*, const std::string&> onGetted;  // (item, method)
    engine::Event<ShopData*> onUpgraded;
    engine::Event<> onWatchAds;

    int index = 0;
    std::string id;   // type name + key: the owned flag's key
    std::string key;  // the configuration row's key
    std::shared_ptr<const QualityTemplate> quality;
    bool activityGet = false;
    int unlockLevel = 0;
    int getGemPrice = 0;
    int getIAPIndex = -1;
    float iapDiscount = 1.0f;
    int getAdsTimes = 0;
    int mWatchAdsTimes = 0;
    bool getted = false;
    int level = 1;
    int maxLevel = 0;

    virtual ItemType type() const = 0;
    virtual int upgradeCoinCost() const = 0;
    virtual void OnLevelUpdate() = 0;
    virtual std::string name() const = 0;
    virtual std::string nameMax() const = 0;

    // The play count has reached the unlock level.
    bool unlock() const;
    std::string iapId() const;
    std::string iapPrice() const;
    // The price before the discount, shown struck through; the plain price
    // when it has no number.
    std::string originalIapPrice() const;
    static std::string UndiscountedPrice(const std::string& price, float discount);

    void Get(const std::string& method);
    void OnIapRestored(const std::string& productIdentifier, const std::string& receipt);
    int watchAdsTimes() const { return mWatchAdsTimes; }
    void SetWatchAdsTimes(int value);  // saves
    void WatchAds();
    bool isMaxLevel() const { return level == maxLevel; }
    void Upgrade(const std::string& site);

    // The ad counter's key, by item id so that a motorcycle and a weapon
    // with the same row key keep their own counts.
    std::string WatchAdsKey() const { return "WatchAdsTimes_" + id; }

protected:
    ShopData() = default;
    // Steps shared by both kinds, from the row's values.
    struct Row {
        std::string key;
        std::shared_ptr<const QualityTemplate> quality;
        float iapDiscount;
        int getIAPIndex;
        int getGemPrice;
        int getAdsTimes;
        int unlockLevel;
        bool activityGet;
        int maxLevel;
    };
    void Setup(const Row& row, ItemType itemType, int position);
    // "{0}<size=32> ({1})</size>" of the row's name text and a suffix.
    static std::string ComposeName(const std::string& nameKey, const std::string& suffix);
    std::string LevelName(const std::string& nameKey) const;
    std::string MaxName(const std::string& nameKey) const;

private:
    engine::Ref<TovuApplication> restoredBridge_;
    engine::EventToken restoredToken_;
};
