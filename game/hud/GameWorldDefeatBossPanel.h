#pragma once
#include <memory>
#include <string>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Ref.h"
#include "framework/PopupPanel.h"

class BossTemplate;
class CustomButton;
class ShopDataWeapon;
namespace engine {
class Image;
class Transform;
}  // namespace engine

// The reward of a defeated challenge boss: coins, gems or flags (and maybe a
// weapon), taken once or twice. Either button pays, records the boss level
// as won and goes home a second later. Only the first press pays.
class GameWorldDefeatBossPanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<GameWorldDefeatBossPanel>& d) {
        d.Name("GameWorldDefeatBossPanel").Base<PopupPanel>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneDefeatBossPanel";
    static constexpr float kReplayDelay = 1.0f;

    static void Create(engine::Transform* parent);

    // The heading's level mark: "[<boss name>-Lv.<n + 1>0]".
    static std::string LevelMark(const std::string& bossName, int bossLevel);
    // The reason of a paid reward: "boss_result" or, doubled, "boss_result_ad".
    static std::string RewardReason(int multiple);
    // The share offer of a reward: 30 % of it, truncated.
    static int ShareReward(int count);

    void Awake() override;
    void OnClickGetfree() { GetRewards(2); }
    void OnClickNoThanks() { GetRewards(1); }
    // The names the automatic player uses.
    void OnClickConfirm() { OnClickNoThanks(); }
    bool confirmed() const { return paid_; }

    void GetRewards(int multiple);
    void InvokeReplayDelay();
    void Replay();

    int coins() const { return coinCount; }
    int flags() const { return flagCount; }
    int gems() const { return gemCount; }
    const ShopDataWeapon* rewardWeapon() const { return mShopDataWeapon.get(); }

private:
    void ShowHeading(int bossLevel);
    void ShowReward();
    void ShowWeapon();

    std::shared_ptr<const BossTemplate> boss;
    engine::Ref<engine::Transform> reward;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Image> bigReward;
    engine::Ref<CustomButton> getfree;
    engine::Ref<CustomButton> nothanks;
    int coinCount = 0;
    int flagCount = 0;
    int gemCount = 0;
    std::shared_ptr<ShopDataWeapon> mShopDataWeapon;
    bool paid_ = false;
    bool replayed_ = false;
};
