/*
 * Checks the per-channel switches, the parsing of settings from JSON and the settings asset that
 * ships with the game. PublishSettingData holds one static set of settings for the whole process,
 * so tests that touch it reset it afterwards to keep their values out of later tests.
 */
#include <gtest/gtest.h>

#include "data/config/PublishSettingData.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

TEST(PublishSettingsTest, ChannelSwitches) {
    struct Case {
        ChannelType type;
        bool oversea, fullAd, share, logo;
    };
    const Case cases[] = {
        {ChannelType::None, false, false, true, true},
        {ChannelType::VivoMini, false, false, false, true},
        {ChannelType::Taptap, false, true, true, true},
        {ChannelType::GooglePlay, true, false, false, true},
        {ChannelType::KuaishouMini, false, false, false, true},
        {ChannelType::WeiyouH5, true, false, false, false},
        {ChannelType::KuaishouMiniOversea, true, true, false, true},
        {ChannelType::FacebookMini, true, true, true, true},
        {ChannelType::XiaomiOversea, true, true, false, true},
        {ChannelType::XiaomiH5Oversea, true, false, false, false},
        {ChannelType::Xiaomi, false, false, false, true},
    };
    // The settings are replaced as a whole on each pass, so nothing but the channel differs
    // between cases.
    for (const Case& c : cases) {
        // All cases share the same four checks, so the trace puts the channel name into a failure
        // message.
        SCOPED_TRACE(std::string(ChannelTypeName(c.type)));
        PublishSettingSO so;
        so.channelType = c.type;
        PublishSettingData::SetForTests(so);
        EXPECT_EQ(PublishSettingData::NowChannelIsOversea(), c.oversea);
        EXPECT_EQ(PublishSettingData::NowChannelHasFullAd(), c.fullAd);
        EXPECT_EQ(PublishSettingData::NowChannelHasShare(), c.share);
        EXPECT_EQ(PublishSettingData::NowChannelHasOrukLogo(), c.logo);
    }
    PublishSettingData::ResetForTests();
}

TEST(PublishSettingsTest, ReadsTheAssetFieldsAndFallsBackOnBadOnes) {
    const auto so = PublishSettingSO::FromJson(engine::Json::parse(
        R"({"channelType": "FacebookMini", "language": 2, "levelRepeat": 3, "reduceAIRefresh": true})"));
    EXPECT_EQ(so.channelType, ChannelType::FacebookMini);
    EXPECT_EQ(so.language, ForcedLanguage::Portuguese);
    EXPECT_EQ(so.levelRepeat, 3);
    EXPECT_TRUE(so.reduceAIRefresh);

    // Capturing starts after the valid parse, so the count below covers the bad input alone.
    engine::LogCapture log;
    const auto bad = PublishSettingSO::FromJson(engine::Json::parse(
        R"({"channelType": "Steam", "language": 9, "levelRepeat": "two", "reduceAIRefresh": 1})"));
    EXPECT_EQ(bad.channelType, ChannelType::None);
    EXPECT_EQ(bad.language, ForcedLanguage::Default);
    EXPECT_EQ(bad.levelRepeat, 1);
    EXPECT_FALSE(bad.reduceAIRefresh);
    // Each bad field is reported once and falls back by itself: an unknown name, a number out of
    // range, text for a number and the number 1 for a boolean.
    EXPECT_EQ(log.Count("PublishSettingSO: field"), 4);
    // A root that is not an object also gives defaults; it comes after the count so that its own
    // messages can't change it.
    EXPECT_EQ(PublishSettingSO::FromJson(engine::Json::array()).channelType, ChannelType::None);
}

TEST(PublishSettingsTest, TheShippedAssetLoads) {
    // Without this reset, settings left by another test could be read in place of the asset.
    PublishSettingData::ResetForTests();
    engine::LogCapture log;
    EXPECT_EQ(PublishSettingData::channelType(), ChannelType::Taptap);
    EXPECT_EQ(PublishSettingData::language(), ForcedLanguage::Default);
    EXPECT_GE(PublishSettingData::levelRepeat(), 1);
    EXPECT_FALSE(log.Contains("PublishSettingSO"));
    PublishSettingData::ResetForTests();
}
