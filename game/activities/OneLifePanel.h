#pragma once
#include <functional>
#include <memory>
#include <string>

#include "data/state/ChallengeManager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "framework/PopupPanel.h"

class ActivityChallengeTemplate;
class ShopDataMotorcycle;
class ShopTag;

// The one-life challenge entry: the eight levels' gems and the super
// motorcycle, the flags a start costs, and exactly one of start, continue
// or claim by the challenge's state. Its runs start from the panel;
// onMotorChanged is raised once the super motorcycle is owned and selected.
class OneLifePanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<OneLifePanel>& d) { d.Name("OneLifePanel").Base<PopupPanel>(); }

    static constexpr const char* kLayout = "ChallengePanel";
    static constexpr int kLevelCells = 8;

    static void Create(engine::Transform* parent, std::function<void()> closeCallback, std::function<void()> motorChanged);

    engine::Event<> onMotorChanged;

    void Awake() override;
    void OnDestroy() override;

    void RefreshUI(ChallengeManager::State state);
    void RefreshItem(int i, ChallengeManager::State state);
    void RefreshSuperItem(ChallengeManager::State state);
    void RefreshBtnState(ChallengeManager::State state);

    void OnClickPlay();
    void OnClickContinuePlay();
    void OnClickGetRewards();
    void OnRefreshState();

private:
    engine::GameObject* Child(const char* name);
    engine::GameObject* Cell(int i);
    int RewardGems(int row) const;
    void SetClaimButtonsEnabled(bool enabled);
    void GrantSuperMotor();

    std::shared_ptr<const ActivityChallengeTemplate> mActivityChallenge;
    std::shared_ptr<ShopDataMotorcycle> mSDMotor;
    engine::Ref<ShopTag> mShopTag;
    engine::tween::TweenHandle refreshCall_;
    engine::tween::TweenHandle closeCall_;
};
