#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

// The crosshair kept over the treasure box while the player aims the rocket
// in hang time. Without a target it stays where it was.
class GameWorldGunsight : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<GameWorldGunsight>& d) {
        d.Name("GameWorldGunsight").Base<engine::MonoBehaviour>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneGunsight";

    static GameWorldGunsight* Create();

    // The box aimed at (its "gunsight" point when it has one).
    engine::Ref<engine::Transform> target;

    void Awake() override;
    void Update() override;
    void Show();
    void Hide();
    bool shown() const { return shown_; }

private:
    engine::CanvasGroup* group_ = nullptr;
    bool shown_ = false;
};
