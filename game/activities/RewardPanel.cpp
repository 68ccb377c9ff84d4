#include "activities/RewardPanel.h"

#include "data/state/GameManager.h"
#include "framework/LayoutOpener.h"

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

void RewardPanel::Init(RewardType rewardType, int rewardCount) {
    type = rewardType;
    count = rewardCount;
}

void RewardPanel::Get() {
    if (paid_) return;
    paid_ = true;
    engine::GameObject* icon = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "icon");
    Pay(type, count, icon ? icon->transform() : transform());
    Close();
}
