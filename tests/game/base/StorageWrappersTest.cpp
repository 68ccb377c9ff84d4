/*
 * Exercises the static SDK wrappers: key storage, the ads switch and the default login and ad
 * calls. A simulated crash drops whatever was not saved, which separates values merely set from
 * values that last.
 */
#include <gtest/gtest.h>

#include "base/SDKControllerBase.h"
#include "engine/core/Log.h"
#include "tests/game/app/AppFixture.h"

class StorageWrappersTest : public AppFixture {};

TEST_F(StorageWrappersTest, WritesAreReadAtOnceButLostWithoutSave) {
    SDKControllerBase::SetInt("i", 7);
    SDKControllerBase::SetFloat("f", 0.25f);
    SDKControllerBase::SetString("s", "text");
    EXPECT_EQ(SDKControllerBase::GetInt("i"), 7);
    EXPECT_FLOAT_EQ(SDKControllerBase::GetFloat("f"), 0.25f);
    EXPECT_EQ(SDKControllerBase::GetString("s"), "text");
    EXPECT_TRUE(SDKControllerBase::HasKey("i"));
    // Nothing was saved so far, so every key written above is gone and the getters return their
    // defaults: the one passed in, or an empty string.
    CrashAndRestart();
    EXPECT_FALSE(SDKControllerBase::HasKey("i"));
    EXPECT_EQ(SDKControllerBase::GetInt("i", -1), -1);
    EXPECT_EQ(SDKControllerBase::GetString("s"), "");
    EXPECT_EQ(SDKControllerBase::GetString("s", "d"), "d");

    SDKControllerBase::SetInt("i", 7);
    engine::PlayerPrefs::Save();
    CrashAndRestart();
    EXPECT_EQ(SDKControllerBase::GetInt("i"), 7);
    SDKControllerBase::DeleteKey("i");
    // Deleting a key that does not exist is allowed and does nothing.
    SDKControllerBase::DeleteKey("absent");
    EXPECT_FALSE(SDKControllerBase::HasKey("i"));
}

TEST_F(StorageWrappersTest, AdsDisableSurvivesARestart) {
    GameApplication::StartupScene() = "";
    GameApplication* app = StartApplication();
    // There is no explicit save here, so the setter has to save by itself for the value to survive
    // the restart.
    app->SetAdsDisable(true);
    CrashAndRestart();
    EXPECT_TRUE(app->AdsDisable());
}

TEST_F(StorageWrappersTest, DefaultSdkOperations) {
    std::vector<bool> login, video;
    EventController::sdkLoginResultEvent().Add([&](bool ok) { login.push_back(ok); });
    EventController::rewardVideoWatchOverEvent().Add([&](bool ok) { video.push_back(ok); });
    SDKControllerBase::Login();
    SDKControllerBase::CreateRewardAd();
    // The defaults report success exactly once and before the call returns; the test waits for
    // nothing.
    EXPECT_EQ(login, std::vector<bool>{true});
    EXPECT_EQ(video, std::vector<bool>{true});
    EXPECT_FALSE(SDKControllerBase::HasShortCut());
    EXPECT_EQ(SDKControllerBase::GetWindowSafeAreaHeight(), 0.0f);

    PublishSettingSO taptap;
    taptap.channelType = ChannelType::Taptap;
    PublishSettingData::SetForTests(taptap);
    engine::LogCapture log;
    // The argument acts as a chance: 0 must never show the ad and 1 must show it each time. Fifty
    // calls make a random draw that is slightly off at either end likely to be noticed.
    for (int i = 0; i < 50; ++i) SDKControllerBase::ShowFullPageAd(0.0f);
    EXPECT_EQ(log.Count("如果该渠道有 展示插屏广告"), 0);
    for (int i = 0; i < 50; ++i) SDKControllerBase::ShowFullPageAd(1.0f);
    EXPECT_EQ(log.Count("如果该渠道有 展示插屏广告"), 50);
    // With default settings the channel is no longer Taptap, so even a chance of 1 adds nothing
    // and the count stays at 50.
    PublishSettingData::SetForTests(PublishSettingSO{});
    SDKControllerBase::ShowFullPageAd(1.0f);
    EXPECT_EQ(log.Count("如果该渠道有 展示插屏广告"), 50);
}
