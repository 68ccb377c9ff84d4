#pragma once
#include <functional>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

class MotorcycleHost;
namespace engine {
class Transform;
}

// The result of a won normal level: shows the run's coins, pays them (and
// one flag) and reports the run, then hands control back to the game scene
// through onResultCompleted. The panel does not close itself.
class GameWorldResultPanel : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<GameWorldResultPanel>& d) {
        d.Name("GameWorldResultPanel").Base<engine::MonoBehaviour>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneResultPanel";
    using Callback = std::function<void(GameWorldResultPanel*)>;

    static void Create(engine::Transform* parent, float gameTime, int continueTimes, int gemCount, int rank,
                       int defeatPlayerCount, int defeatVehicleCount, float coinMul, MotorcycleHost* mHost,
                       Callback callback);

    void Init(float gameTime, int continueTimes, int gemCount, int rank, int defeatPlayerCount,
              int defeatVehicleCount, float coinMul, MotorcycleHost* mHost);

    Callback onResultCompleted;
    int coinRewardsCount() const { return coinRewardsCount_; }
    bool paid() const { return paid_; }

    // Pays `multiple` × the coins and one flag, reports the run, then
    // raises onResultCompleted. Only the first call pays.
    void GetRewards(int multiple);
    void OnClickNoThanks() { GetRewards(1); }

private:
    float gameTime_ = 0;
    int continueTimes_ = 0;
    int gemCount_ = 0;
    int rank_ = 0;
    int defeatPlayerCount_ = 0;
    int coinRewardsCount_ = 0;
    bool paid_ = false;
};
