// The online-service settings of the ad stand-in and the remote parameters:
// good values are taken, bad ones reported by key and left at the default.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "services/OnlineServiceSettings.h"

namespace {

using Client = engine::StandaloneAdMediationClient;

// One settings document and the key it should be reported under. A document may hold several
// entries, but a bad case holds a single bad one, so exactly one problem is expected.
struct SettingCase {
    const char* name;
    const char* json;
    const char* problemKey;  // empty when every entry is usable
};

class AdStandInSettings : public ::testing::TestWithParam<SettingCase> {};

// Reads the document, keeps the problems that concern the keys listed here and compares them with
// the case. The settings it returns are ignored; their values are checked in a separate test.
TEST_P(AdStandInSettings, TakesGoodValuesAndNamesTheBadKey) {
    std::vector<std::string> problems;
    OnlineServiceSettings::FromJson(engine::Json::parse(GetParam().json), &problems);
    // Only the entries of the ad stand-in and the remote parameters (the
    // other required entries are missing from these documents).
    const std::vector<std::string> keys = {"ad_playback_order",    "ad_interstitial_order", "ad_countdown_seconds",
                                           "ad_auto_close_seconds", "remote_params_url",     "remote_params_at_start"};
    // A key is searched for with its quotes, so it matches as a whole name and not as part of a
    // longer one. A message naming two of the keys would be added twice and fail the count of one.
    std::vector<std::string> mine;
    for (const std::string& p : problems)
        for (const std::string& key : keys)
            if (p.find("\"" + key + "\"") != std::string::npos) mine.push_back(p);
    if (std::string(GetParam().problemKey).empty()) {
        // The message is built only when the check fails, and then the list has a first element to
        // show.
        EXPECT_TRUE(mine.empty()) << mine.front();
    } else {
        // Stops the test when the count is wrong, so front() below has an element to read.
        ASSERT_EQ(mine.size(), 1u);
        EXPECT_NE(mine.front().find(GetParam().problemKey), std::string::npos) << mine.front();
    }
}

// The good document includes edge values: a countdown of 0 and an automatic close after 600 s. On
// the other side, 61 is too long a countdown, 2.5 is refused for not being whole, and -1 for being
// negative. Plain http is refused for an ordinary host but accepted for the loopback address.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdStandInSettings,
    ::testing::Values(
        SettingCase{"NoneGiven", "{}", ""},
        SettingCase{"AllGood",
                    R"({"ad_playback_order": "close-reward", "ad_interstitial_order": "fail-close",
                        "ad_countdown_seconds": 0, "ad_auto_close_seconds": 600,
                        "remote_params_url": "https://config.example.org/moto", "remote_params_at_start": true})",
                    ""},
        SettingCase{"UnknownPlaybackOrder", R"({"ad_playback_order": "reward"})", "ad_playback_order"},
        SettingCase{"OrderNotText", R"({"ad_interstitial_order": 1})", "ad_interstitial_order"},
        SettingCase{"CountdownTooLong", R"({"ad_countdown_seconds": 61})", "ad_countdown_seconds"},
        SettingCase{"CountdownFraction", R"({"ad_countdown_seconds": 2.5})", "ad_countdown_seconds"},
        SettingCase{"NegativeWait", R"({"ad_auto_close_seconds": -1})", "ad_auto_close_seconds"},
        SettingCase{"PlainHttpElsewhere", R"({"remote_params_url": "http://config.example.org"})",
                    "remote_params_url"},
        SettingCase{"LoopbackHttp", R"({"remote_params_url": "http://127.0.0.1:8080"})", ""},
        SettingCase{"StartNotABool", R"({"remote_params_at_start": "yes"})", "remote_params_at_start"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdStandInSettingsValues, AreReadIntoTheSettings) {
    // Passing nullptr for the problem list is allowed when the caller doesn't want the messages.
    const OnlineServiceSettings s = OnlineServiceSettings::FromJson(
        engine::Json::parse(R"({"ad_playback_order": "close-only", "ad_interstitial_order": "play-fail",
                               "ad_countdown_seconds": 7, "ad_auto_close_seconds": 0,
                               "remote_params_url": "embedded", "remote_params_at_start": true})"),
        nullptr);
    EXPECT_EQ(s.adPlaybackOrder, Client::PlaybackOrder::CloseOnly);
    EXPECT_EQ(s.adInterstitialOrder, Client::InterstitialOrder::PlayFailure);
    EXPECT_FLOAT_EQ(s.adCountdownSeconds, 7.0f);
    EXPECT_FLOAT_EQ(s.adAutoCloseSeconds, 0.0f);
    EXPECT_EQ(s.remoteParamsUrl, "embedded");
    EXPECT_TRUE(s.remoteParamsAtStart);
    // An empty object leaves the defaults in place, which shows that the values above came from
    // the document.
    const OnlineServiceSettings defaults = OnlineServiceSettings::FromJson(engine::Json::object(), nullptr);
    EXPECT_EQ(defaults.adPlaybackOrder, Client::PlaybackOrder::RewardThenClose);
    EXPECT_FALSE(defaults.remoteParamsAtStart) << "nothing asks for the remote parameters by default";
}

}  // namespace
