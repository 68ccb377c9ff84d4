#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ComponentDecl.h"
#include "framework/PopupPanel.h"
#include "hud/MultipleSlider.h"

class LevelTemplate;
namespace engine {
class Transform;
}

// The result of a won bonus or boss level: the run's gems, multiplied by the
// swinging slider when a rewarded video is watched. Pays once, reports the
// run, and after the end interstitial hands control back to the game scene
// through onResultCompleted.
class GameWorldGemResultPanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<GameWorldGemResultPanel>& d) {
        d.Name("GameWorldGemResultPanel").Base<PopupPanel>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneGemResultPanel";
    using Callback = std::function<void(GameWorldGemResultPanel*)>;

    static void Create(engine::Transform* parent, std::shared_ptr<const LevelTemplate> level, int continueTimes,
                       float gameTime, int gemCount, Callback callback);
    void Init(std::shared_ptr<const LevelTemplate> level, int continueTimes, float gameTime, int gemCount);

    Callback onResultCompleted;
    int gemCount() const { return gemCount_; }
    bool paid() const { return outcomeReached_; }
    MultipleSlider& slider() { return slider_; }

    void OnClickFree();
    void OnClickNoThanks();
    // Pays `multiple` × the gems (once), then after a second the end
    // interstitial and onResultCompleted.
    void GetRewards(int multiple);
    void ResultCompleted();

    void Awake() override;
    void Update() override;
    std::vector<engine::Transform*> popupTransforms() override;

private:
    engine::GameObject* Child(const char* name);
    void SetText(const char* name, const std::string& value);
    void ShowSlider();

    std::shared_ptr<const LevelTemplate> level_;
    int continueTimes_ = 0;
    float gameTime_ = 0;
    int gemCount_ = 0;
    bool outcomeReached_ = false;
    bool videoPending_ = false;
    MultipleSlider slider_{MultipleSlider::kGemZones};
};
