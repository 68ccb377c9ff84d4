/*
 * Turns a shop item into a small feature label. SetShopDataUnlock stores the item and asks
 * FeatureNameKey for a text key; that one answer decides both whether the tag is active and what
 * its "des" text says. An item without a nameable feature hides the tag instead of leaving an
 * empty label.
 */
#include "garage/ShopTag.h"

#include <string>

#include "data/config/MotorcycleTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/ShopDataMotorcycle.h"
#include "data/state/ShopDataWeapon.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/OrukUtils.h"

namespace {
// The key of a feature's name: the texts "Plunder", "Critical", "Life Steal"...
const char* FeatureNameKey(const ShopData* item) {
    // A null item is accepted: dynamic_cast of a null pointer gives null, so both branches are
    // skipped and the last return hides the tag.
    if (const auto* weapon = dynamic_cast<const ShopDataWeapon*>(item)) {
        if (!weapon->template_) return nullptr;
        switch (weapon->template_->features) {
            case WeaponFeatures::rob: return "@1013";
            case WeaponFeatures::critical: return "@1014";
            case WeaponFeatures::absorbHP: return "@1015";
            case WeaponFeatures::revenge: return "@1016";
            default: return nullptr;
        }
    }
    if (const auto* motor = dynamic_cast<const ShopDataMotorcycle*>(item)) {
        if (!motor->template_) return nullptr;
        switch (motor->template_->capacity) {
            case MotorCapacity::acc: return "@1017";
            case MotorCapacity::fever: return "@1018";
            case MotorCapacity::lucky: return "@1019";
            case MotorCapacity::rebound: return "@1020";
            default: return nullptr;
        }
    }
    return nullptr;
}

// Strips plain spaces only, not tabs or line breaks. The empty checks let a text of nothing but
// spaces end as an empty string.
std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}
}  // namespace

ShopTag* ShopTag::Create(engine::Transform* parent) {
    engine::GameObject* go = OrukUtils::Instantiate(kLayout, parent);
    if (!go) {
        engine::Debug::LogError("ShopTag: the feature tag layout is missing");
        return nullptr;
    }
    return go->AddComponent<ShopTag>();
}

void ShopTag::SetShopDataUnlock(const ShopData* value, bool simpleDes) {
    (void)simpleDes;  // the tag shows the feature's name only
    // The tag does not own the item, so the item must outlive any use of shopData().
    shopData_ = value;
    const char* key = FeatureNameKey(value);
    gameObject()->SetActive(key != nullptr);
    if (!key) return;
    if (auto* label = OrukUtils::FindComponent<engine::Text>(gameObject(), "des"))
        label->text = Trimmed(GameManager::GetText(key));
}
