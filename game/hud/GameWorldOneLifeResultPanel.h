#pragma once
#include "engine/scene/ComponentDecl.h"
#include "framework/PopupPanel.h"

namespace engine {
class Transform;
}

// The result of a won one-life challenge level: which level was cleared and
// how many remain, and one button that completes the level and leads to the
// next one (after the challenge interstitial) or, after the challenge's last
// level, home. The button answers to its first press only, as every press
// advances the challenge.
class GameWorldOneLifeResultPanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<GameWorldOneLifeResultPanel>& d) {
        d.Name("GameWorldOneLifeResultPanel").Base<PopupPanel>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneChallengeResultPanel";

    static void Create(engine::Transform* parent);

    void Awake() override;
    void OnClickConfirm();
    void OnClickNext();
    bool confirmed() const { return pressed_; }
    bool lastLevel() const { return lastLevel_; }

private:
    bool Press();
    bool pressed_ = false;
    bool lastLevel_ = false;
};
