#pragma once
#include <functional>
#include <memory>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

class LevelTemplate;
namespace engine {
class Transform;
}

// The result of a won bonus or boss level: pays the run's gems, then hands
// control back to the game scene through onResultCompleted.
class GameWorldGemResultPanel : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<GameWorldGemResultPanel>& d) {
        d.Name("GameWorldGemResultPanel").Base<engine::MonoBehaviour>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneGemResultPanel";
    using Callback = std::function<void(GameWorldGemResultPanel*)>;

    static void Create(engine::Transform* parent, std::shared_ptr<const LevelTemplate> level, int continueTimes,
                       float gameTime, int gemCount, Callback callback);
    void Init(std::shared_ptr<const LevelTemplate> level, int continueTimes, float gameTime, int gemCount);

    Callback onResultCompleted;
    int gemCount() const { return gemCount_; }
    bool paid() const { return paid_; }

    // Pays `multiple` × the gems, then raises onResultCompleted (once).
    void GetRewards(int multiple);

private:
    std::shared_ptr<const LevelTemplate> level_;
    int continueTimes_ = 0;
    float gameTime_ = 0;
    int gemCount_ = 0;
    bool paid_ = false;
};
