#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TovuApplication.h"
#include "engine/scene/Event.h"
#include "engine/math/Vector3.h"
#include "framework/TextFormat.h"

class AdsControlInformation;
class MainTemplate;
class MotorcycleTemplate;
class MotorcycleAttributeTemplate;
class WeaponTemplate;
class WeaponAttributeTemplate;
namespace engine {
class GameObject;
class Transform;
}

// The game's process-wide state. This part holds the start-up step and the
// members the application shell calls; currencies, ads control, rewards and
// tracking join it with the game-data screens.
class GameManager {
public:
    // App tag, first-launch time and the configuration row in force (the
    // first use of the configuration tables). Run once at start-up.
    static void Init();
    static bool initialized();

    static const std::string& appTagMainKey();  // "1001" until Init
    static int appTagRegLv();                   // -1 unless the app tag asks for 2 or 3
    static int64_t firstLaunchTicks();
    static std::shared_ptr<const MainTemplate> config();

    // Real-name verification required (not stored).
    static bool needRealNameVerified();
    static void SetNeedRealNameVerified(bool value);
    static engine::Event<>& realNameVerifiedStateChanged();

    // The text of a string-table key; the key itself (logged) when missing.
    static std::string GetText(const std::string& key);

    // The start button's banner request: hides the banner; showing it again
    // is decided by the ads control.
    static void ShowBanner();

    // ==== clock, currencies, texts, effects, time scale, sensitivity =========
    // (GameManagerClock.cpp, GameManagerCurrency.cpp, GameManagerText.cpp,
    // GameManagerEffects.cpp)

    // Clock: local wall-clock time of the device in 100 ns ticks since 0001-01-01.
    static int32_t nowDay();           // local ticks / one day
    static int64_t nowTime();          // local ticks / one second
    static int64_t nextDay00Time();    // the next local midnight, in local seconds
    static int64_t secondsToNextDay(); // real seconds until the next local midnight (23 or 25 h on a clock change)
    static bool isPlayIn24hours();     // less than a day since the first start

    // Currencies: read from the store at every access, written through with a
    // save; each write raises its change event with the new balance.
    enum class Currency { Coin, Gem, Flag };
    static int32_t coin();
    static void SetCoin(int32_t value);
    static int32_t gem();
    static void SetGem(int32_t value);
    static int32_t flag();
    static void SetFlag(int32_t value);
    static engine::Event<int32_t>& onCoinChanged();
    static engine::Event<int32_t>& onGemChanged();
    static engine::Event<int32_t>& onFlagChanged();
    static void AddCoin(int32_t count, const std::string& type);
    static void AddGem(int32_t count, const std::string& type);
    static void AddFlag(int32_t count, const std::string& type);
    static void ReduceCoin(int32_t count, const std::string& type);
    static void ReduceGem(int32_t count, const std::string& type);
    static void ReduceFlag(int32_t count, const std::string& type);
    // Currency analytics ("gt_get_coins", "gt_cost_coins").
    static void TrackGetCoins(const std::string& coinType, const std::string& method, int32_t count, int32_t left);
    static void TrackCostCoins(const std::string& coinType, const std::string& method, int32_t count, int32_t left);

    // Short amount text: "999", "1.9K", "1.2M".
    static std::string KM(int32_t target);

    // Flying currency towards the currency bar. The bar installs the lookup
    // of its icons while it is up (null: no bar, nothing flies).
    using CurrencyIconLookup = std::function<engine::Transform*(Currency)>;
    static void SetCurrencyBarIcons(CurrencyIconLookup lookup);
    static void FlyCoinFrom(engine::Transform* begin);
    static void FlyGemFrom(engine::Transform* begin);
    static void FlyFlagFrom(engine::Transform* begin);
    static void PlayFlyEffect(const std::string& path, const engine::Vector3& begin, engine::Transform* end);

    // Texts: the string table's text (a composite format with arguments),
    // shaped for right-to-left languages.
    static std::string GetText(const std::string& key, std::initializer_list<FormatArg> objs);
    static std::string GetText(const std::string& key, const std::vector<FormatArg>& objs);
    static std::string GetTextWithAppendText(const std::string& key, const std::string& appendText,
                                             const std::vector<FormatArg>& objs);
    static std::string GetRank(int rank);
    static std::string GetTimeLimitDescription();

    // Effects from the resources folder.
    static engine::Transform* PlayEffect(const std::string& name, engine::Transform* parent);
    static engine::Transform* PlayITOEffect(const std::string& name, engine::Transform* parent, float delayDestroy);
    static void PlayFlash(engine::Transform* parent);
    static void TranslateEffectSimulationWorldToCustom(engine::Transform* node, engine::Transform* customSpace);

    // The engine time scale, tweened on unscaled time; one such tween at a time.
    static constexpr const char* kTimeScaleTweenId = "SetTimeScale";
    static void SetTimeScale(float timeScale, float duration, float delay);
    static void KillTimeScale();

    // Steering sensitivity.
    static float sensitivityFactor();
    static void SetSensitivityFactor(float value);
    static float sensitivityValue();
    static engine::Event<>& sensitivityChanged();

    // Drops the handlers of the events above (tests).
    static void ResetFrameworkStateForTests();
    // ==== end of clock, currencies, texts, effects ==============================

    // ==== analytics core (GameManagerTrack.cpp) ==============================
    using TrackParams = std::vector<std::pair<std::string, std::string>>;
    // Every event also carries "channel", the publish channel's name.
    static void Track(const std::string& eventName, const TrackParams& parameters);
    static void Track(const std::string& eventName, const std::string& key, const std::string& value);
    static void Track(const std::string& eventName);
    // One parameter named eventDesc with an empty value; the attribution
    // tokens are accepted and not sent.
    static void TrackWithEventToken(const std::string& eventName, const std::string& eventDesc,
                                    const std::vector<std::string>& eventTokens = {});
    enum class eTrackGuideType : int {
        trialstick = 1, getstick = 2, buystick = 3, usestick = 4, upgradestick = 5,
        clickchallenge = 6, clicknewyear = 7, clickchallengeboss = 8, clickgrade = 9,
    };
    static std::string_view GuideName(eTrackGuideType step);
    static void TrackGuide(eTrackGuideType step);
    // "gt_get_equ": equ_position is the item type's name ("weapon", "motor").
    static void TrackGetEqu(std::string_view itemTypeName, const std::string& key, int qualityLevel,
                            const std::string& method);

    // ==== end-of-run analytics (GameManagerEndPlay.cpp) =======================
    enum class EndPlayType : int { incomplete = 0, success = 1, fail = 2 };
    static std::string_view EndPlayTypeName(EndPlayType type);
    // "gt_end_play" then "gt_end_result_play". Durations go out in whole
    // seconds, rounded; `percentage` is accepted and not sent.
    static void TrackEndPlay(EndPlayType endPlayType, float duration, int kill_num, float percentage, int rank,
                             const std::string& deathType, int continueTimes, const std::string& behavior,
                             int leveldiamond, int multipleCoin, int levelEndCoin);
    static void TrackEndPlay_Incomplete(float duration, int kill_num, float percentage, int rank, int continueTimes);
    static void TrackChallengeEndPlay(bool success, float duration, int kill_num, float percentage, int rank,
                                      const std::string& deathType, int continueTimes, const std::string& behavior);
    static void TrackNewyearEndPlay(bool success, float duration, float percentage, int continueTimes,
                                    const std::string& behavior);

    // ==== run rewards (GameManagerRewards.cpp) ================================
    static int GetDefeatPlayerRewards(int defeatPlayerCount, float coinMul);
    static int GetDefeatVehicleRewards(int defeatVehicleCount, float coinMul);
    static int GetRankRewards(int rank);
    static int GetRewards(int defeatPlayerCount, int defeatVehicleCount, int rank, float coinMul);
    static int getfreeGemRewardCount();   // remote "getfreeGemRewardCount", default 50
    static int signinGetfreeMultiple();   // remote "signinGetfreeMultiple", default 3
    // Position of an attribute row in its item's list (by identity), 0 when absent.
    static int GetAttributeIndex(const WeaponTemplate& target, const WeaponAttributeTemplate* attribute);
    static int GetAttributeIndex(const MotorcycleTemplate& target, const MotorcycleAttributeTemplate* attribute);

    // ==== sign-in calendar (GameManagerSignin.cpp) ==========================
    static int signinTimes();
    // Records a sign-in: next one from the next local midnight, event,
    // counted day event, both keys stored and saved.
    static void SetSigninTimes(int value);
    static int64_t nextSigninTime();
    static int64_t signinRemainingTimes();
    static bool canSignin();
    static engine::Event<>& onSignin();

    // ==== first-time guides (GameManagerGuides.cpp) =========================
    // True while the guide is still to be shown. Setting stores 1 for false,
    // 0 for true, saves and sends "gt_guide" whatever the value.
    static bool guide(eTrackGuideType step);
    static void SetGuide(eTrackGuideType step, bool value);
    static std::string_view GuideKey(eTrackGuideType step);
    static void SetGuideFirstTrial(bool v) { SetGuide(eTrackGuideType::trialstick, v); }
    static bool guideFirstTrialGet() { return guide(eTrackGuideType::getstick); }
    static void SetGuideFirstTrialGet(bool v) { SetGuide(eTrackGuideType::getstick, v); }
    static bool guideFirstBuy() { return guide(eTrackGuideType::buystick); }
    static void SetGuideFirstBuy(bool v) { SetGuide(eTrackGuideType::buystick, v); }
    static bool guideFirstUse() { return guide(eTrackGuideType::usestick); }
    static void SetGuideFirstUse(bool v) { SetGuide(eTrackGuideType::usestick, v); }
    static bool guideFirstUpgrade() { return guide(eTrackGuideType::upgradestick); }
    static void SetGuideFirstUpgrade(bool v) { SetGuide(eTrackGuideType::upgradestick, v); }
    static bool guideFirstClickChallenge() { return guide(eTrackGuideType::clickchallenge); }
    static void SetGuideFirstClickChallenge(bool v) { SetGuide(eTrackGuideType::clickchallenge, v); }
    static bool guideFirstClickNewyearBeast() { return guide(eTrackGuideType::clicknewyear); }
    static void SetGuideFirstClickNewyearBeast(bool v) { SetGuide(eTrackGuideType::clicknewyear, v); }
    static bool guideFirstClickChallengeBoss() { return guide(eTrackGuideType::clickchallengeboss); }
    static void SetGuideFirstClickChallengeBoss(bool v) { SetGuide(eTrackGuideType::clickchallengeboss, v); }
    static bool guideFirstClickGrade() { return guide(eTrackGuideType::clickgrade); }
    static void SetGuideFirstClickGrade(bool v) { SetGuide(eTrackGuideType::clickgrade, v); }
    // A canvas of its own (sorting order 100) and a raycaster on the parent,
    // then the tapping finger under it.
    static engine::GameObject* ShowFingerHint(engine::Transform* parent);

    // ==== star-war mode (GameManagerStarWar.cpp) ============================
    static int newyearLotteryTimes();
    static void SetNewyearLotteryTimes(int value);
    static int newyearBeastCurrentLevelfailedTimes();
    static void SetNewyearBeastCurrentLevelfailedTimes(int value);
    // The attempt clock, never later than now.
    static int64_t newyearChallengeTime();
    static void SetNewyearChallengeTime(int64_t value);
    static int64_t newyearRemainChallengeTimes();
    static int64_t newyearRecoverCountdown();
    static bool isFullChallengeTimes();
    static void UseChallenge();
    static void ClearChallengeTime();

    // ==== switches and national day (GameManagerSwitches.cpp) ===============
    static std::string_view dailyShareKey();  // "DailyShare"
    static bool todayShared();
    static void SetTodayShared(bool value);   // not saved here
    static bool needRevenge();
    static void SetNeedRevenge(bool value);
    static float nothanksDelay();
    static bool isInNationalDay() { return true; }
    static bool hasNationalDayActivity() { return true; }
    static int64_t remainingNationalDayTime() { return 999999999; }
    static std::string nationalDayCountdownString();

    // ==== ads control (GameManagerAds.cpp) ===================================
    // The place of every ad request.
    enum class eAdsTag : int {
        none, banner_game, native_end, inter_end, inter_challenge_end, inter_newyear_end,
        reward_game_continue, reward_game_result_getfree, reward_shop_motor, reward_shop_weapon,
        reward_trial_motor, reward_trial_weapon, reward_gem_getfree, reward_signin_getfree,
        reward_complete_task, reward_refresh_task, reward_game_bonus_result_getfree,
        reward_shop_weapon_upgrade, reward_home_weapon_upgrade, reward_shop_motor_upgrade,
        reward_home_motor_upgrade, reward_change_motor, reward_change_weapon, reward_shield,
        reward_challenge_continue, reward_game_result_lottery_addtimes, reward_game_result_lottery_playagain,
        reward_newyear_challenge, reward_newyear_continue,
    };
    static constexpr int kAdsTagCount = 29;
    static std::string_view AdsTagName(eAdsTag tag);
    // The limits of a tag (null before InitAdsControlInformation).
    static const AdsControlInformation* AdsCI(eAdsTag tag);
    // Today's per-tag limits, rebuilt at start-up and on new remote values.
    static void InitAdsControlInformation();
    static void OnADWasClicked();
    // Money purchases are offered on this channel (ios_appstore,
    // android_googleplay, android_huawei).
    static bool needIap();

    // ==== ad flows (GameManagerAdFlows.cpp, GameManagerPurchase.cpp) ========
    enum class eTrack_ad_position_type : int {
        lottery = 1, revive, multipleRewards, getPower, unlockItem, unlockLevel,
        accelerate, upgrade, skip, save, task, share,
    };
    enum class eTrackAdBehavior : int { gt_ad_button_show, gt_ad_button_click, gt_ad_click, gt_ad_show, gt_ad_show_end };
    static eTrack_ad_position_type AdsTag2AdType(eAdsTag tag);
    static std::string_view AdType2Description(eTrack_ad_position_type type);
    static std::string_view AdBehaviorName(eTrackAdBehavior behavior);
    static bool IsInterstitialTag(eAdsTag tag);
    // The ad analytics: ad_type, rit_id, ad_position, ad_position_type and,
    // when not empty, result.
    static void TrackAd(eTrackAdBehavior behavior, eAdsTag adsTag, const std::string& result = {});

    // Shows an interstitial of the tag when its limits allow; `callback`
    // runs once, when it closed or at once when none shows.
    static void PlayInterstitialAd(eAdsTag adsTag, std::function<void()> callback);
    static void ResetInterstitialAdTime();
    static eAdsTag sLastPlayAdsTag();
    static float sLastInterstitialAdTime();

    // A rewarded video: callback(true) once it was watched to its end,
    // callback(false) otherwise, also at once when no video is ready.
    static void PlayRewardsVideoAds(eAdsTag adsTag, std::function<void(bool)> callback,
                                    std::function<void()> adsCloseCallback = {});
    static void RewardVideoWatchOver(bool isOver);
    static void AdsClose();
    static int playRewardsVideoTimes();
    static void SetPlayRewardsVideoTimes(int value);
    // A video request is waiting for its outcome.
    static bool rewardVideoPending();

    // Remove-ads purchase and its restore.
    static const TovuApplication::IapProduct* noadsIapProduct();
    static bool hasRemoveAds();
    static void RemoveAds(std::function<void(bool)> callback);
    static void Restore(std::function<void()> callback);
    static engine::Event<>& onAdsRemoved();

    // The in-game rating prompt.
    static bool ratingsGuide();
    static int RateInGameTimes();
    static void SetRateInGameTimes(int value);
    static int LastRateInGameDay();
    static void SetLastRateInGameDay(int value);
    static void RateInGame(std::function<void()> callback);

    // Analytics front-ends of the screens.
    enum class eTrackClickButtonType : int {
        signin = 1, task, weapon, motor, rate_unlike, rate_like, redeemcode, ceremony, challenge,
        challengenow, newyear, challenge_boss,
    };
    enum class eTrackActivityType : int { signin = 1, task = 2 };
    static std::string_view ClickButtonName(eTrackClickButtonType type);
    static void TrackClickButton(eTrackClickButtonType type);
    static void TrackActivity(eTrackActivityType type, const std::string& rewardName, int rewardNum,
                              const std::string& ext);

    static void ResetForTests();
};
