#pragma once
#include "hud/GameWorldOneLifeDeadPanel.h"

// The continue offer after a death in a challenge-boss run.
class GameWorldChallengeBossDeadPanel : public GameWorldOneLifeDeadPanel {
public:
    static void Declare(engine::ComponentDecl<GameWorldChallengeBossDeadPanel>& d) {
        d.Name("GameWorldChallengeBossDeadPanel").Base<GameWorldOneLifeDeadPanel>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneChallengeBossContinuePanel";

    static GameWorldChallengeBossDeadPanel* Create(engine::Transform* parent, std::function<void()> continueCallback,
                                                   std::function<void(const std::string&)> trackCallback) {
        return CreatePanel<GameWorldChallengeBossDeadPanel>(kLayout, "GameSceneChallengeBossContinuePanel", parent,
                                                            std::move(continueCallback), std::move(trackCallback));
    }
};
