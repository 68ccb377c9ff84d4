#pragma once
#include <memory>

#include "data/state/ShopDataWeapon.h"
#include "engine/scene/ComponentDecl.h"
#include "garage/GarageScene.h"

// The garage of the shop's weapons: one item at a time, browsed in shop
// order, bought, upgraded and ridden from its property page.
class WeaponScene : public GarageScene {
public:
    static void Declare(engine::ComponentDecl<WeaponScene>& d) { d.Name("WeaponScene").Base<engine::MonoBehaviour>(); }

    static constexpr const char* kLastEnterDaysKey = "weaponscene_lastenterdays";

    // The item to show first on the next opening; the opening clears it.
    static std::shared_ptr<ShopDataWeapon>& selected();
    // The day number of the last opening.
    static int lastEnterDays();
    static void SetLastEnterDays(int value);  // saves

    // The index the opening shows: the one of `selected`, else of the
    // selected item of the shop; -1 when it lies outside the shop's list.
    static int FirstIndex();

    Page page() const override { return Page::WeaponScene; }

    // The item shown, or none.
    ShopDataWeapon* shown() const;

protected:
    int ItemCount() const override;
    ShopData* ItemAt(int index) const override;
    int FirstItemIndex() const override { return FirstIndex(); }
    void SelectInShop(int index) override;
    void FinishOpening() override;
};
