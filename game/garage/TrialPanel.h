#pragma once
#include <memory>

#include "data/state/ShopData.h"
#include "engine/scene/Event.h"
#include "engine/core/Log.h"
#include "framework/PopupPanel.h"

// The trial offer of one item the player does not own, for the next run at
// its maximum level: free, for a rewarded video, or, after that run, an
// invitation to get it in its garage. It only reports the choice.
class TrialPanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<TrialPanel>& d) { d.Name("TrialPanel").Base<PopupPanel>(); }

    enum class State { trial = 0, trialAds = 1, get = 2 };
    static constexpr const char* kLayout = "UI/Prefabs/TrialPanel";

    // Raised with isClose: true from the close button, false from a trial
    // or the get button.
    engine::Event<bool> onCallback;

    const std::shared_ptr<ShopData>& shopData() const { return shopData_; }
    void SetShopData(std::shared_ptr<ShopData> item);
    State state() const { return state_; }
    void SetState(State value);
    // The ad tag of the rewarded trial (by the item's kind).
    int adsTag() const;

    void OnClickClose() { Completed(true); }
    void OnClickTrial() { Completed(false); }
    void OnClickGet() { Completed(false); }
    void OnClickTrialAds();
    // The rewarded video's outcome: a watched video takes the trial.
    void OnAdsOutcome(bool watched);
    // Destroys the panel unless it invites to get the item, then reports.
    void Completed(bool isClose);

protected:
    template <class T>
    static T* CreatePanel(engine::Transform* parent);

private:
    void ShowChild(const char* name, bool shown) const;

    std::shared_ptr<ShopData> shopData_;
    State state_ = State::trial;
};

template <class T>
T* TrialPanel::CreatePanel(engine::Transform* parent) {
    engine::GameObject* go = OrukUtils::Instantiate(kLayout, parent);
    if (!go) {
        engine::Debug::LogError(std::string("TrialPanel: layout ") + kLayout + " is missing; the offer has no view");
        go = engine::GameObject::Create("TrialPanel", parent);
    }
    return go->AddComponent<T>();
}
