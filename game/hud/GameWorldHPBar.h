#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class Motorcycle;
namespace engine {
class Transform;
}

// The player's HP bar on the top layer; follows `player`'s HP fraction.
class GameWorldHPBar : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<GameWorldHPBar>& d) {
        d.Name("GameWorldHPBar").Base<engine::MonoBehaviour>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneBloodGroove";

    static GameWorldHPBar* Create(engine::Transform* parent);

    engine::Ref<Motorcycle> player;

    void Show();
    void Hide();
    bool shown() const { return shown_; }

private:
    bool shown_ = false;
};
