#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

// The publishing channel a build is made for.
enum class ChannelType : int {
    None = 0,
    VivoMini = 1,
    OppoMini = 2,
    XiaomiMini = 3,
    Leyuan233 = 4,
    Taptap = 5,
    Oppo = 6,
    Vivo = 7,
    Xiaomi = 8,
    GooglePlay = 9,
    Weixin = 10,
    Douyin = 11,
    ZhifubaoMini = 12,
    TaobaoMini = 13,
    KuaishouMini = 14,
    Haoyoukuaibao = 15,
    Jiuyou = 16,
    WeiyouH5 = 17,
    HaoyoukuaibaoMini = 18,
    KuaishouMiniOversea = 19,
    FacebookMini = 20,
    XiaomiOversea = 21,
    XiaomiH5Oversea = 22,
};

// A language forced on the configuration tables, or Default for the device's.
enum class ForcedLanguage : int { Default = 0, English = 1, Portuguese = 2 };

std::string_view ChannelTypeName(ChannelType type);
std::optional<ChannelType> ParseChannelType(std::string_view name);
std::string_view ForcedLanguageName(ForcedLanguage language);
std::optional<ForcedLanguage> ParseForcedLanguage(std::string_view name);

// The four values fixed per build, as stored in the settings asset
// "PublishSettingSO" (assets/PublishSettingSO.json).
struct PublishSettingSO {
    ChannelType channelType = ChannelType::None;
    ForcedLanguage language = ForcedLanguage::Default;
    int levelRepeat = 1;
    bool reduceAIRefresh = false;

    // Reads the asset's JSON; a missing field keeps its default and a field
    // that is not usable is logged and keeps its default. Enum fields take the
    // value name or the number.
    static PublishSettingSO FromJson(const engine::Json& data);
};

// The build's publish settings, read from the settings asset at first use
// and fixed for the process, with the per-channel feature tests.
class PublishSettingData {
public:
    static ChannelType channelType();
    static ForcedLanguage language();
    static int levelRepeat();
    static bool reduceAIRefresh();

    static bool NowChannelIsOversea();
    static bool NowChannelHasFullAd();
    static bool NowChannelHasShare();
    static bool NowChannelHasOrukLogo();

    // Tests: replace the settings in force, or forget them so the next use
    // reads the asset again.
    static void SetForTests(const PublishSettingSO& settings);
    static void ResetForTests();
};
