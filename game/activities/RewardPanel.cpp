/*
 * Carries a won amount from Create through Init to Get, which pays it through Pay. Where the
 * layout can't be opened, Create's fallback calls Pay directly with no source transform, so the
 * currency is added without a flight. The paid_ flag ties one box to one payment.
 */
#include "activities/RewardPanel.h"

#include <string>

#include "data/state/GameManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CustomButton.h"
#include "framework/LayoutOpener.h"
#include "framework/UGUIAtlas.h"

void RewardPanel::Create(RewardType type, int count) {
    LayoutOpener::OpenAsync<RewardPanel>(
        kLayout, nullptr, [type, count](RewardPanel* panel) { panel->Init(type, count); },
        [type, count] { Pay(type, count, nullptr); });
}

void RewardPanel::Pay(RewardType type, int count, engine::Transform* from) {
    if (type == RewardType::gem) {
        if (from) GameManager::FlyGemFrom(from);
        GameManager::AddGem(count, "redeem");
    } else {
        if (from) GameManager::FlyCoinFrom(from);
        GameManager::AddCoin(count, "redeem");
    }
}

void RewardPanel::Awake() {
    PopupPanel::Awake();
    FillTexts();
    if (auto* get = OrukUtils::FindComponent<CustomButton>(gameObject(), "get"))
        get->onClick.Add([self = engine::Ref<RewardPanel>(this)] {
            if (self) self->Get();
        });
    else
        engine::Debug::LogError("RewardPanel: the layout has no \"get\" button");
}

void RewardPanel::Init(RewardType rewardType, int rewardCount) {
    type = rewardType;
    count = rewardCount;
    // A missing text or icon only leaves the picture incomplete; the stored type and count are
    // what Get pays.
    if (auto* text = OrukUtils::FindComponent<engine::Text>(gameObject(), "count")) text->text = std::to_string(count);
    if (auto* icon = OrukUtils::FindComponent<engine::Image>(gameObject(), "icon")) {
        icon->sprite = UGUIAtlas::GetSprite(type == RewardType::gem ? "remind_dom" : "remind_coin");
        icon->SetNativeSize();
    }
}

void RewardPanel::Get() {
    // The box stays on screen for kLeaveDelay after paying, so a further call in that time must
    // not pay again.
    if (paid_) return;
    paid_ = true;
    engine::GameObject* icon = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "icon");
    // The flight starts at the icon, or at the panel itself when the layout has none.
    Pay(type, count, icon ? icon->transform() : transform());
    if (auto* get = OrukUtils::FindComponent<CustomButton>(gameObject(), "get")) get->SetEnabled(false);
    engine::Object::Destroy(gameObject(), kLeaveDelay);
}
