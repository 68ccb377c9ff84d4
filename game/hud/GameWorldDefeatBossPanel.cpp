/*
 * Shows what a beaten boss pays, pays it once and then leaves the boss run. Awake reads the boss
 * row and finds the widgets, and ShowReward and ShowWeapon fill them while storing what is owed in
 * the count fields and mShopDataWeapon. GetRewards pays from those fields, single or multiplied,
 * and schedules Replay. Replay records the win and enters the normal scene. The paid_ and
 * replayed_ flags keep repeated calls from paying or leaving twice.
 */
#include "hud/GameWorldDefeatBossPanel.h"

#include "activities/ChallengeBossPanel.h"
#include "data/config/BossTemplate.h"
#include "data/config/ConfigEnums.h"
#include "data/config/LevelTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/ShopManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CustomButton.h"
#include "framework/OrukUtils.h"
#include "framework/UGUIAtlas.h"
#include "garage/ShopTag.h"
#include "hud/HudView.h"
#include "hud/PanelSprites.h"
#include "hud/ResultPanelWidgets.h"
#include "services/SDKController.h"
#include "services/ShareBox.h"
#include "world/GameScene.h"

namespace {
engine::GameObject* DirectChild(const engine::GameObject* parent, const char* name) {
    return parent ? OrukUtils::FindGameObjectByName(parent, name) : nullptr;
}

engine::Text* TextOf(engine::Transform* t) { return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr; }

// Null for a missing parent or a position past the last child, so lookups can be chained without
// checks. The position must not be negative.
engine::Transform* ChildAt(engine::Transform* parent, int i) {
    return parent && i < parent->childCount() ? parent->GetChild(i) : nullptr;
}

}  // namespace

void GameWorldDefeatBossPanel::Create(engine::Transform* parent) {
    engine::GameObject* go = OrukUtils::Instantiate(kLayout, HudView::ParentOrRootCanvas(parent));
    if (!go) {
        engine::Debug::LogError("GameWorldDefeatBossPanel: the boss-defeated layout is missing");
        return;
    }
    go->AddComponent<GameWorldDefeatBossPanel>();
}

// The level counts from 0 and is shown in tens by adding 1 and appending a zero: level 0 reads
// "Lv.10" and level 2 reads "Lv.30".
std::string GameWorldDefeatBossPanel::LevelMark(const std::string& bossName, int bossLevel) {
    return "[" + bossName + "-Lv." + std::to_string(bossLevel + 1) + "0]";
}

// A multiple of 1 gives the plain "_result" ending; 2 or more adds "_ad", which keeps doubled
// payments apart in the records.
std::string GameWorldDefeatBossPanel::RewardReason(int multiple) {
    return EnumName(LevelType::boss) + "_result" + (multiple < 2 ? "" : "_ad");
}

// The cast drops the fraction: 25 gives 7.5 and so 7, while 3 gives 0.9 and so 0.
int GameWorldDefeatBossPanel::ShareReward(int count) {
    return static_cast<int>(static_cast<float>(count) * 0.3f);
}

void GameWorldDefeatBossPanel::Awake() {
    PopupPanel::Awake();
    // Invoke finds the method by this string, so it must match the one in InvokeReplayDelay.
    RegisterMethod("Replay", [this] { Replay(); });
    const auto& level = ChallengeBossPanel::CurLevelTemplate();
    // Must be set before the heading, reward and weapon steps, which all read it. It stays null
    // when there is no level.
    boss = level ? level->boss : nullptr;
    FillTexts();
    engine::GameObject* root = gameObject();
    engine::Ref<GameWorldDefeatBossPanel> self(this);
    if (engine::GameObject* go = DirectChild(root, "getfree")) getfree = go->GetComponent<CustomButton>();
    if (engine::GameObject* go = DirectChild(root, "@12005")) nothanks = go->GetComponent<CustomButton>();
    if (getfree) getfree->onClick.Add([self] {
            if (self) self->OnClickGetfree();
        });
    if (nothanks) nothanks->onClick.Add([self] {
            if (self) self->OnClickNoThanks();
        });
    ShowHeading(ChallengeBossPanel::CurBossLevel());
    // These lookups come before ShowReward, which fills the widgets they find and also reads
    // getfree.
    if (engine::GameObject* go = DirectChild(root, "reward")) reward = go->transform();
    if (engine::Transform* icon = ChildAt(reward.get(), 1)) rewardIcon = icon->gameObject()->GetComponent<engine::Image>();
    if (engine::GameObject* go = DirectChild(root, "bigReward")) bigReward = go->GetComponent<engine::Image>();
    // The panel carries on without a boss row: the reward is hidden, nothing is owed, and the
    // buttons are still wired.
    if (!boss) engine::Debug::LogError("GameWorldDefeatBossPanel: no boss row for the challenge-boss level");
    ShowReward();
    // Runs after ShowReward because both set the big picture, and the weapon's picture is meant to
    // replace that of the currency.
    ShowWeapon();
    SDKController::ShowFullPageAd(0.5f);
}

void GameWorldDefeatBossPanel::ShowHeading(int bossLevel) {
    engine::GameObject* circle = DirectChild(gameObject(), "circle");
    engine::GameObject* title = DirectChild(circle, "title");
    engine::Transform* t = title ? title->transform() : nullptr;
    if (engine::Text* heading = TextOf(ChildAt(t, 0))) heading->text = GameManager::GetText("@20007");
    // Without a boss row the mark keeps its level but has an empty name.
    if (engine::Text* mark = TextOf(ChildAt(t, 1)))
        mark->text = LevelMark(boss ? GameManager::GetText(boss->bossNameId) : std::string(), bossLevel);
    ResultPanelWidgets::DropHeading(circle, t);
}

// At most one of the gem, coin and flag counts is set, and GetRewards later pays whichever is
// above 0. A missing boss row counts as 0, so the reward line is hidden and the row is not read
// further down.
void GameWorldDefeatBossPanel::ShowReward() {
    const int count = boss ? boss->bossRewardCount : 0;
    if (count <= 0) {
        if (reward) reward->gameObject()->SetActive(false);
        return;
    }
    ShareBox* share = nullptr;
    if (engine::GameObject* box = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "ShareBox")) {
        share = box->GetComponent<ShareBox>();
        // The layout may hold the box without its component, which is then added here.
        if (!share) share = box->AddComponent<ShareBox>();
    }
    switch (boss->bossRewardType) {
        case GameRewardType::钻石:
            PanelSprites::Set(rewardIcon.get(), "game_diamond", nullptr);
            PanelSprites::ShowBig(bigReward.get(), UGUIAtlas::GetSprite("game_diamond10"), 1.0f);
            gemCount = count;
            if (share) share->Init(false, ShareReward(count), SharePlace::DefeatBoss, 0);
            break;
        case GameRewardType::金币:
            PanelSprites::Set(rewardIcon.get(), "game_coin", nullptr);
            PanelSprites::ShowBig(bigReward.get(), UGUIAtlas::GetSprite("game_coin5"), 1.3f);
            coinCount = count;
            if (share) share->Init(true, ShareReward(count), SharePlace::DefeatBoss, 0);
            break;
        // This kind leaves the share box uninitialised, since Init is called for gems and coins
        // only.
        case GameRewardType::奖券:
            PanelSprites::Set(rewardIcon.get(), "home_flag", "home_flag1");
            PanelSprites::Set(bigReward.get(), "home_flag2", nullptr);
            flagCount = count;
            break;
        // No count is set for an unknown kind, so the panel shows no amount and GetRewards pays no
        // currency.
        default:
            engine::Debug::LogError("GameWorldDefeatBossPanel: the boss row pays an unknown reward kind");
            if (reward) reward->gameObject()->SetActive(false);
            return;
    }
    if (engine::Text* amount = TextOf(ChildAt(reward.get(), 0))) amount->text = "+" + std::to_string(count);
    engine::GameObject* doubled = getfree ? getfree->gameObject() : nullptr;
    // Shows the amount for a multiple of 2: a reward of 50 reads "100", the same as GetRewards(2)
    // pays.
    if (auto* t = OrukUtils::FindComponent<engine::Text>(doubled, "getfreeCount")) t->text = std::to_string(2 * count);
    // Copied after the switch, which has just given the reward icon its picture.
    if (auto* icon = OrukUtils::FindComponent<engine::Image>(doubled, "reward"))
        if (rewardIcon) icon->sprite = rewardIcon->sprite;
}

void GameWorldDefeatBossPanel::ShowWeapon() {
    engine::GameObject* root = gameObject();
    engine::GameObject* name = DirectChild(root, "weaponName");
    // Hidden first, so the early returns below leave no stray name on the panel.
    if (name) name->SetActive(false);
    if (!boss || boss->WeaponRewardId.empty()) return;
    const auto weapon = WeaponTemplate::Tem(boss->WeaponRewardId);
    if (!weapon) {
        engine::Debug::LogError("GameWorldDefeatBossPanel: no weapon row \"" + boss->WeaponRewardId + "\"");
        return;
    }
    PanelSprites::ShowBig(bigReward.get(), UGUIAtlas::GetSprite(weapon->icon), 1.0f);
    const auto& shop = ShopManager::Instance().weaponDic;
    const auto found = shop.find(weapon->key);
    // A weapon the shop does not list is shown but cannot be granted.
    if (found != shop.end()) mShopDataWeapon = found->second;
    else engine::Debug::LogError("GameWorldDefeatBossPanel: the reward weapon is not a shop item");
    if (engine::GameObject* tag = DirectChild(root, "tag")) {
        if (ShopTag* shopTag = ShopTag::Create(tag->transform())) shopTag->SetShopDataUnlock(mShopDataWeapon.get(), false);
    }
    if (name) {
        name->SetActive(true);
        if (auto* t = name->GetComponent<engine::Text>()) t->text = GameManager::GetText(weapon->name);
    }
}

// The multiple applies to the currencies but not to the weapon, which is granted at most once.
// With gemCount 50, a multiple of 2 adds 100 gems. Replay is scheduled even when nothing is owed,
// so the player still leaves the panel.
void GameWorldDefeatBossPanel::GetRewards(int multiple) {
    if (paid_) return;
    // Latched before any payment, so a second press or a late call adds nothing.
    paid_ = true;
    if (getfree) getfree->SetEnabled(false);
    if (nothanks) nothanks->SetEnabled(false);
    const std::string reason = RewardReason(multiple);
    // The flying icons start at the reward icon for a single payment and at the getfree button for
    // a multiplied one. The start may be null when the layout lacks that widget.
    engine::Transform* from = multiple < 2 ? (rewardIcon ? rewardIcon->transform() : nullptr)
                                           : (getfree ? getfree->transform() : nullptr);
    if (coinCount > 0) {
        GameManager::FlyCoinFrom(from);
        GameManager::AddCoin(multiple * coinCount, reason);
    }
    if (flagCount > 0) {
        GameManager::FlyFlagFrom(from);
        GameManager::AddFlag(multiple * flagCount, reason);
    }
    if (gemCount > 0) {
        GameManager::FlyGemFrom(from);
        GameManager::AddGem(multiple * gemCount, reason);
    }
    // A weapon already owned is skipped, so beating the same boss again does not grant it twice.
    if (mShopDataWeapon && !mShopDataWeapon->getted) {
        mShopDataWeapon->Get("challenge_boss");
        engine::Debug::Log("challenge_boss");
    }
    InvokeReplayDelay();
}

// The delay leaves time between the payment and the scene change.
void GameWorldDefeatBossPanel::InvokeReplayDelay() { Invoke("Replay", kReplayDelay); }

// The win is recorded before the scene changes, and the flag keeps a second call from recording it
// again.
void GameWorldDefeatBossPanel::Replay() {
    if (replayed_) return;
    replayed_ = true;
    ChallengeBossPanel::CompleteGame(true);
    GameScene::Enter(GameScene::SceneMode::normal);
}
