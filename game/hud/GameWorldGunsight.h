#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

// The bullet-time gunsight over the treasure box.
class GameWorldGunsight : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<GameWorldGunsight>& d) {
        d.Name("GameWorldGunsight").Base<engine::MonoBehaviour>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneGunsight";

    static GameWorldGunsight* Create();

    engine::Ref<engine::Transform> target;

    void Show();
    void Hide();
    bool shown() const { return shown_; }

private:
    bool shown_ = false;
};
