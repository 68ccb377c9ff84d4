/*
 * Supplies the publish settings of the build and answers what the current channel offers. The
 * first getter call loads a JSON asset, checks it field by field and keeps the result, which later
 * calls share. A missing asset or a bad field is logged and leaves defaults in place, so the
 * getters have a value to return either way. The channel questions all go through channelType and
 * so depend on that same cached state.
 */
#include "data/config/PublishSettingData.h"

#include <array>
#include <cstdint>
#include <memory>

#include "engine/scene/Asset.h"
#include "engine/core/JsonUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace {

// The position of a name is its enum value, because the functions below cast between the two.
// Names must stay in enum order: inserting one in the middle shifts the meaning of every later
// number.
constexpr std::array<std::string_view, 23> kChannelTypeNames = {
    "None",        "VivoMini",     "OppoMini",     "XiaomiMini",          "Leyuan233",    "Taptap",
    "Oppo",        "Vivo",         "Xiaomi",       "GooglePlay",          "Weixin",       "Douyin",
    "ZhifubaoMini", "TaobaoMini",  "KuaishouMini", "Haoyoukuaibao",       "Jiuyou",       "WeiyouH5",
    "HaoyoukuaibaoMini", "KuaishouMiniOversea", "FacebookMini", "XiaomiOversea", "XiaomiH5Oversea",
};
// Indexed by enum value in the same way as the channel names.
constexpr std::array<std::string_view, 3> kForcedLanguageNames = {"Default", "English", "Portuguese"};

// Accepts a field either as an exact, case-sensitive name or as an integer index into the names.
// For the three languages, "English" and 1 give the same value, while 3 is logged and gives
// nothing, leaving the default to the caller.
template <typename E, size_t N>
std::optional<E> ReadEnum(const engine::Json& data, const char* field, const std::array<std::string_view, N>& names) {
    const engine::Json& value = data[field];
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        for (size_t i = 0; i < N; ++i)
            if (names[i] == text) return static_cast<E>(i);
    } else if (engine::JsonUtils::IsInteger(value)) {
        const auto n = engine::JsonUtils::ToInt64(value);
        // The range test comes before the cast, so a number without a name never becomes an enum
        // value.
        if (n && *n >= 0 && *n < static_cast<int64_t>(N)) return static_cast<E>(*n);
    }
    engine::Debug::LogError(std::string("PublishSettingSO: field \"") + field + "\" is not a known value: " +
                            engine::JsonUtils::Dump(value) + "; the default is used");
    return std::nullopt;
}

struct PublishState {
    // Empty until the first getter call or SetForTests; being empty is what triggers the load.
    std::optional<PublishSettingSO> settings;
};

PublishState& State() {
    static PublishState state;
    return state;
}

// Loads the settings at first use. The reference points into the shared state, so it must not be
// kept across ResetForTests.
const PublishSettingSO& Settings() {
    PublishState& s = State();
    if (!s.settings) {
        auto asset = engine::Resources::Load<engine::JsonAsset>("PublishSettingSO");
        if (!asset) {
            engine::Debug::LogError("PublishSettingSO: the settings asset is missing; a development build is assumed");
            // Storing the defaults fills the cache too, so a missing asset is looked for and
            // logged once, not on every getter call.
            s.settings = PublishSettingSO{};
        } else {
            s.settings = PublishSettingSO::FromJson(asset->data);
        }
    }
    return *s.settings;
}

}  // namespace

std::string_view ChannelTypeName(ChannelType type) {
    // A negative value turns into a huge index here, so the one upper bound test rejects it as
    // well; the result is then an empty view.
    const auto i = static_cast<size_t>(type);
    return i < kChannelTypeNames.size() ? kChannelTypeNames[i] : std::string_view{};
}

std::optional<ChannelType> ParseChannelType(std::string_view name) {
    for (size_t i = 0; i < kChannelTypeNames.size(); ++i)
        if (kChannelTypeNames[i] == name) return static_cast<ChannelType>(i);
    // Unlike ReadEnum, an unknown name is not logged, and a number in text form is not accepted.
    return std::nullopt;
}

std::string_view ForcedLanguageName(ForcedLanguage language) {
    const auto i = static_cast<size_t>(language);
    return i < kForcedLanguageNames.size() ? kForcedLanguageNames[i] : std::string_view{};
}

std::optional<ForcedLanguage> ParseForcedLanguage(std::string_view name) {
    for (size_t i = 0; i < kForcedLanguageNames.size(); ++i)
        if (kForcedLanguageNames[i] == name) return static_cast<ForcedLanguage>(i);
    return std::nullopt;
}

// Each field is checked on its own, so one bad value does not discard the others. An absent field
// keeps its default silently; one that is present but unusable is logged.
PublishSettingSO PublishSettingSO::FromJson(const engine::Json& data) {
    PublishSettingSO so;
    if (!data.is_object()) {
        engine::Debug::LogError("PublishSettingSO: the settings asset is not a JSON object; the defaults are used");
        return so;
    }
    if (data.contains("channelType"))
        if (auto v = ReadEnum<ChannelType>(data, "channelType", kChannelTypeNames)) so.channelType = *v;
    if (data.contains("language"))
        if (auto v = ReadEnum<ForcedLanguage>(data, "language", kForcedLanguageNames)) so.language = *v;
    if (data.contains("levelRepeat")) {
        const engine::Json& v = data["levelRepeat"];
        const auto n = engine::JsonUtils::IsInteger(v) ? engine::JsonUtils::ToInt64(v) : std::nullopt;
        // Checks the range before narrowing to int: 3000000000 is reported instead of being cut
        // down to some other number.
        if (n && *n >= INT32_MIN && *n <= INT32_MAX)
            so.levelRepeat = static_cast<int>(*n);
        else
            engine::Debug::LogError("PublishSettingSO: field \"levelRepeat\" is not an integer: " +
                                    engine::JsonUtils::Dump(v) + "; 1 is used");
    }
    if (data.contains("reduceAIRefresh")) {
        const engine::Json& v = data["reduceAIRefresh"];
        // Only a JSON boolean counts; 0, 1 or "true" in quotes is logged and ignored.
        if (v.is_boolean())
            so.reduceAIRefresh = v.get<bool>();
        else
            engine::Debug::LogError("PublishSettingSO: field \"reduceAIRefresh\" is not true or false: " +
                                    engine::JsonUtils::Dump(v) + "; false is used");
    }
    return so;
}

// Each getter goes through Settings, so whichever is called first does the loading.
ChannelType PublishSettingData::channelType() { return Settings().channelType; }
ForcedLanguage PublishSettingData::language() { return Settings().language; }
int PublishSettingData::levelRepeat() { return Settings().levelRepeat; }
bool PublishSettingData::reduceAIRefresh() { return Settings().reduceAIRefresh; }

bool PublishSettingData::NowChannelIsOversea() {
    switch (channelType()) {
        case ChannelType::GooglePlay:
        case ChannelType::WeiyouH5:
        case ChannelType::KuaishouMiniOversea:
        case ChannelType::FacebookMini:
        case ChannelType::XiaomiOversea:
        case ChannelType::XiaomiH5Oversea:
            return true;
        // A channel not listed counts as domestic, so a new oversea channel has to be added above.
        default:
            return false;
    }
}

// Separate from the oversea list: Taptap is only here, while GooglePlay is only there.
bool PublishSettingData::NowChannelHasFullAd() {
    switch (channelType()) {
        case ChannelType::Taptap:
        case ChannelType::KuaishouMiniOversea:
        case ChannelType::FacebookMini:
        case ChannelType::XiaomiOversea:
            return true;
        default:
            return false;
    }
}

bool PublishSettingData::NowChannelHasShare() {
    switch (channelType()) {
        // The channel None is included, so a build with no channel set has sharing.
        case ChannelType::None:
        case ChannelType::Taptap:
        case ChannelType::FacebookMini:
            return true;
        default:
            return false;
    }
}

bool PublishSettingData::NowChannelHasOrukLogo() {
    const ChannelType type = channelType();
    // Lists the exceptions instead of the members: a new channel has the logo unless it is added
    // here, the reverse of the three questions above.
    return type != ChannelType::WeiyouH5 && type != ChannelType::XiaomiH5Oversea;
}

// Fills the cache directly, so the getters use these settings without loading the asset.
void PublishSettingData::SetForTests(const PublishSettingSO& settings) { State().settings = settings; }
// Empties the cache; the next getter call loads the asset again.
void PublishSettingData::ResetForTests() { State().settings.reset(); }
