// GameManager: the coins of a finished run and the reward amounts set remotely.
#include <cmath>

#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"
#include "data/config/ConstantTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "data/state/GameManager.h"

namespace {

// Works out the coins of a finished run from defeated players, defeated vehicles and the final
// rank, and reads reward amounts that can be set remotely. Both defeat rewards build on this
// configured base, which is 0 while no config is loaded, so only the rank part then pays. It also
// finds an attribute's position within a weapon or motorcycle row.
int DefeatPlayerCoinReward() {
    const auto config = GameManager::config();
    return config && config->constant ? config->constant->DefeatPlayerCoinReward : 0;
}

// Without a bridge the default is returned as it is, so each default must itself lie within min
// and max.
int RemoteInt(const std::string& key, int defaultValue, int min, int max) {
    const TovuApplication* bridge = PlatformBridge::Existing();
    return bridge ? bridge->GetRemoteIntInRange(key, defaultValue, min, max) : defaultValue;
}

// Compares addresses, not contents, so a copy of an attribute is not found. Not found gives 0, the
// same as the first entry.
template <typename Row, typename Attribute>
int IndexOf(const Row& target, const Attribute* attribute) {
    for (size_t i = 0; i < target.attributeList.size(); ++i)
        if (target.attributeList[i].get() == attribute) return static_cast<int>(i);
    return 0;
}

}  // namespace

// coinMul is a bonus on top of the full amount: 3 defeats at 10 coins with 0.25 give 37.5, rounded
// up to 38.
int GameManager::GetDefeatPlayerRewards(int defeatPlayerCount, float coinMul) {
    const float coins = (coinMul + 1.0f) * static_cast<float>(defeatPlayerCount * DefeatPlayerCoinReward());
    return static_cast<int>(std::ceil(coins));
}

// A vehicle pays three quarters of a player: 3 vehicles at 10 coins without a bonus give 22.5,
// rounded up to 23.
int GameManager::GetDefeatVehicleRewards(int defeatVehicleCount, float coinMul) {
    const float coins =
        (coinMul + 1.0f) * (static_cast<float>(defeatVehicleCount * DefeatPlayerCoinReward()) * 0.75f);
    return static_cast<int>(std::ceil(coins));
}

// Rank counts from 0: 0 pays 100, 5 pays 75, and from 20 on it pays 0. The test keeps the result
// from going negative.
int GameManager::GetRankRewards(int rank) { return 5 * rank < 101 ? 100 - 5 * rank : 0; }

// Each defeat part is rounded up before the sum, and the bonus does not touch the rank part.
int GameManager::GetRewards(int defeatPlayerCount, int defeatVehicleCount, int rank, float coinMul) {
    return GetDefeatPlayerRewards(defeatPlayerCount, coinMul) + GetRankRewards(rank) +
           GetDefeatVehicleRewards(defeatVehicleCount, coinMul);
}

int GameManager::getfreeGemRewardCount() { return RemoteInt("getfreeGemRewardCount", 50, 0, 10000); }
int GameManager::signinGetfreeMultiple() { return RemoteInt("signinGetfreeMultiple", 3, 1, 10); }

int GameManager::GetAttributeIndex(const WeaponTemplate& target, const WeaponAttributeTemplate* attribute) {
    return IndexOf(target, attribute);
}

int GameManager::GetAttributeIndex(const MotorcycleTemplate& target, const MotorcycleAttributeTemplate* attribute) {
    return IndexOf(target, attribute);
}
