// GameManager: the remove-ads purchase and its restore, the rating prompt
// and the screens' click and activity analytics.
#include <algorithm>
#include <array>

#include "base/PlatformBridge.h"
#include "base/SDKControllerBase.h"
#include "base/TovuApplication.h"
#include "data/state/AdFlowHooks.h"
#include "data/state/GameManager.h"
#include "data/state/GameManagerState.h"
#include "data/state/ThemeManager.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"

namespace {

// Sells and restores the removal of ads, decides when to ask for a rating, and reports clicks and
// activity rewards. Purchase, restore and rating work through callbacks, so each looks up the
// platform bridge again when the answer arrives. A granted removal passes through one helper that
// tells the bridge and then the listeners. The rating prompt is limited by a stored count and a
// stored day.
constexpr const char* kRateTimesKey = "RateInGameTimes";
constexpr const char* kLastRateDayKey = "LastRateInGameDay";

// Shared by purchase and restore. The bridge is told first, so listeners of onAdsRemoved run when
// DisableAds has already been called.
void GrantRemoveAds(TovuApplication& bridge) {
    bridge.DisableAds();
    GameManagerState::Get().onAdsRemoved.Invoke();
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// The first entry of the catalogue is taken as the remove-ads product, so the order of that list
// matters. Null means there is no bridge or the catalogue is empty.
const TovuApplication::IapProduct* GameManager::noadsIapProduct() {
    TovuApplication* bridge = PlatformBridge::Existing();
    if (!bridge) return nullptr;
    const auto& products = bridge->IapProdcuts();
    return products.empty() ? nullptr : &products.front();
}

// Without a bridge the answer comes from the static store check, so the question can be asked
// before a bridge exists.
bool GameManager::hasRemoveAds() {
    const TovuApplication* bridge = PlatformBridge::Existing();
    return bridge ? bridge->AdsDisable() : TovuApplication::AdsDisabledInStore();
}

engine::Event<>& GameManager::onAdsRemoved() { return GameManagerState::Get().onAdsRemoved; }

// Only a successful purchase of the remove-ads product that carries a
// receipt removes the ads; the receipt itself is never logged.
void GameManager::RemoveAds(std::function<void(bool)> callback) {
    // When the ads are already gone this ends with no event and no callback, so a caller must not
    // wait for the callback in that case.
    if (hasRemoveAds()) return;
    TovuApplication* bridge = PlatformBridge::Existing();
    const TovuApplication::IapProduct* product = noadsIapProduct();
    if (!bridge || !product) {
        engine::Debug::LogError("GameManager.RemoveAds: the channel's catalogue has no remove-ads product");
        Track("gt_noAdsClick", "result", TrueFalse(false));
        if (callback) callback(false);
        return;
    }
    // The id is copied into a string that the callback owns, because the result may arrive after
    // this method has returned.
    const std::string productId = product->productId();
    bridge->IapBuy(productId, [productId, callback = std::move(callback)](bool success, const std::string& boughtId,
                                                                        const std::string& receipt) {
        // The bought id is compared too, so a successful result for some other product gives false
        // here, is logged and reaches the callback as a refusal.
        const bool granted = success && boughtId == productId && !receipt.empty();
        if (success && !granted)
            engine::Debug::LogError("GameManager.RemoveAds: a purchase result for \"" + boughtId +
                                    "\" without a matching product or receipt was refused");
        // The bridge is fetched anew instead of being captured, since it may no longer exist when
        // the result arrives.
        if (granted)
            if (TovuApplication* live = PlatformBridge::Existing()) GrantRemoveAds(*live);
        Track("gt_noAdsClick", "result", TrueFalse(granted));
        if (callback) callback(granted);
    });
}

// The remove-ads product is restored only when it comes back with a receipt.
void GameManager::Restore(std::function<void()> callback) {
    TovuApplication* bridge = PlatformBridge::Existing();
    if (!bridge) {
        Track("gt_restoreClick", "result", TrueFalse(false));
        if (callback) callback();
        return;
    }
    const TovuApplication::IapProduct* product = noadsIapProduct();
    // With no known product the id stays empty. The restore still runs and reports back, but the
    // test on the id below then skips the grant.
    const std::string productId = product ? product->productId() : std::string();
    bridge->IapRestore([productId, callback = std::move(callback)](const std::optional<std::vector<std::string>>& ids,
                                                                   const std::optional<std::vector<std::string>>& receipts) {
        if (ids && !productId.empty()) {
            const auto at = std::find(ids->begin(), ids->end(), productId);
            const auto index = static_cast<size_t>(at - ids->begin());
            // Ids and receipts are matched by position. With ids "a" and "b" and the product "b"
            // the index is 1, so a receipts list of length 1 counts as having no receipt. The size
            // test must come before the element is read.
            const bool hasReceipt = receipts && index < receipts->size() && !(*receipts)[index].empty();
            if (at != ids->end() && hasReceipt) {
                if (TovuApplication* live = PlatformBridge::Existing()) GrantRemoveAds(*live);
            } else if (at != ids->end()) {
                engine::Debug::LogError("GameManager.Restore: the remove-ads product came back without a receipt; refused");
            }
        }
        // The event says whether the restore brought back at least one id, which is a wider
        // question than whether the ads were removed.
        Track("gt_restoreClick", "result", TrueFalse(ids && !ids->empty()));
        if (callback) callback();
    });
}

// ---- rating prompt -------------------------------------------------------

bool GameManager::ratingsGuide() {
    const TovuApplication* bridge = PlatformBridge::Existing();
    return bridge && bridge->GetRemoteBool("ratingsGuide", false);
}

int GameManager::RateInGameTimes() { return SDKControllerBase::GetInt(kRateTimesKey, 0); }

void GameManager::SetRateInGameTimes(int value) {
    SDKControllerBase::SetInt(kRateTimesKey, value);
    engine::PlayerPrefs::Save();
}

int GameManager::LastRateInGameDay() { return SDKControllerBase::GetInt(kLastRateDayKey, 0); }

void GameManager::SetLastRateInGameDay(int value) {
    SDKControllerBase::SetInt(kLastRateDayKey, value);
    engine::PlayerPrefs::Save();
}

// The callback runs once on either path: at once when no prompt is offered, otherwise after the
// player has answered the box.
void GameManager::RateInGame(std::function<void()> callback) {
    using C = TovuApplication::Channel;
    TovuApplication* bridge = PlatformBridge::Existing();
    // Asks at most once a day and only while the count is 0 or 1. With count 0 the last test needs
    // playTimes of at least 5, since 5 + 1 >= 6; with count 1 it needs at least 11, since 11 + 1
    // >= 12.
    const bool offered = bridge && (bridge->channel() == C::android_googleplay || bridge->CanRateInGame()) &&
                         ratingsGuide() && nowDay() > LastRateInGameDay() && RateInGameTimes() <= 1 &&
                         ThemeManager::Instance().playTimes + 1 >= 6 * RateInGameTimes() + 6;
    if (!offered) {
        if (callback) callback();
        return;
    }
    // Count and day are stored before the box opens, so a box that is never answered still uses up
    // one prompt and blocks another on the same day.
    SetRateInGameTimes(RateInGameTimes() + 1);
    SetLastRateInGameDay(nowDay());
    AdFlowHooks::RateBox([callback = std::move(callback)](bool liked) {
        if (liked) {
            // A like adds a second step: a first prompt goes from 0 to 1 to 2, which fails the
            // limit and ends the prompts. A dislike leaves 1, so one more prompt can follow.
            SetRateInGameTimes(RateInGameTimes() + 1);
            if (TovuApplication* live = PlatformBridge::Existing()) {
                if (live->channel() == TovuApplication::Channel::ios_appstore)
                    live->RateInGame();
                else
                    live->RateByUrl();
            }
        }
        if (callback) callback();
    });
}

// ---- click and activity analytics ------------------------------------------

std::string_view GameManager::ClickButtonName(eTrackClickButtonType type) {
    static constexpr std::array<std::string_view, 12> kNames = {
        "signin", "task", "weapon", "motor", "rate_unlike", "rate_like", "redeemcode", "ceremony", "challenge",
        "challengenow", "newyear", "challenge_boss",
    };
    // The button types count from 1 and the array from 0, so type 3 reads entry 2, "weapon".
    // Values outside 1 to 12 give an empty name. A new button needs its name at the matching
    // place, the array size and this bound changed together.
    const int index = static_cast<int>(type);
    return index >= 1 && index <= 12 ? kNames[static_cast<size_t>(index - 1)] : std::string_view{};
}

void GameManager::TrackClickButton(eTrackClickButtonType type) {
    Track("gt_all_button_click", TrackParams{{"button_id", std::to_string(static_cast<int>(type))},
                                             {"button_name", std::string(ClickButtonName(type))}});
}

void GameManager::TrackActivity(eTrackActivityType type, const std::string& rewardName, int rewardNum,
                                const std::string& ext) {
    // Every type other than signin is named "task"; the numeric id still tells them apart.
    const bool signin = type == eTrackActivityType::signin;
    Track("gt_activity", TrackParams{{"activity_id", std::to_string(static_cast<int>(type))},
                                     {"activity_name", signin ? "signin" : "task"},
                                     {"reward_name", rewardName},
                                     {"reward_num", std::to_string(rewardNum)},
                                     {"ext", ext}});
}
