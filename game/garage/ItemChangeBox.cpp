/*
 * Fills a quick-buy popup from one shop item and runs its three ways to buy. Awake wires the
 * buttons once; SetShopData then stores the item, writes its texts and pictures and shows only the
 * ways that the item offers. The derived box supplies the attribute, icon and ad tag through
 * virtual methods. The press handlers act on the stored item and close the box once it is
 * obtained.
 */
#include "garage/ItemChangeBox.h"

#include <cstdio>

#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"
#include "data/config/QualityTemplate.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CustomButton.h"
#include "framework/TextFormat.h"
#include "framework/UGUIAtlas.h"
#include "garage/ShopTag.h"

engine::GameObject* ItemChangeBox::Child(const char* name) const {
    return OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), name);
}

// A layout without the named text is left as it is, so derived layouts may omit parts.
void ItemChangeBox::SetText(const char* name, const std::string& text) const {
    if (auto* t = OrukUtils::FindComponent<engine::Text>(gameObject(), name)) t->text = text;
}

// The lookup has to find inactive children too, because SetShopData hides the buy buttons and then
// shows some of them again.
void ItemChangeBox::Show(const char* name, bool shown) const {
    if (engine::GameObject* go = Child(name)) go->SetActive(shown);
}

// A missing button is logged and skipped, and the rest of the box keeps working. The click handler
// holds a Ref and does nothing once the box is gone.
void ItemChangeBox::Bind(const char* name, void (ItemChangeBox::*handler)()) {
    auto* button = OrukUtils::FindComponent<CustomButton>(gameObject(), name);
    if (!button) {
        engine::Debug::LogError(std::string("ItemChangeBox: the layout has no button \"") + name + "\"");
        return;
    }
    button->onClick.Add([self = engine::Ref<ItemChangeBox>(this), handler] {
        if (self) (self.get()->*handler)();
    });
}

void ItemChangeBox::Awake() {
    PopupPanel::Awake();
    FillTexts();
    if (auto* close = OrukUtils::FindComponent<CustomButton>(gameObject(), "close"))
        close->onClick.Add([self = engine::Ref<ItemChangeBox>(this)] {
            if (self) self->Close();
        });
    Bind("IapBuy", &ItemChangeBox::OnPressIapBuy);
    Bind("GemBuy", &ItemChangeBox::OnPressGemBuy);
    Bind("AdsBuy", &ItemChangeBox::OnPressAdsBuy);
    // Layouts without a tagBox leave shopTag_ empty, which SetShopData checks for.
    if (engine::GameObject* tagBox = Child("tagBox")) shopTag_ = ShopTag::Create(tagBox->transform());
}

// iapDiscount is the fraction of the price still paid: 0.75 gives (1 - 0.75) * 100 = 25, shown as
// "-25%".
int ItemChangeBox::DiscountPercent(float iapDiscount) { return static_cast<int>((1.0f - iapDiscount) * 100.0f); }

// Calls the virtual getters, so a derived box must have its own item set before this runs. A null
// item is stored, but the display stays unchanged.
void ItemChangeBox::SetShopData(std::shared_ptr<ShopData> item) {
    shopData_ = std::move(item);
    ShopData* data = shopData_.get();
    if (!data) return;
    if (shopTag_) shopTag_->SetShopDataUnlock(data, false);
    const float value = attributeValue();
    const float maxValue = attributeMaxValue();
    SetText("attrName", GameManager::GetText(attributeNameKey()));
    // A value of 30 with a maximum of 120 fills a quarter of the bar. A maximum of zero, as when
    // the configuration is absent, gives an empty bar instead of a division by zero.
    if (auto* fill = OrukUtils::FindComponent<engine::Image>(gameObject(), "attrFill"))
        fill->SetFillAmount(maxValue > 0.0f ? value / maxValue : 0.0f);
    SetText("attrValue", TextFormat::ToString(value, "0.#"));
    SetText("description", GameManager::GetText(descriptionKey()));
    SetText("title", data->name());
    if (auto* frameImage = OrukUtils::FindComponent<engine::Image>(gameObject(), "displayFrame"))
        if (data->quality) {
            const auto rgb = data->quality->Color();
            // The quality colour has channels from 0 to 255, while the image takes 0 to 1.
            frameImage->color = engine::Color(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f);
        }
    if (auto* icon = OrukUtils::FindComponent<engine::Image>(gameObject(), "displayIcon")) {
        icon->sprite = UGUIAtlas::GetSprite(displayIcon());
        // Has to follow the sprite change, since the native size comes from the sprite.
        icon->SetNativeSize();
    }
    // Everything is hidden first, so buttons shown for an earlier item don't remain when the box
    // is filled again.
    Show("IapBuy", false);
    Show("GemBuy", false);
    Show("AdsBuy", false);
    if (auto* ads = OrukUtils::FindComponent<CustomButton>(gameObject(), "AdsBuy"))
        ads->SetAdsTag(static_cast<int>(data->type() == ShopData::ItemType::motor
                                            ? GameManager::eAdsTag::reward_change_motor
                                            : GameManager::eAdsTag::reward_change_weapon));
    // An index of -1 means no in-app purchase. When there is one, the gem price is not offered,
    // even if it is set.
    if (data->getIAPIndex != -1) {
        Show("IapBuy", true);
        const bool discounted = data->iapDiscount < 1.0f;
        // The discount group and the plain price exclude each other, so just one price is visible.
        Show("discount", discounted);
        Show("iapPrice", !discounted);
        if (discounted) {
            SetText("originalPrice", data->originalIapPrice());
            SetText("discountPrice", data->iapPrice());
            SetText("discountDesc", TextFormat::Format("-{0}%", {DiscountPercent(data->iapDiscount)}));
        } else {
            SetText("iapPrice", data->iapPrice());
        }
    } else if (data->getGemPrice > 0) {
        Show("GemBuy", true);
        SetText("gemCount", GameManager::KM(data->getGemPrice));
    }
    // Independent of the choice above: ads can appear beside either purchase or alone.
    if (data->getAdsTimes > 0) {
        Show("AdsBuy", true);
        RefreshAdsTimes();
    }
}

void ItemChangeBox::RefreshAdsTimes() const {
    if (shopData_)
        SetText("adsTimes", TextFormat::Format("{0}/{1}", {shopData_->watchAdsTimes(), shopData_->getAdsTimes}));
}

// The result arrives in a callback, so the box and its item are checked again there. A failed
// purchase returns early and keeps the box open.
void ItemChangeBox::OnPressIapBuy() {
    TovuApplication* bridge = PlatformBridge::Instance();
    if (!shopData_ || !bridge) return;
    bridge->IapBuy(shopData_->iapId(),
                   [self = engine::Ref<ItemChangeBox>(this)](bool success, const std::string&, const std::string&) {
                       if (!success || !self || !self->shopData_) return;
                       self->shopData_->Get("iap");
                       self->Close();
                   });
}

void ItemChangeBox::OnPressGemBuy() {
    if (!shopData_) return;
    // Having exactly the price is enough: 50 gems buy an item for 50.
    if (GameManager::gem() < shopData_->getGemPrice) {
        // Nothing is bought; the gem shop is the place to get more.
        engine::Debug::Log("ItemChangeBox: too few gems for " + shopData_->key);
        return;
    }
    shopData_->Get("gem");
    // The reason passed along contains the item type's name, so motorcycle and weapon purchases
    // can be told apart.
    GameManager::ReduceGem(shopData_->getGemPrice,
                           "shortcut_buy_" + std::string(ShopData::ItemTypeName(shopData_->type())));
    Close();
}

// One watched ad may not be enough. The counter is redrawn after each, and the box closes only
// when the item's getted flag is set; an unfinished ad changes nothing.
void ItemChangeBox::OnPressAdsBuy() {
    GameManager::PlayRewardsVideoAds(adsTag(), [self = engine::Ref<ItemChangeBox>(this)](bool watched) {
        if (!watched || !self || !self->shopData_) return;
        self->shopData_->WatchAds();
        self->RefreshAdsTimes();
        if (self->shopData_->getted) self->Close();
    });
}
