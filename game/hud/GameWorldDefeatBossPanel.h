#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Transform;
}

// The result of a defeated challenge boss: unlocks the boss's next level and goes home (the boss list opens again there).
class GameWorldDefeatBossPanel : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<GameWorldDefeatBossPanel>& d) { d.Name("GameWorldDefeatBossPanel").Base<engine::MonoBehaviour>(); }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneDefeatBossPanel";

    static void Create(engine::Transform* parent);

    // Finishes the mode's progress and goes home (once).
    void OnClickConfirm();
    bool confirmed() const { return confirmed_; }

private:
    bool confirmed_ = false;
};
