#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Ref.h"
#include "framework/PopupPanel.h"
#include "hud/PanelCountDown.h"

class Boss;
class CustomButton;
namespace engine {
class Transform;
}

// The continue offer after a death in a challenge-boss run: three of the five
// rebirth buffs, each for a rewarded video, under a ten-second countdown.
// The chosen buff reaches the boss after the player is revived. Refusing, or
// letting the countdown run out, records the boss run as lost and goes home.
// The panel reaches one outcome only: later presses, video outcomes and
// countdown ends change nothing.
class GameWorldChallengeBossDeadPanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<GameWorldChallengeBossDeadPanel>& d) {
        d.Name("GameWorldChallengeBossDeadPanel").Base<PopupPanel>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneChallengeBossContinuePanel";
    static constexpr int kBuffCount = 5;
    static constexpr int kOfferedCount = 3;

    static GameWorldChallengeBossDeadPanel* Create(engine::Transform* parent, std::function<void()> continueCallback,
                                                   std::function<void(const std::string&)> trackCallback);

    // The two buffs left out of an offer, from two draws of `draw(n)` (a
    // position in [0, n)): first among all five, then among the other four.
    static std::array<int, 2> HiddenBuffs(const std::function<int(int)>& draw);

    void Awake() override;
    void OnDestroy() override;
    void OnClickContinue(int buff);
    // Continues with the first buff on offer (the automatic player's choice).
    void OnClickContinue();
    void OnClickNoThanks();
    void OnCountDownOver();

    bool offered(int buff) const;
    bool outcomeReached() const { return outcomeReached_; }
    bool refused() const { return refused_; }
    const PanelCountDown& countDown() const { return countDown_; }
    CustomButton* buffButton(int buff) const;

    std::function<void()> onContinue;
    std::function<void(const std::string&)> onTrack;

private:
    void WireButtons();
    void OfferThreeBuffs();
    void OnVideoResult(int buff, bool watched);
    void GiveUp();
    void DisableButtons();

    engine::Ref<engine::Transform> buttons;
    engine::Ref<engine::Transform> continues;
    // The buff buttons in buff order: attack up, HP up, more rockets, boss
    // attack down, boss HP down.
    std::array<engine::Ref<CustomButton>, kBuffCount> buffButtons_;
    engine::Ref<CustomButton> nothanks_;
    engine::Ref<Boss> boss;
    engine::Ref<engine::Transform> countDownDigits_;
    PanelCountDown countDown_;
    bool outcomeReached_ = false;
    bool refused_ = false;
};
