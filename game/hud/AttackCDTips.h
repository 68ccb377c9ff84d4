#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"

class Motorcycle;
namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

// The gun's cooldown tip over the player's motorcycle: after a gun attack
// run it refills a bullet gauge and an arc and counts the shots back up
// while the cooldown runs, then fades out. It hides while its motorcycle
// has no HP left. Runs on game time.
class AttackCDTips : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<AttackCDTips>& d) {
        d.Name("AttackCDTips").Base<engine::MonoBehaviour>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/AttackCooldownTips";
    static constexpr float kArcShare = 0.76f;  // the arc's fill at the end
    static constexpr float kAbove = 2.3f;      // world units over the motorcycle
    static constexpr float kDepth = 5.0f;
    static constexpr float kFade = 0.15f;

    // Instantiates the layout under the root canvas, behind its other widgets.
    static AttackCDTips* Create();

    engine::Ref<Motorcycle> target;
    engine::Ref<engine::Image> bulletValue;
    engine::Ref<engine::Image> circleValue;
    engine::Ref<engine::Text> countText;

    void Awake() override;
    void LateUpdate() override;
    void Show(float cd, int count, Motorcycle* target);

    // The shots shown at refill `v` (0..1) of `count`.
    static int CountAt(int count, float v);
    // The count's colour at `v`: white turning into the arc's colour.
    static engine::Color CountColorAt(const engine::Color& arc, float v);
    // Writes the gauges for refill `v` of `count` shots.
    void Step(int count, float v);

    float cd() const { return cd_; }
    int count() const { return count_; }

private:
    engine::CanvasGroup* Group();
    float cd_ = 0;
    int count_ = 0;
    engine::tween::TweenRef refill_;
};
