#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/BridgeServices.h"
#include <memory>
#include "engine/scene/Event.h"
#include "engine/core/Json.h"
#include "engine/scene/MonoBehaviour.h"

// The game's door to the platform: ads, purchases, rating, haptics, share,
// e-mail, analytics, real-name services, local notifications, leaderboards,
// social login and the values that identify the build. Platform services are
// virtual operations that an implementation overrides; results come back
// through callbacks, through the events below, or through native messages:
// calls by method name on the persistent object "__tovuapplication__".
// The bridge is a facade: each operation is handed to one of the services
// (ads, purchases, analytics, haptics, real-name checks, notifications,
// leaderboards, social sign-in, the host shell, the build identity) that the
// implementation in force was built with.
class IapCatalogue;

class TovuApplication : public engine::MonoBehaviour {
public:
    ~TovuApplication() override;
    static constexpr const char* kObjectName = "__tovuapplication__";
    // Values packed into one native-message argument are joined by this.
    static constexpr std::string_view kMessageSeparator = "#%#";
    // Reminder texts hold their variants joined by this.
    static constexpr std::string_view kVariantSeparator = "|||";
    // Where the play-time tracker keeps the total over all runs.
    static constexpr const char* kTotalOnlineTimeKey = "_tovu_total_online_time_";

    enum class Channel : int {
        none = 0,
        ios_appstore = 1,
        ios_inland = 2,
        ios_avidly = 3,
        ios_jrtt = 4,
        android_googleplay = 5,
        android_vigame = 6,
        android_avidly = 7,
        android_pure = 8,
        android_huawei = 9,
        android_jrtt = 10,
        android_vivo = 11,
        android_oppo = 12,
        android_xiaomi = 13,
        android_csj = 14,
        android_topon = 15,
        android_middleeast = 16,
        android_official = 17,
        android_Lumetta = 18,
        saffrell_h5 = 19,
    };
    enum class AdsType : int {
        Tovu_HEYZAP_ADS = 0,
        Tovu_UPLTV_ADS = 1,
        Tovu_IRONSOURCE_ADS = 2,
        Tovu_BYTEDANCEUNION_ADS = 3,
        Tovu_KXGAMING_ADS = 4,
        Tovu_GDTMOB_ADS = 5,
        Tovu_LIGHTGAME_ADS = 6,
        Tovu_APPLOVING_ADS = 7,
    };
    enum class TapticImpactType : int { Light = 0, Medium = 1, Heavy = 2 };
    enum class RealNameVerifiedResult : int {
        SuccForAdult = 1,
        SuccForMinorAdult = 2,
        AlreadyVerified = -1,
        FailCommon = -2,
        FailNet = -3,
        FailInvalidCardID = -4,
        FailInvalidLoginToken = -5,
        FailNotMatch = -6,
        FailUserCancle = -7,
        FailForNotLogin = -8,
    };
    enum class AntiAddictionPolicy : int { Adult = 1, NotAdult = 2, UserGuest = 3, DeviceGuest = 4 };
    enum class AntiAddictionLimitType : int {
        None = 0,
        TimeUsed = 1,
        InLimitDuration = 2,
        GuestRecreate = 3,
        GuestExperenceTimeUsed = 4,
        PreReminder = 5,
    };

    struct RealNameVerifiedModel {
        bool isRealNameVerified = false;
        bool isAdult = false;
    };
    struct AntiAddictionResultModel {
        int32_t remainingTime = 0;
        AntiAddictionLimitType limitType = AntiAddictionLimitType::None;
        AntiAddictionPolicy antiAddictionPolicy = AntiAddictionPolicy::Adult;
    };
    // One in-app product of the channel's catalogue.
    struct IapProduct {
        std::string mDescription;
        std::string mPrice;
        std::string mTitle;
        std::string mProductId;
        std::string mOriginalJson;
        int mFreeTrialPeriod_unit = 0;
        int mFreeTrialPeriod_numberOfUnits = 0;
        int mSubscriptionPeriod_unit = 0;
        int mSubscriptionPeriod_numberOfUnits = 0;
        std::string mSubscriptionDetail;
        const std::string& productId() const { return mProductId; }
        const std::string& price() const { return mPrice; }
    };

    using Completed = std::function<void()>;
    using RewardCompleted = std::function<void(bool rewarded)>;
    using PurchaseCallback =
        std::function<void(bool success, const std::string& productId, const std::string& receipt)>;
    // Lists of restored product ids and receipts; nullopt when there are none.
    using RestoreCallback = std::function<void(const std::optional<std::vector<std::string>>& productIds,
                                               const std::optional<std::vector<std::string>>& receipts)>;
    using FacebookCallback = std::function<void(bool success, const std::string& userId)>;
    using RealNameCallback = std::function<void(RealNameVerifiedResult)>;
    using StringMap = std::map<std::string, std::string>;

    static std::string_view ChannelName(Channel channel);
    static std::optional<Channel> ParseChannel(std::string_view name);
    static std::string_view AdsTypeName(AdsType type);

    // Events.
    engine::Event<> onBannerWasShowed, onBannerWasClicked, onADWasClicked, onDidShowAd, onDidHideAd,
        onDidCompleteAdRewards, onDidCompleteAdRewardsFailed;
    engine::Event<bool, const std::string&, const std::string&> onIapPurchased;
    engine::Event<const std::string&, const std::string&> onIapRestored;
    engine::Event<> onIapRestoreFailed, onIapRestoreFinished;
    engine::Event<> onIapProductUpdated;
    engine::Event<bool, const std::string&> onFacebookLogin;
    engine::Event<> onGetRemoteParamsFailed, onGetRemoteParamsCompleted, onGetRemoteParamsError;
    engine::Event<RealNameVerifiedResult> onRealNameVerified;
    engine::Event<const RealNameVerifiedModel&> onRealNameVerifiedInfoGetted;
    engine::Event<const AntiAddictionResultModel&> onAntiAddictionNotified;

    // State.
    bool HasGettedADRewards = false;
    bool CanIapByRemote = true;
    bool CanAdsByRemote = true;
    // Product id of the purchase in progress; empty while none.
    std::string LastIapProductIdentifier;
    int32_t mNextRequestRemoteParamsTime = 2;
    std::string mRemoteParamsCountryCode;
    std::optional<engine::Json> mRemoteJsonData;
    bool mIsTapticImpactOpened = true;

    // The creation step: names the object, reads the haptics switch, adds the
    // cross-promotion manager, the sound player and the play-time tracker,
    // resets the remote flags, syncs the products, survives scene loads.
    void Awake() override;

    // Platform operations. Each hands its work to one service of the set the
    // composition root chose for the build (see BridgeServices).
    virtual void DisableAds();
    virtual void ManuallyInitializeAds(AdsType adsType);
    virtual void ShowBanner(bool isTop, const std::string& tag);
    virtual void ShowBanner(bool isTop);
    virtual void HideBanner();
    virtual bool IsBannerVisible();
    virtual int GetBannerHeight();
    virtual void ShowInterstitialAd(Completed completed);
    // Shows one when one is available.
    virtual void ShowInterstitialAd();
    virtual void ShowInterstitialAdForTag(const std::string& tag, Completed completed);
    // Shows one for `tag` when one is available.
    virtual void ShowInterstitialAdForTag(const std::string& tag);
    virtual bool IsInterstitialAdAvailable();
    virtual bool IsInterstitialAdAvailableForTag(const std::string& tag);
    virtual void ShowIncentivizedAd(RewardCompleted completed, float maxWaitingtimeForRewards);
    virtual void ShowIncentivizedAd(RewardCompleted completed);
    virtual void ShowIncentivizedAdForTag(const std::string& tag, RewardCompleted completed,
                                          float maxWaitingtimeForRewards);
    virtual void ShowIncentivizedAdForTag(const std::string& tag, RewardCompleted completed);
    virtual bool IsIncentivizedAdAvailable();
    virtual bool IsIncentivizedAdAvailableForTag(const std::string& tag);
    virtual bool IsNativeAdReady();
    virtual void ShowNativeAd(int pixelY);
    virtual void SendEmail(const std::string& subject, const std::string& recipients, const std::string& emailBody);
    virtual void SetKeyValue2NativeCode(const std::string& key, const std::string& value);
    virtual void QuitApp();
    virtual void RateByUrl();
    virtual void RateInGame();
    virtual bool CanRateInGame();
    virtual void TapticImpact(TapticImpactType type);
    virtual void Share(const std::string& text, const std::string& imagePath);
    virtual bool IapCanBuy();
    virtual void SyncNetIapProducts();
    virtual void IapBuy(const std::string& productIdentifier, PurchaseCallback callback);
    virtual void IapRestore(RestoreCallback callback);
    virtual void AnalyticsCustomWithEventToken(const std::string& eventName, const std::string& eventToken);
    virtual void AnalyticsCustom(const std::string& eventName, const engine::Json& values);
    virtual void AnalyticsCustom(const std::string& eventName, const std::string& key, const engine::Json& value);
    virtual void AnalyticsCustom(const std::string& eventName);
    virtual void InitAvidlyAdConfigWithGameAccountId(const std::string& gameAccountId, bool completeTask, bool isPaid,
                                                     Completed callback);
    virtual StringMap GetAvidlyAdConfigWithPlacementID(const std::string& placementID);
    virtual void DealRealNameVerified(RealNameCallback callback);
    virtual void GetRealNameVerifiedInfo();
    virtual void RegisterAntiAddictionService();
    virtual void RegisterLocalNotification();
    virtual void AddLocalNotification(const std::string& notifiText, float waitSecond);
    virtual void ClearAllLocalNotifications();
    virtual bool leaderboardSupported() const;
    virtual void ReportScoreToLeaderboard(int64_t score, const std::string& boardId);
    virtual bool ShowLeaderboard();
    virtual Channel channel() const;
    virtual std::string appTag() const;
    virtual std::string udid() const;
    virtual void Login();
    virtual bool FacebookHasAuthorized() const;
    virtual std::string FacebookUserId() const;
    virtual void FacebookLogin(FacebookCallback callback);
    virtual void FacebookLogout();
    virtual bool appTrackingTransparencyEnable() const;

    // The services behind the operations.
    const BridgeServices& services() const { return services_; }
    // Swaps in the filled slots of `services` (tests hand in doubles); an
    // empty slot keeps the service it had.
    void ReplaceServices(BridgeServices services);

    // Shared services.
    bool AdsDisable() const { return AdsDisabledInStore(); }
    // The stored ad-removal switch, for the services that honour it.
    static bool AdsDisabledInStore();
    void SetAdsDisable(bool disabled);  // saves the store
    std::string ChannelProfilePath() const;
    float TotalOnlineTime() const;
    void ShowNativeAd() { ShowNativeAd(0); }
    bool IsTapticImpactOpened() const { return mIsTapticImpactOpened; }
    // Not saved here: the store is saved at quit and on focus loss.
    void SetTapticImpactOpened(bool opened);
    void Share(const std::string& imagePath) { Share(std::string(), imagePath); }
    bool IapHasPurchased(const std::string& productIdentifier) const;

    // The channel's product catalogue (the first product removes the ads).
    const std::vector<IapProduct>& IapProdcuts();
    const std::map<std::string, IapProduct>& IapProdcutsMap();
    std::string netIapProductInfoFilePath() const;
    std::optional<std::string> localIapProductInfoJson() const;
    void verifyNetIapProductInfo();

    // Seven reminders over the next week, from three texts of "|||" variants.
    void AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                     const std::string& day468Msg);
    // One "|||"-separated variant of `str`, each with the same chance.
    static std::string getRandomString(const std::string& str);

    // Remote parameters: the value under `key` when a document is loaded and
    // holds a value of exactly the getter's type; otherwise the default.
    bool GetRemoteBool(const std::string& key, bool defaultValue) const;
    int32_t GetRemoteInt(const std::string& key, int32_t defaultValue) const;
    float GetRemoteFloat(const std::string& key, float defaultValue) const;
    std::string GetRemoteString(const std::string& key, const std::string& defaultValue) const;
    // GetRemoteInt, but a value outside [min, max] is logged and the default used.
    int32_t GetRemoteIntInRange(const std::string& key, int32_t defaultValue, int32_t min, int32_t max) const;
    // Starts the request routine: downloads the document from the
    // configuration service (remoteParamsHost); a failure tries again after
    // a delay that doubles up to kMaxRemoteParamsRetrySeconds.
    void DoRequestRemoteParams();
    static constexpr int32_t kMaxRemoteParamsRetrySeconds = 600;
    // The configuration service, a setting: https, or http on loopback only.
    std::string remoteParamsHost;
    static bool IsAllowedRemoteParamsHost(const std::string& host);
    // Takes a downloaded document (the routine's step after a download).
    void ApplyRemoteParamsDocument(const std::string& text);
    void OnRemoteParamsDownloadFailed(const std::string& fileName);
    const std::optional<engine::Json>& GetRemoteOriginalJsonData() const { return mRemoteJsonData; }
    void LaunchRemoteParamsServices();

    // Native messages.
    void callback_bannerWasShowed();
    void callback_bannerWasClicked();
    void callback_didCompleteAdWithTag();
    void callback_didFailToCompleteAdWithTag();
    void callback_didShowAdWithTag();
    void callback_didHideAdWithTag();
    void callback_didClickAdWithTag();
    void callback_restoreFailed();
    void callback_restoreFinished();
    void callback_restoreTransaction(const std::string& value);
    void callback_completeTransaction(const std::string& receipt);
    void callback_failedTransaction();
    void callback_updateProductIdentifiers(const std::string& json);
    void callback_completeFacebookLogin(const std::string& userId);
    void callback_failedFacebookLogin();
    void callback_realNameVerified(const std::string& value);
    void callback_realNameVerifiedInfoGetted(const std::string& value);
    void callback_antiAddictionNotified(const std::string& value);

    // The native-message names, in the order they are registered.
    static const std::vector<std::string>& NativeMessageNames();

protected:
    // A complete set of services; an empty slot is logged and left empty.
    explicit TovuApplication(BridgeServices services);

    // The creation step's companions on the bridge object: the cross-promotion
    // manager (set up with its key and the channel), the sound player and the
    // play-time tracker. The implementation in force adds them.
    virtual void AddCompanionComponents() {}

private:
    void RegisterNativeMessages();
    IapCatalogue& Catalogue() const;

    mutable std::unique_ptr<IapCatalogue> catalogue_;

    BridgeServices services_;
};
