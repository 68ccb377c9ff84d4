// GameManager: the per-tag ad limits of today and the ad-click report.
#include <array>
#include <set>
#include <sstream>

#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"
#include "base/SDKControllerBase.h"
#include "data/state/AdsControlInformation.h"
#include "data/state/GameManager.h"
#include "data/state/GameManagerState.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/ABTestManager.h"

namespace {

constexpr std::array<std::string_view, GameManager::kAdsTagCount> kTagNames = {
    "none", "banner_game", "native_end", "inter_end", "inter_challenge_end", "inter_newyear_end",
    "reward_game_continue", "reward_game_result_getfree", "reward_shop_motor", "reward_shop_weapon",
    "reward_trial_motor", "reward_trial_weapon", "reward_gem_getfree", "reward_signin_getfree",
    "reward_complete_task", "reward_refresh_task", "reward_game_bonus_result_getfree",
    "reward_shop_weapon_upgrade", "reward_home_weapon_upgrade", "reward_shop_motor_upgrade",
    "reward_home_motor_upgrade", "reward_change_motor", "reward_change_weapon", "reward_shield",
    "reward_challenge_continue", "reward_game_result_lottery_addtimes", "reward_game_result_lottery_playagain",
    "reward_newyear_challenge", "reward_newyear_continue",
};

// The day counters written by the last rebuild, so that the next one can
// drop those of earlier days (one key per tag and day would pile up).
constexpr const char* kCounterKeysKey = "AdsControlCounterKeys";
// Counters written before the list was kept: look back this many days once.
constexpr int kLegacySweepDays = 62;

std::vector<std::string> SplitKeys(const std::string& text) {
    std::vector<std::string> keys;
    std::stringstream in(text);
    std::string key;
    while (std::getline(in, key, ';'))
        if (!key.empty()) keys.push_back(key);
    return keys;
}

void DropEarlierCounters(const std::set<std::string>& todays) {
    if (SDKControllerBase::HasKey(kCounterKeysKey)) {
        for (const std::string& key : SplitKeys(SDKControllerBase::GetString(kCounterKeysKey)))
            if (!todays.contains(key)) SDKControllerBase::DeleteKey(key);
        return;
    }
    const int today = GameManager::nowDay();
    for (const auto& [tag, info] : GameManagerState::Get().AdsCIs)
        for (int back = 1; back <= kLegacySweepDays; ++back) SDKControllerBase::DeleteKey(info->DayKey(today - back));
}

}  // namespace

std::string_view GameManager::AdsTagName(eAdsTag tag) {
    const int index = static_cast<int>(tag);
    if (index < 0 || index >= kAdsTagCount) return {};
    return kTagNames[static_cast<size_t>(index)];
}

void GameManager::InitAdsControlInformation() {
    GameManagerState& s = GameManagerState::Get();
    s.AdsCIs.clear();
    const std::string label = ABTestManager::abtValue();
    std::set<std::string> todays;
    std::string list;
    for (int i = 0; i < kAdsTagCount; ++i) {
        const auto tag = static_cast<eAdsTag>(i);
        auto info = std::make_unique<AdsControlInformation>(tag, label);
        const std::string key = info->days();
        todays.insert(key);
        list += key + ";";
        s.AdsCIs[tag] = std::move(info);
    }
    DropEarlierCounters(todays);
    SDKControllerBase::SetString(kCounterKeysKey, list);
    engine::PlayerPrefs::Save();
}

const AdsControlInformation* GameManager::AdsCI(eAdsTag tag) {
    const auto& map = GameManagerState::Get().AdsCIs;
    const auto it = map.find(tag);
    return it == map.end() ? nullptr : it->second.get();
}

// The ad flows report the tag of the last interstitial; none has been shown by this code yet.
void GameManager::OnADWasClicked() { Track("gt_ad_click", "ad_position", std::string(AdsTagName(eAdsTag::none))); }

bool GameManager::needIap() {
    const TovuApplication* bridge = PlatformBridge::Existing();
    if (!bridge) return false;
    using C = TovuApplication::Channel;
    const C channel = bridge->channel();
    return channel == C::ios_appstore || channel == C::android_googleplay || channel == C::android_huawei;
}
