/*
 * Runs a shop where activity flags are exchanged for a weapon, a motorcycle, coins or gems. Awake
 * reads the exchange row from the configuration, looks up the two items in the shop, fills in the
 * offers and subscribes to flag changes. ReExchange then updates owned marks and buttons for each
 * new flag count. The click handlers give the reward, spend the flags and record the exchange; the
 * two item handlers also select the item and notify listeners.
 */
#include "garage/MysticShopPanel.h"

#include "base/SDKControllerBase.h"
#include "base/TrackData.h"
#include "data/config/ActivityExchangeTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/ShopManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CustomButton.h"
#include "framework/LayoutOpener.h"
#include "framework/UGUIAtlas.h"
#include "garage/ShopTag.h"

namespace {

const engine::Color kAffordable(1.0f, 229.0f / 255.0f, 69.0f / 255.0f, 1.0f);
const engine::Color kTooDear(0.0f, 0.0f, 0.0f, 1.0f);

void SetText(engine::GameObject* root, const char* name, const std::string& text) {
    if (auto* t = OrukUtils::FindComponent<engine::Text>(root, name)) t->text = text;
}

// Records two events for one exchange: the one for the reward's own kind and the total shared by
// all four.
void TrackExchange(TrackData::TrackType own) {
    SDKControllerBase::Track(own);
    SDKControllerBase::Track(TrackData::TrackType::mysteryShopExchangeCount);
}

}  // namespace

void MysticShopPanel::Create(engine::Transform* parent, std::function<void()> closeCallback,
                             std::function<void()> weaponChanged, std::function<void()> motorChanged) {
    LayoutOpener::OpenAsync<MysticShopPanel>(
        kLayout, parent,
        [closeCallback, weaponChanged, motorChanged](MysticShopPanel* panel) {
            // Each callback is optional, and empty ones are not added to the events.
            if (weaponChanged) panel->onWeaponChanged.Add(weaponChanged);
            if (motorChanged) panel->onMotorChanged.Add(motorChanged);
            if (closeCallback) panel->onClose.Add(closeCallback);
        },
        closeCallback);
}

engine::GameObject* MysticShopPanel::Child(const char* name) const {
    return OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), name);
}

// A null root is treated like a missing button: it is logged and nothing is bound. The Ref keeps a
// late click from reaching a destroyed panel.
void MysticShopPanel::Bind(engine::GameObject* root, const char* name, void (MysticShopPanel::*handler)()) {
    auto* button = root ? OrukUtils::FindComponent<CustomButton>(root, name) : nullptr;
    if (!button) {
        engine::Debug::LogError(std::string("MysticShopPanel: the layout has no button \"") + name + "\"");
        return;
    }
    button->onClick.Add([self = engine::Ref<MysticShopPanel>(this), handler] {
        if (self) (self.get()->*handler)();
    });
}

void MysticShopPanel::Awake() {
    PopupPanel::Awake();
    FillTexts(true);  // the owned marks too
    const auto config = GameManager::config();
    // Stays null without a configuration. The offers are then not set up, and ReExchange and the
    // buy handlers return early.
    exchange_ = config ? config->activityExchange : nullptr;
    ShopManager& shop = ShopManager::Instance();
    if (!exchange_) {
        engine::Debug::LogError("MysticShopPanel: the main configuration names no exchange row");
    } else {
        if (exchange_->weapon) {
            // The row names its weapon by template, while the purchase needs the shop's own entry,
            // found by key. If there is none, weapon_ stays empty and the offer is hidden.
            const auto found = shop.weaponDic.find(exchange_->weapon->key);
            if (found != shop.weaponDic.end()) weapon_ = found->second;
        }
        if (exchange_->motor) {
            const auto found = shop.motorcycleDic.find(exchange_->motor->key);
            if (found != shop.motorcycleDic.end()) motor_ = found->second;
        }
        SetUpOffer("weaponNode1", weapon_.get(), exchange_->weapon ? exchange_->weapon->icon : "",
                   exchange_->weaponPrice, &MysticShopPanel::OnClickBuyWeapon);
        SetUpOffer("weaponNode2", motor_.get(), exchange_->motor ? exchange_->motor->icon : "", exchange_->motorPrice,
                   &MysticShopPanel::OnClickBuyMotor);
        engine::GameObject* go = gameObject();
        SetText(go, "coinCount", "x" + GameManager::KM(exchange_->coinReward));
        SetText(go, "gemCount", "x" + GameManager::KM(exchange_->gemReward));
        SetText(go, "coinFlagPrice", "x" + GameManager::KM(exchange_->coinPrice));
        SetText(go, "gemFlagPrice", "x" + GameManager::KM(exchange_->gemPrice));
        Bind(go, "gemExchange", &MysticShopPanel::OnClickBuyGem);
        Bind(go, "coinExchange", &MysticShopPanel::OnClickBuyCoin);
    }
    // Bound outside the branch above, so the panel can be closed even without an exchange row.
    Bind(gameObject(), "close", &MysticShopPanel::Close);
    // The event reports only later changes, so the first state is drawn by hand. It comes after
    // the offers are set up because it works on weapon_ and motor_.
    ReExchange(GameManager::flag());
    GameManager::onFlagChanged().Add(this, &MysticShopPanel::ReExchange);
}

void MysticShopPanel::OnDestroy() {
    // Matches the Add in Awake; without it a flag change would call into a destroyed panel.
    GameManager::onFlagChanged().Remove(this, &MysticShopPanel::ReExchange);
    PopupPanel::OnDestroy();
}

// Both item areas use the same child names, so every lookup starts from the area's node and not
// from the panel.
void MysticShopPanel::SetUpOffer(const char* area, const ShopData* item, const std::string& icon, int price,
                                 void (MysticShopPanel::*handler)()) {
    engine::GameObject* node = Child(area);
    if (!node) return;
    // An offer whose item the shop does not sell stays out of sight.
    node->SetActive(item != nullptr);
    if (!item) return;
    if (auto* image = OrukUtils::FindComponent<engine::Image>(node, "weaponIcon")) image->sprite = UGUIAtlas::GetSprite(icon);
    SetText(node, "weaponFlagPrice", "\xC3\x97" + GameManager::KM(price));
    Bind(node, "weaponExchange", handler);
    if (engine::GameObject* tagNode = OrukUtils::FindGameObjectByNameInAllChildren(node, "ShopTagNode"))
        if (ShopTag* tag = ShopTag::Create(tagNode->transform())) tag->SetShopDataUnlock(item, true);
}

// Sets the button's enabled state and its tint together, so an offer beyond the player's flags
// both looks and acts disabled.
void MysticShopPanel::RefreshButton(engine::GameObject* button, bool affordable) {
    if (!button) return;
    if (auto* b = button->GetComponent<CustomButton>()) b->SetEnabled(affordable);
    if (auto* image = button->GetComponent<engine::Image>()) image->color = affordable ? kAffordable : kTooDear;
}

void MysticShopPanel::RefreshOffer(const char* area, const ShopData* item, int price, int32_t flags) const {
    engine::GameObject* node = Child(area);
    if (!node || !item) return;
    engine::GameObject* button = OrukUtils::FindGameObjectByNameInAllChildren(node, "weaponExchange");
    // The button's parent holds the whole buy part, which is hidden as one once the item is owned.
    engine::GameObject* buy = button && button->transform()->parent() ? button->transform()->parent()->gameObject() : nullptr;
    if (engine::GameObject* mark = OrukUtils::FindGameObjectByNameInAllChildren(node, "weaponGetted"))
        mark->SetActive(item->getted);
    if (buy) buy->SetActive(!item->getted);
    // Having exactly the price is enough: 100 flags enable an offer for 100. An owned item's
    // button is hidden, so it needs no update.
    if (!item->getted) RefreshButton(button, flags >= price);
}

// Takes the flag count as an argument, so the same method serves the first draw and the change
// event.
void MysticShopPanel::ReExchange(int32_t flagNumber) {
    if (!exchange_) return;
    RefreshOffer("weaponNode1", weapon_.get(), exchange_->weaponPrice, flagNumber);
    RefreshOffer("weaponNode2", motor_.get(), exchange_->motorPrice, flagNumber);
    RefreshButton(Child("coinExchange"), flagNumber >= exchange_->coinPrice);
    RefreshButton(Child("gemExchange"), flagNumber >= exchange_->gemPrice);
}

void MysticShopPanel::OnClickBuyWeapon() {
    if (!weapon_ || !exchange_) return;
    // The item is granted before the flags are spent, because RefreshOffer reads its getted flag
    // and a refresh caused by the spending should find the new state.
    weapon_->Get("activity");
    TrackExchange(TrackData::TrackType::mysteryShopCriticalExchangeTimes);
    ShopManager::Instance().SetSelectedWeapon(weapon_);
    GameManager::ReduceFlag(exchange_->weaponPrice, "activity-weapon");
    // Raised last, when the new weapon is already selected and paid for, so listeners can read the
    // final state.
    onWeaponChanged.Invoke();
}

void MysticShopPanel::OnClickBuyMotor() {
    if (!motor_ || !exchange_) return;
    // Same order as for the weapon: grant, select, spend, then notify.
    motor_->Get("activity");
    TrackExchange(TrackData::TrackType::mysteryShopFrenzyExchangeTimes);
    ShopManager::Instance().SetSelectedMotorcycle(motor_);
    GameManager::ReduceFlag(exchange_->motorPrice, "activity-motorcycle");
    onMotorChanged.Invoke();
}

// Coins have no owned state, so this exchange can be repeated while the flags last.
void MysticShopPanel::OnClickBuyCoin() {
    if (!exchange_) return;
    GameManager::ReduceFlag(exchange_->coinPrice, "activity-coin");
    GameManager::AddCoin(exchange_->coinReward, "activity-coin");
    // Only the animation depends on the icon; the coins are already added if the layout lacks it.
    if (engine::GameObject* icon = Child("coinIcon")) GameManager::FlyCoinFrom(icon->transform());
    TrackExchange(TrackData::TrackType::mysteryShopGoldCoinExchangeTimes);
}

// Works like the coin exchange, with the gem price and reward of the same row.
void MysticShopPanel::OnClickBuyGem() {
    if (!exchange_) return;
    GameManager::ReduceFlag(exchange_->gemPrice, "activity-gem");
    GameManager::AddGem(exchange_->gemReward, "activity-gem");
    if (engine::GameObject* icon = Child("gemIcon")) GameManager::FlyGemFrom(icon->transform());
    TrackExchange(TrackData::TrackType::mysteryShopDiamondExchangeTimes);
}
