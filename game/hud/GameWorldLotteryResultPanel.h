#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Ref.h"
#include "framework/PopupPanel.h"

class CustomButton;
class NewyearLotteryTemplate;
class ShopDataMotorcycle;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The prize draw after a won star-war run: the player opens one of the
// boxes and wins the grand prize (the star-war motorcycle, or gems once it
// is owned) or a small coin or gem prize. The grand prize grows likelier
// with every small prize since the last one and is certain at the end of a
// cycle. After a small prize one more box can be bought with a video; then
// the player plays the next star-war run or goes home. Once the panel is
// leaving, late video outcomes and presses change nothing.
class GameWorldLotteryResultPanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<GameWorldLotteryResultPanel>& d) {
        d.Name("GameWorldLotteryResultPanel").Base<PopupPanel>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneLotteryResultPanel";
    static constexpr const char* kOpenEffect = "Effect/Explode/ExplodeUI";
    static constexpr int kRandomRange = 1000000;

    enum class State { lottery = 0, tryLotteryAgain = 1, tryPlayAgain = 2 };

    static void Create(engine::Transform* parent);
    // One draw after `draws` small prizes since the last grand prize: a
    // uniform integer in [0, 1000000) against the row's grand-prize chance.
    static bool DrawIsBig(const NewyearLotteryTemplate& row, int draws);

    void Awake() override;
    void Update() override;

    void SetState(State value);
    State state() const { return _state; }
    void RefreshProbabilityTips();

    void OnPressNothanks();
    void OnPressLotteryAgain();
    void OnPressGetfreeAgain();
    void OnPressPlayAgain();
    void OnPressItem(CustomButton* sender);
    // The name the automatic player uses: leaves for the home page.
    void OnClickConfirm() { OnPressNothanks(); }

    int lotteryAddTimes() const { return lotteryAddTimes_; }
    bool leaving() const { return leaving_; }
    bool confirmed() const { return leaving_; }
    bool drawing() const { return drawing_; }

private:
    using TrackParams = std::vector<std::pair<std::string, std::string>>;

    void WireButtons();
    void ShowBigPrize();
    void OnEffectLoaded(engine::GameObject* opened, engine::GameObject* effect);
    void Draw(engine::GameObject* opened);
    void DrawBigPrize(engine::GameObject* opened, TrackParams& params);
    void DrawSmallPrize(engine::GameObject* opened, TrackParams& params);
    void Refuse(engine::GameObject* box);
    void Leave(bool newRun);
    std::shared_ptr<const NewyearLotteryTemplate> lottery() const;
    engine::GameObject* Child(const char* name) const;
    void Show(const char* name, bool shown) const;
    void SetText(const char* name, const std::string& value) const;

    State _state = State::lottery;
    std::shared_ptr<ShopDataMotorcycle> motorData;
    int lotteryAddTimes_ = 0;
    int starWarLevelIndex = 0;
    bool drawing_ = false;  // a box is open and its effect is loading
    bool leaving_ = false;
};
