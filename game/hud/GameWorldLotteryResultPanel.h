#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Transform;
}

// The result of a won star-war level: counts the lottery and goes home.
class GameWorldLotteryResultPanel : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<GameWorldLotteryResultPanel>& d) { d.Name("GameWorldLotteryResultPanel").Base<engine::MonoBehaviour>(); }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneLotteryResultPanel";

    static void Create(engine::Transform* parent);

    // Finishes the mode's progress and goes home (once).
    void OnClickConfirm();
    bool confirmed() const { return confirmed_; }

private:
    bool confirmed_ = false;
};
