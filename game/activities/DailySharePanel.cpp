/*
 * Shows today's share reward, starts the share through the platform bridge and pays once the game
 * comes back. The pause handler sets hasExit, the focus handler reads it, and ShareSuccess pays
 * unless todayShared is already set.
 */
#include "activities/DailySharePanel.h"

#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"
#include "data/state/GameManager.h"
#include "engine/ui/Text.h"
#include "framework/CustomButton.h"
#include "framework/LayoutOpener.h"

void DailySharePanel::Create(engine::Transform* parent) {
    LayoutOpener::OpenAsync<DailySharePanel>(kLayout, parent, nullptr, nullptr);
}

void DailySharePanel::Awake() {
    PopupPanel::Awake();
    FillTexts();
    // Read before RefreshGemCount, which uses it to choose between the gem amount and the
    // already-shared text.
    todayShared = GameManager::todayShared();
    RefreshGemCount();
    engine::GameObject* go = gameObject();
    if (auto* close = OrukUtils::FindComponent<CustomButton>(go, "close"))
        close->onClick.Add([self = engine::Ref<DailySharePanel>(this)] {
            if (self) self->Close();
        });
    if (auto* share = OrukUtils::FindComponent<CustomButton>(go, "shareBtn"))
        share->onClick.Add([self = engine::Ref<DailySharePanel>(this)] {
            if (self) self->OnClickShare();
        });
    if (engine::GameObject* icon = OrukUtils::FindGameObjectByNameInAllChildren(go, "gemIcon"))
        gemIconTrans_ = icon->transform();
}

void DailySharePanel::RefreshGemCount() {
    auto* text = OrukUtils::FindComponent<engine::Text>(gameObject(), "gemCount");
    if (!text) return;
    text->text = todayShared ? std::string(kSharedText) : GameManager::KM(GameManager::getfreeGemRewardCount());
}

void DailySharePanel::OnClickShare() {
    if (TovuApplication* bridge = PlatformBridge::Instance()) bridge->Share(GameManager::GetText("@4002"), "");
}

void DailySharePanel::OnApplicationPause(bool paused) {
    // The flag is not cleared afterwards; todayShared stops later focus events from paying again.
    if (paused) hasExit = true;
}

void DailySharePanel::OnApplicationFocus(bool focused) {
    if (focused && hasExit) ShareSuccess();
}

void DailySharePanel::ShareSuccess() {
    if (todayShared) return;
    // Both the panel's flag and the stored one are set before the gems are added, so a further
    // call finds the day used up. A missing icon skips the flight but not the payment.
    todayShared = true;
    GameManager::SetTodayShared(true);
    if (gemIconTrans_) GameManager::FlyGemFrom(gemIconTrans_.get());
    GameManager::AddGem(GameManager::getfreeGemRewardCount(), "daily-share");
    RefreshGemCount();
}
