#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class Motorcycle;
namespace engine {
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace engine

// The player's HP bar on the top layer: the HP as a number and a fill of the
// starting HP, with a jolt whenever it changes. Fades in and out on
// unscaled time.
class GameWorldHPBar : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<GameWorldHPBar>& d) {
        d.Name("GameWorldHPBar").Base<engine::MonoBehaviour>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneBloodGroove";

    static GameWorldHPBar* Create(engine::Transform* parent);

    engine::Ref<Motorcycle> player;
    int lastHP = -1;

    void Awake() override;
    void Update() override;
    void Show();
    void Hide();
    bool shown() const { return shown_; }
    float fill() const;

private:
    void Fade(float alpha, bool on);
    engine::CanvasGroup* group_ = nullptr;
    engine::Ref<engine::Image> hpImage_;
    engine::Ref<engine::Text> hpText_;
    engine::Ref<engine::Transform> rootNode_;
    bool shown_ = false;
};
