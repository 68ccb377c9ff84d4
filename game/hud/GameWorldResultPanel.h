#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ComponentDecl.h"
#include "framework/PopupPanel.h"
#include "hud/MultipleSlider.h"

class CustomButton;
class MotorcycleHost;
namespace engine {
class Text;
class Transform;
}  // namespace engine

// The result of a won normal level: the rank, the defeated riders and
// vehicles with their coins, the grade bonus, and the swinging multiplier
// that a rewarded video pays. Pays the coins and one flag once, reports the
// run, and after the end interstitial hands control back to the game scene
// through onResultCompleted. The panel does not close itself.
class GameWorldResultPanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<GameWorldResultPanel>& d) {
        d.Name("GameWorldResultPanel").Base<PopupPanel>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneResultPanel";
    using Callback = std::function<void(GameWorldResultPanel*)>;

    static void Create(engine::Transform* parent, float gameTime, int continueTimes, int gemCount, int rank,
                       int defeatPlayerCount, int defeatVehicleCount, float coinMul, MotorcycleHost* mHost,
                       Callback callback);

    void Init(float gameTime, int continueTimes, int gemCount, int rank, int defeatPlayerCount,
              int defeatVehicleCount, float coinMul, MotorcycleHost* mHost);
    // The "（Plunder Lucky）" label of the defeat lines from the rider's rob
    // and the motorcycle's luck multipliers.
    static std::string BonusLabel(float robCoinMul, float luckCoinMul);

    Callback onResultCompleted;
    int coinRewardsCount() const { return coinRewardsCount_; }
    int multiple() const { return slider_.multiple(); }
    bool paid() const { return outcomeReached_; }
    MultipleSlider& slider() { return slider_; }

    void OnClickFree();
    void OnPressNoThanks();
    void OnClickNoThanks() { OnPressNoThanks(); }
    // Pays `multiple` × the coins and one flag, reports the run, then after
    // a second the end interstitial and onResultCompleted. Only the first call pays.
    void GetRewards(int multiple);
    void OnReplayGame();

    void Awake() override;
    void Update() override;
    std::vector<engine::Transform*> popupTransforms() override;

private:
    engine::GameObject* Child(const char* name);
    engine::Text* ChildText(const char* name);
    void SetText(const char* name, const std::string& value);
    void SetActive(const char* name, bool active);
    void ShowGrade();
    void ShowSlider();

    float gameTime_ = 0;
    int continueTimes_ = 0;
    int gemCount_ = 0;
    int rank_ = 0;
    int defeatPlayerCount_ = 0;
    int defeatVehicleCount_ = 0;
    int coinRewardsCount_ = 0;
    bool outcomeReached_ = false;
    bool videoPending_ = false;
    MultipleSlider slider_{MultipleSlider::kCoinZones};
};
