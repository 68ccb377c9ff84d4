/*
 * Supplies the parts of a shop item that depend on its row types. The constructor passes the row's
 * values to Setup, which settles level and maxLevel, then picks the attribute rows for both;
 * Upgrade later comes back through OnLevelUpdate to move the current one.
 */
#pragma once
#include <memory>

#include "data/state/ShopData.h"

// A shop item bound to its configuration row type and per-level attribute
// row type (one attribute row per upgrade level).
template <typename Template, typename Attribute>
class ShopDataGenericity : public ShopData {
public:
    std::shared_ptr<const Attribute> attribute;     // row level - 1
    std::shared_ptr<const Attribute> maxAttribute;  // row maxLevel - 1
    std::shared_ptr<const Template> template_;

    void OnLevelUpdate() override { attribute = AttributeRow(level); }
    int upgradeCoinCost() const override { return attribute ? attribute->upgradeCoinCost : 0; }
    std::string name() const override { return template_ ? LevelName(template_->name) : key; }
    std::string nameMax() const override { return template_ ? MaxName(template_->name) : key; }

protected:
    // The row must not be null, as it is read at once.
    ShopDataGenericity(std::shared_ptr<const Template> row, int position, ItemType itemType) {
        Setup(Row{row->key, row->quality, row->iapDiscount, row->getIAPIndex, row->getGemPrice, row->getAdsTimes,
                  row->unlockLevel, row->activityGet, static_cast<int>(row->attributeList.size())},
              itemType, position);
        // Moved only after Setup has read the row, and before OnLevelUpdate, because AttributeRow
        // reads template_.
        template_ = std::move(row);
        OnLevelUpdate();
        maxAttribute = AttributeRow(maxLevel);
    }

private:
    // Levels count from 1, so level 3 is rows[2]. An empty list gives null, and upgradeCoinCost()
    // then answers 0.
    std::shared_ptr<const Attribute> AttributeRow(int atLevel) const {
        const auto& rows = template_->attributeList;
        if (atLevel < 1 || atLevel > static_cast<int>(rows.size())) return nullptr;
        return rows[static_cast<size_t>(atLevel - 1)];
    }
};
