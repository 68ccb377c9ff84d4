#pragma once
#include <functional>
#include <string>

#include "data/state/GameManager.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Ref.h"
#include "framework/PopupPanel.h"
#include "hud/PanelCountDown.h"

class CustomButton;
namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The continue offer after a death in a normal run. The very first continue
// of an installation is free; later ones cost a rewarded video. Refusing, or
// letting the ten-second countdown run out, shows the end interstitial and
// goes home. The panel reaches one outcome only: once it has, late or repeated
// video outcomes and button presses are ignored.
class GameWorldDeadPanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<GameWorldDeadPanel>& d) {
        d.Name("GameWorldDeadPanel").Base<PopupPanel>();
    }
    using Callback = std::function<void(const std::string& behavior)>;

    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneContinuePanel";
    static constexpr const char* kFirstContinueKey = "__firstContinue";

    static GameWorldDeadPanel* Create(engine::Transform* parent, int coinRewardCount, bool beSlain,
                                      Callback continueCallback, Callback trackCallback);
    void Init(int coinRewardCount, bool beSlain, Callback continueCallback, Callback trackCallback);

    // The next continue of a normal or star-war run is free (stored, saved at once).
    static bool firstContinue();
    static void SetFirstContinue(bool value);

    virtual GameManager::eAdsTag interAdTag() const { return GameManager::eAdsTag::inter_end; }
    virtual GameManager::eAdsTag continueAdTag() const { return GameManager::eAdsTag::reward_game_continue; }

    void OnClickPlay();
    void OnClickOver();
    void OnCountDownOver();
    // The outcome step: tracks, disables both buttons, goes home after the
    // interstitial when `resetGame`, then calls `callback`.
    void GetRewards(const std::string& behavior, bool resetGame, const Callback& callback);

    // The name the game scene calls a continue by.
    void OnClickContinue() { OnClickPlay(); }

    bool outcomeReached() const { return outcomeReached_; }
    const PanelCountDown& countDown() const { return countDown_; }
    CustomButton* continueButton();
    CustomButton* nothanksButton();

    void Awake() override;
    void OnDestroy() override;

    Callback onContinue;
    Callback onTrack;

protected:
    static engine::GameObject* Instantiate(engine::Transform* parent);

private:
    engine::GameObject* Child(const char* name);
    engine::Text* ChildText(const char* name);
    void Continued(const std::string& behavior);
    void OnVideoResult(bool watched);

    bool outcomeReached_ = false;
    PanelCountDown countDown_;
};
