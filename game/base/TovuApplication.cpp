/*
 * Holds the bridge's shared state and answers questions about settings, remote parameters and
 * products. Awake prepares the object, and until it has run the haptics flag does not reflect the
 * store. Settings go through SDKControllerBase, the remote getters look into mRemoteJsonData
 * through RemoteValue, and product calls pass through Catalogue, which builds the IapCatalogue on
 * first use. Reminders leave through the virtual AddLocalNotification, so the implementation in
 * force schedules them.
 */
#include "base/TovuApplication.h"

#include <array>
#include <filesystem>

#include "base/AdService.h"
#include "base/AnalyticsService.h"
#include "base/AppShellService.h"
#include "base/BuildIdentity.h"
#include "base/HapticsService.h"
#include "base/IapCatalogue.h"
#include "base/LeaderboardService.h"
#include "base/NotificationService.h"
#include "base/PlayTimeSource.h"
#include "base/PurchaseService.h"
#include "base/RealNameService.h"
#include "base/SDKControllerBase.h"
#include "base/SocialSignInService.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/core/JsonUtils.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/PlayerPrefs.h"

namespace {

// The position is the numeric Channel value, so the order must match the enum: index 11 is
// android_vivo. The names also form the folder of the shipped catalogue, so renaming one moves
// that path.
constexpr std::array<std::string_view, 20> kChannelNames = {
    "none",           "ios_appstore",   "ios_inland",     "ios_avidly",         "ios_jrtt",
    "android_googleplay", "android_vigame", "android_avidly", "android_pure",   "android_huawei",
    "android_jrtt",   "android_vivo",   "android_oppo",   "android_xiaomi",     "android_csj",
    "android_topon",  "android_middleeast", "android_official", "android_Lumetta", "saffrell_h5",
};

// Indexed by the numeric AdsType value; keep both in the same order.
constexpr std::array<std::string_view, 8> kAdsTypeNames = {
    "Tovu_HEYZAP_ADS",       "Tovu_UPLTV_ADS",  "Tovu_IRONSOURCE_ADS", "Tovu_BYTEDANCEUNION_ADS",
    "Tovu_KXGAMING_ADS",     "Tovu_GDTMOB_ADS", "Tovu_LIGHTGAME_ADS",  "Tovu_APPLOVING_ADS",
};

constexpr const char* kTapticKey = "IsTapticImpactOpened";
constexpr const char* kAdsDisableKey = "[AdsDisable]";

// The remote value under `key` when a non-empty document holds it.
const engine::Json* RemoteValue(const std::optional<engine::Json>& document, const std::string& key) {
    // The pointer returned below refers into the document and is valid only until that document is
    // replaced or changed.
    if (!document || !document->is_object() || document->empty()) return nullptr;
    auto it = document->find(key);
    return it == document->end() ? nullptr : &*it;
}

}  // namespace

TovuApplication::TovuApplication(BridgeServices services) : services_(std::move(services)) {
    if (!services_.complete()) engine::Debug::LogError("TovuApplication: the platform service set has empty slots");
}

// Defined here, where IapCatalogue is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
TovuApplication::~TovuApplication() = default;

void TovuApplication::ReplaceServices(BridgeServices services) {
    const auto take = [](auto& slot, auto& incoming) {
        if (incoming) slot = std::move(incoming);
    };
    take(services_.ads, services.ads);
    take(services_.purchases, services.purchases);
    take(services_.analytics, services.analytics);
    take(services_.haptics, services.haptics);
    take(services_.realName, services.realName);
    take(services_.notifications, services.notifications);
    take(services_.leaderboards, services.leaderboards);
    take(services_.socialSignIn, services.socialSignIn);
    take(services_.shell, services.shell);
    take(services_.identity, services.identity);
}

std::string_view TovuApplication::ChannelName(Channel channel) {
    // A negative value becomes a huge size_t, so the one upper-bound test covers both ends and
    // gives an empty name.
    const auto i = static_cast<size_t>(channel);
    return i < kChannelNames.size() ? kChannelNames[i] : std::string_view{};
}

std::optional<TovuApplication::Channel> TovuApplication::ParseChannel(std::string_view name) {
    for (size_t i = 0; i < kChannelNames.size(); ++i)
        if (kChannelNames[i] == name) return static_cast<Channel>(i);
    return std::nullopt;
}

std::string_view TovuApplication::AdsTypeName(AdsType type) {
    const auto i = static_cast<size_t>(type);
    return i < kAdsTypeNames.size() ? kAdsTypeNames[i] : std::string_view{};
}

void TovuApplication::Awake() {
    gameObject()->name = kObjectName;
    // An absent key reads as 1, so haptics are on until the player switches them off.
    mIsTapticImpactOpened = SDKControllerBase::GetInt(kTapticKey, 1) == 1;
    AddCompanionComponents();
    CanIapByRemote = true;
    CanAdsByRemote = true;
    mRemoteParamsCountryCode.clear();
    SyncNetIapProducts();
    RegisterNativeMessages();
    RegisterMethod("DoRequestRemoteParams", [this] { DoRequestRemoteParams(); });
    engine::Object::DontDestroyOnLoad(gameObject());
}

// Reads the store on each call, with no cached copy; a missing key means ads are not disabled.
bool TovuApplication::AdsDisabledInStore() { return SDKControllerBase::GetInt(kAdsDisableKey, 0) != 0; }

void TovuApplication::SetAdsDisable(bool disabled) {
    SDKControllerBase::SetInt(kAdsDisableKey, disabled ? 1 : 0);
    // Written out at once, unlike the haptics switch, so the change does not wait for a later
    // save.
    engine::PlayerPrefs::Save();
}

// Asking for the path also creates the folder when it is absent, so files can be written below it.
std::string TovuApplication::ChannelProfilePath() const {
    const std::string path = engine::Application::persistentDataPath() + "/ChannelProfile";
    if (!engine::Files::IsDirectory(path)) engine::Files::CreateDirectory(path);
    return path;
}

float TovuApplication::TotalOnlineTime() const {
    // A tracker on the object gives the live total; without one, or without an object, the last
    // stored total is used.
    if (const PlayTimeSource* tracker = gameObject() ? gameObject()->GetComponent<PlayTimeSource>() : nullptr)
        return tracker->TotalOnlineTime();
    return SDKControllerBase::GetFloat(kTotalOnlineTimeKey, 0.0f);
}

void TovuApplication::SetTapticImpactOpened(bool opened) {
    SDKControllerBase::SetInt(kTapticKey, opened ? 1 : 0);
    mIsTapticImpactOpened = opened;
}

// The product id itself is the store key, and exactly 1 means bought.
bool TovuApplication::IapHasPurchased(const std::string& productIdentifier) const {
    return SDKControllerBase::GetInt(productIdentifier, 0) == 1;
}

std::string TovuApplication::getRandomString(const std::string& str) {
    std::vector<std::string> variants;
    size_t start = 0;
    while (true) {
        const size_t at = str.find(kVariantSeparator, start);
        if (at == std::string::npos) break;
        variants.push_back(str.substr(start, at - start));
        start = at + kVariantSeparator.size();
    }
    // The text after the last separator is added too, so there is at least one variant to draw
    // from: "a|||b" gives two, and a text without separators gives itself.
    variants.push_back(str.substr(start));
    return variants[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(variants.size())))];
}

void TovuApplication::AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                                   const std::string& day468Msg) {
    using engine::LocalClock;
    // One clock reading serves all seven reminders, so they stay consistent even if the hour
    // changes during the call.
    const int64_t now = LocalClock::NowTicks();
    const int hour = LocalClock::ToDateTime(now).hour;
    const int64_t midnight = LocalClock::LocalMidnightTicks(now);
    const auto at = [midnight](int dayOffset, int atHour) {
        return midnight + dayOffset * LocalClock::TicksPerDay + atHour * 3600 * LocalClock::TicksPerSecond;
    };
    // The division is on integers and drops the fraction of a second before the conversion to
    // float.
    const auto waitUntil = [now](int64_t target) {
        return static_cast<float>((target - now) / LocalClock::TicksPerSecond);
    };

    // From 06:00 to 22:59 the first reminder comes exactly a day later. Outside those hours it
    // moves to 22:00: at 03:00 it waits 19 hours (68400 s) until the same evening, at 23:00 it
    // waits 23 hours (82800 s) until the next.
    if (hour >= 6 && hour <= 22)
        AddLocalNotification(getRandomString(morrowMsg), 86400.0f);
    else if (hour < 6)
        AddLocalNotification(getRandomString(morrowMsg), waitUntil(at(0, 22)));
    else
        AddLocalNotification(getRandomString(morrowMsg), waitUntil(at(1, 22)));

    // Before 06:00 the night still counts as the previous day, so all six dates move one day
    // earlier. At 03:00 the first noon reminder is due the next day, 33 hours (118800 s) later; at
    // 10:00 it is due in 50 hours.
    const int shift = hour <= 5 ? -1 : 0;
    for (int day : {2, 4, 6}) AddLocalNotification(getRandomString(day357Msg), waitUntil(at(day + shift, 12)));
    for (int day : {3, 5, 7}) AddLocalNotification(getRandomString(day468Msg), waitUntil(at(day + shift, 18)));
}

bool TovuApplication::GetRemoteBool(const std::string& key, bool defaultValue) const {
    const engine::Json* v = RemoteValue(mRemoteJsonData, key);
    // Numbers are not converted: a 1 in the document gives the default, not true.
    return v && v->is_boolean() ? v->get<bool>() : defaultValue;
}

int32_t TovuApplication::GetRemoteInt(const std::string& key, int32_t defaultValue) const {
    const engine::Json* v = RemoteValue(mRemoteJsonData, key);
    if (!v || !engine::JsonUtils::IsInteger(*v)) return defaultValue;
    const auto n = engine::JsonUtils::ToInt64(*v);
    // A value outside 32 bits gives the default instead of being cut down: 3000000000 is not
    // accepted.
    return n && *n >= INT32_MIN && *n <= INT32_MAX ? static_cast<int32_t>(*n) : defaultValue;
}

float TovuApplication::GetRemoteFloat(const std::string& key, float defaultValue) const {
    const engine::Json* v = RemoteValue(mRemoteJsonData, key);
    // Only a number parsed as floating point counts: 2.0 is read, while a plain 2 gives the
    // default.
    return v && v->is_number_float() ? v->get<float>() : defaultValue;
}

std::string TovuApplication::GetRemoteString(const std::string& key, const std::string& defaultValue) const {
    const engine::Json* v = RemoteValue(mRemoteJsonData, key);
    return v && v->is_string() ? v->get<std::string>() : defaultValue;
}

// Resets the country code and both flags but keeps the loaded document, so the remote getters go
// on answering from it.
void TovuApplication::LaunchRemoteParamsServices() {
    mRemoteParamsCountryCode.clear();
    CanIapByRemote = true;
    CanAdsByRemote = true;
}

// Const callers can trigger the creation because catalogue_ is mutable. The channel is read once,
// at that moment, and the paths stay fixed afterwards. For android_vivo the shipped path is
// "ChannelProfile/android_vivo/productInfo.json".
IapCatalogue& TovuApplication::Catalogue() const {
    if (!catalogue_) {
        const std::string channelName(ChannelName(channel()));
        catalogue_ = std::make_unique<IapCatalogue>(channelName, "ChannelProfile/" + channelName + "/productInfo.json",
                                                    ChannelProfilePath() + "/productInfo.json");
    }
    return *catalogue_;
}

// The reference points into the catalogue, which rebuilds its list when dirty, so use it at once
// rather than keeping it.
const std::vector<TovuApplication::IapProduct>& TovuApplication::IapProdcuts() { return Catalogue().IapProdcuts(); }

const std::map<std::string, TovuApplication::IapProduct>& TovuApplication::IapProdcutsMap() {
    return Catalogue().IapProdcutsMap();
}

// Even this plain query builds the catalogue on first use, and with it the profile folder.
std::string TovuApplication::netIapProductInfoFilePath() const { return Catalogue().netIapProductInfoFilePath(); }

std::optional<std::string> TovuApplication::localIapProductInfoJson() const {
    return Catalogue().localIapProductInfoJson();
}

void TovuApplication::verifyNetIapProductInfo() { Catalogue().verifyNetIapProductInfo(); }
