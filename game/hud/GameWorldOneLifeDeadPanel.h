#pragma once
#include <functional>
#include <string>

#include "engine/scene/ComponentDecl.h"
#include "framework/PopupPanel.h"

class CustomButton;
namespace engine {
class Transform;
}

// The continue offer after a death in a one-life challenge run. While lives
// remain, a rewarded video spends one and revives the player; "no thanks"
// ends the challenge. With no life left only the way home is offered. The
// level strip marks the level where the player fell. The panel reaches one
// outcome only: later presses and video outcomes change nothing.
class GameWorldOneLifeDeadPanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<GameWorldOneLifeDeadPanel>& d) {
        d.Name("GameWorldOneLifeDeadPanel").Base<PopupPanel>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneChallengeContinuePanel";
    static constexpr const char* kLevelsInfoLayout = "UI/Prefabs/ChallengeLevelsInfo";

    static GameWorldOneLifeDeadPanel* Create(engine::Transform* parent, std::function<void()> continueCallback,
                                             std::function<void(const std::string&)> trackCallback);

    void Awake() override;
    void OnPressContinue();
    void OnPressNothanks();
    void OnPressEnd();

    // The names the game scene and the automatic player use.
    void OnClickContinue() { OnPressContinue(); }
    void OnClickNoThanks() { OnPressNothanks(); }

    bool outcomeReached() const { return outcomeReached_; }
    bool refused() const { return refused_; }

    std::function<void()> onContinue;
    std::function<void(const std::string&)> onTrack;

private:
    void LoadLevelsInfo();
    void OfferByLives(int lives);
    void OnVideoResult(bool watched);
    void DisableButtons();
    CustomButton* Button(const char* name) const;

    bool outcomeReached_ = false;
    bool refused_ = false;
};
