/*
 * Runs the offer panel through its three states and reports the player's choice through
 * onCallback. SetState decides which button group is visible, and the close, trial and get clicks
 * go straight to Completed. The video path passes OnAdsOutcome first, which reports only a watched
 * video.
 */
#include "garage/TrialPanel.h"

#include "data/state/GameManager.h"
#include "engine/scene/GameObject.h"

void TrialPanel::SetShopData(std::shared_ptr<ShopData> item) { shopData_ = std::move(item); }

int TrialPanel::adsTag() const {
    // Without an item the weapon tag is used.
    const bool motor = shopData_ && shopData_->type() == ShopData::ItemType::motor;
    return static_cast<int>(motor ? GameManager::eAdsTag::reward_trial_motor : GameManager::eAdsTag::reward_trial_weapon);
}

void TrialPanel::ShowChild(const char* name, bool shown) const {
    if (engine::GameObject* child = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), name))
        child->SetActive(shown);
}

void TrialPanel::SetState(State value) {
    state_ = value;
    // All three groups are hidden first, so a change from trialAds to get cannot leave both
    // showing.
    ShowChild("get", false);
    ShowChild("trialAds", false);
    ShowChild("trial", false);
    switch (value) {
        case State::trial:
            ShowChild("trial", true);
            if (auto* button = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "trial"))
                GameManager::ShowFingerHint(button->transform());
            GameManager::SetGuideFirstTrial(false);
            // With close hidden as well, the free trial is the one choice left among these
            // buttons.
            ShowChild("close", false);
            break;
        case State::trialAds: ShowChild("trialAds", true); break;
        case State::get:
            ShowChild("get", true);
            // The hint appears once: the flag is cleared below, so later invitations skip it.
            if (GameManager::guideFirstTrialGet()) {
                if (auto* button = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "get"))
                    GameManager::ShowFingerHint(button->transform());
                GameManager::SetGuideFirstTrialGet(false);
            }
            break;
    }
}

void TrialPanel::OnClickTrialAds() {
    // The rewarded video of this build is not wired to the panel yet: an
    // unwatched video leaves the offer open.
    engine::Debug::Log("TrialPanel: rewarded video for " +
                       std::string(GameManager::AdsTagName(static_cast<GameManager::eAdsTag>(adsTag()))) +
                       " is not available");
    OnAdsOutcome(false);
}

void TrialPanel::OnAdsOutcome(bool watched) {
    if (watched) Completed(false);
}

void TrialPanel::Completed(bool isClose) {
    // In the get state the panel outlives the report; in the other two its destruction is
    // requested before the listeners run.
    if (state_ != State::get) engine::Object::Destroy(gameObject());
    onCallback.Invoke(isClose);
}
