#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Transform;
}

// The result of a won one-life challenge level: completes the challenge level and goes home.
class GameWorldOneLifeResultPanel : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<GameWorldOneLifeResultPanel>& d) { d.Name("GameWorldOneLifeResultPanel").Base<engine::MonoBehaviour>(); }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneChallengeResultPanel";

    static void Create(engine::Transform* parent);

    // Finishes the mode's progress and goes home (once).
    void OnClickConfirm();
    bool confirmed() const { return confirmed_; }

private:
    bool confirmed_ = false;
};
