#pragma once
#include <memory>
#include <string>

#include "data/state/GameManager.h"
#include "data/state/ShopData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/PopupPanel.h"

class ShopTag;

// The quick-buy box of one motorcycle or weapon: its picture, power and
// feature, and up to three ways to get it at once (an in-app purchase, else
// gems; and a count of rewarded ads). Every way that gets the item closes
// the box; a failed one leaves it as it was.
class ItemChangeBox : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<ItemChangeBox>& d) { d.Name("ItemChangeBox").Base<PopupPanel>(); }

    static constexpr const char* kLayout = "ItemChangePanel";

    void Awake() override;

    ShopData* shopData() const { return shopData_.get(); }
    // Fills the box for the item.
    void SetShopData(std::shared_ptr<ShopData> item);

    void OnPressIapBuy();
    void OnPressGemBuy();
    void OnPressAdsBuy();

    // The "-{0}%" of a discounted price: the part taken off, truncated.
    static int DiscountPercent(float iapDiscount);

protected:
    virtual std::string attributeNameKey() const = 0;
    virtual float attributeMaxValue() const = 0;
    virtual float attributeValue() const = 0;
    virtual std::string displayIcon() const = 0;
    virtual std::string descriptionKey() const = 0;
    virtual GameManager::eAdsTag adsTag() const = 0;

private:
    engine::GameObject* Child(const char* name) const;
    void SetText(const char* name, const std::string& text) const;
    void Show(const char* name, bool shown) const;
    void Bind(const char* name, void (ItemChangeBox::*handler)());
    void RefreshAdsTimes() const;

    std::shared_ptr<ShopData> shopData_;
    engine::Ref<ShopTag> shopTag_;
};
