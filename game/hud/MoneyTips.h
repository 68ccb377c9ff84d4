#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class CanvasGroup;
class Transform;
}  // namespace engine

// A short coin or gem tip ("+" and the amount) that slides out next to a
// world object when coins or gems are won during the run, then fades and
// goes. At most one is alive: a request while one is up is dropped.
class MoneyTips : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<MoneyTips>& d) {
        d.Name("MoneyTips").Base<engine::MonoBehaviour>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/CurrencyTips";
    static constexpr const char* kGemSprite = "game_diamond";
    static constexpr const char* kSound = "1009";
    static constexpr float kSlideTo = 180.0f;  // anchored x of the sliding part
    static constexpr float kDepth = 5.0f;

    // Loads the tip and shows it over `target`, unless one is alive.
    static void Show(int count, engine::Transform* target, bool isGem);
    // The tip that is alive (null when none).
    static MoneyTips* lastMoneyTips();
    // The amount of the last tip asked for.
    static int lastCount();

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Camera> canvasCamera;
    engine::Ref<engine::Camera> mainCamera;

    void Init(int count, engine::Transform* target, engine::Camera* canvasCamera);
    void Update() override;
    void OnDestroy() override;

private:
    engine::CanvasGroup* Group();
};
