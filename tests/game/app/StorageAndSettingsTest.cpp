/*
 * Checks the key-value wrappers, the default SDK operations, the ad callback queue, the channel
 * settings and the new-version box. The tests on AppFixture run against an engine and a store that
 * CrashAndRestart can cut off, which separates values that were saved from values that were merely
 * set. Publish settings are process-wide: SetForTests puts one in place and ResetForTests drops
 * it, so a test that needs a certain channel has to set or reset it first. Results that come as
 * events or log lines are gathered in local vectors or a LogCapture, which must be in place before
 * the call under test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "AppFixture.h"
#include "base/SDKControllerBase.h"
#include "dialogs/NewVersionBox.h"
#include "engine/core/Random.h"
#include "services/AdManager.h"
#include "services/SDKController.h"

class StorageWrappersTest : public AppFixture {};

TEST_F(StorageWrappersTest, WritesAreReadAtOnceButLostWithoutSave) {
    SDKControllerBase::SetInt("i", 7);
    SDKControllerBase::SetFloat("f", 0.25f);
    SDKControllerBase::SetString("s", "text");
    EXPECT_EQ(SDKControllerBase::GetInt("i"), 7);
    EXPECT_FLOAT_EQ(SDKControllerBase::GetFloat("f"), 0.25f);
    EXPECT_EQ(SDKControllerBase::GetString("s"), "text");
    EXPECT_TRUE(SDKControllerBase::HasKey("i"));
    // Nothing was saved before this point, so the restart drops the 7, and the lookup below
    // returns its fallback of -1 instead.
    CrashAndRestart();
    EXPECT_FALSE(SDKControllerBase::HasKey("i"));
    EXPECT_EQ(SDKControllerBase::GetInt("i", -1), -1);
    EXPECT_EQ(SDKControllerBase::GetString("s"), "");
    EXPECT_EQ(SDKControllerBase::GetString("s", "d"), "d");

    SDKControllerBase::SetInt("i", 7);
    // This call is what lets the 7 outlive the second restart; the first round set the same key
    // without it and lost the value.
    engine::PlayerPrefs::Save();
    CrashAndRestart();
    EXPECT_EQ(SDKControllerBase::GetInt("i"), 7);
    SDKControllerBase::DeleteKey("i");
    // Deleting a key that was never stored has to return quietly; an exception here would fail the
    // test.
    SDKControllerBase::DeleteKey("absent");
    EXPECT_FALSE(SDKControllerBase::HasKey("i"));
}

TEST_F(StorageWrappersTest, AdsDisableSurvivesARestart) {
    GameApplication::StartupScene() = "";
    GameApplication* app = StartApplication();
    // No Save follows, unlike in the wrapper test above, so the flag has to be kept without the
    // caller's help. The app pointer is used again after the restart, so the restart must leave
    // that object alive.
    app->SetAdsDisable(true);
    CrashAndRestart();
    EXPECT_TRUE(app->AdsDisable());
}

TEST_F(StorageWrappersTest, DefaultSdkOperations) {
    std::vector<bool> login, video;
    // Both handlers are added before the calls that raise the events. Collecting into vectors also
    // catches an event raised twice, which a single bool would hide.
    EventController::sdkLoginResultEvent().Add([&](bool ok) { login.push_back(ok); });
    EventController::rewardVideoWatchOverEvent().Add([&](bool ok) { video.push_back(ok); });
    SDKControllerBase::Login();
    SDKControllerBase::CreateRewardAd();
    EXPECT_EQ(login, std::vector<bool>{true});
    EXPECT_EQ(video, std::vector<bool>{true});
    EXPECT_FALSE(SDKControllerBase::HasShortCut());
    EXPECT_EQ(SDKControllerBase::GetWindowSafeAreaHeight(), 0.0f);

    PublishSettingSO taptap;
    taptap.channelType = ChannelType::Taptap;
    PublishSettingData::SetForTests(taptap);
    engine::LogCapture log;
    // The two ends of the argument are tested because they need no fixed random seed: 0.0 must
    // show nothing in 50 tries and 1.0 must show every time. Repeating the call catches an edge
    // value that slips through now and then.
    for (int i = 0; i < 50; ++i) SDKControllerBase::ShowFullPageAd(0.0f);
    EXPECT_EQ(log.Count("如果该渠道有 展示插屏广告"), 0);
    for (int i = 0; i < 50; ++i) SDKControllerBase::ShowFullPageAd(1.0f);
    EXPECT_EQ(log.Count("如果该渠道有 展示插屏广告"), 50);
    // With default settings back in place even 1.0 shows nothing, so the count stays at 50: the
    // channel decides before the argument does.
    PublishSettingData::SetForTests(PublishSettingSO{});
    SDKControllerBase::ShowFullPageAd(1.0f);
    EXPECT_EQ(log.Count("如果该渠道有 展示插屏广告"), 50);
}

TEST_F(StorageWrappersTest, TrackSendsTheValueNameWithAnEmptyLabel) {
    SDKControllerBase::InitSDK();
    // Drops whatever InitSDK may have sent, so that entries 0 and 1 below belong to the two Track
    // calls.
    engine::Analytics::ClearSink();
    SDKController::Track(TrackData::TrackType::gameRevivalTimes);
    SDKController::Track(TrackData::TrackType::bossChallengePeopleCount);
    // An ASSERT, because the next lines index the sink and would read past its end if an event
    // were missing.
    ASSERT_EQ(engine::Analytics::sink().size(), 2u);
    EXPECT_EQ(engine::Analytics::sink()[0].event, "gameRevivalTimes");
    EXPECT_EQ(engine::Analytics::sink()[1].event, "bossChallengePeopleCount");
    EXPECT_TRUE(engine::Analytics::sink()[0].params.empty());
    EXPECT_EQ(TrackData::Name(TrackData::TrackType::golfUserCount), "golfUserCount");
}

TEST_F(StorageWrappersTest, AdQueueRaisesOnTheMainThreadInOrder) {
    AdManager* ads = engine::GameObject::Create("Ads")->AddComponent<AdManager>();
    std::vector<std::string> seen;
    EventController::rewardVideoWatchOverEvent().Add([&](bool w) { seen.push_back(w ? "watched" : "skipped"); });
    EventController::adsVideoCloseEvent().Add([&] { seen.push_back("closed"); });
    // The ad callbacks come in on a second thread. Joining it first means both calls are over when
    // the vector is checked, so an empty vector proves they were queued and not raised on the
    // spot.
    std::thread sdk([ads] {
        ads->OnRewardedVideoEnd(false);
        ads->OnAdVideoClosed();
    });
    sdk.join();
    EXPECT_TRUE(seen.empty());
    // One step empties the queue on this thread, in order of arrival: the false becomes "skipped",
    // then comes "closed".
    engine_->Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"skipped", "closed"}));
    EXPECT_EQ(ads->pendingCount(), 0u);
}

TEST(PublishSettingsTest, ChannelSwitches) {
    struct Case {
        ChannelType type;
        bool oversea, fullAd, share, logo;
    };
    // The columns vary independently, so none can be derived from another: GooglePlay is oversea
    // without full ads, while Taptap has full ads without being oversea.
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
    for (const Case& c : cases) {
        // Adds the channel name to a failure message; without it the shared expectations below
        // would not tell which row broke.
        SCOPED_TRACE(std::string(ChannelTypeName(c.type)));
        PublishSettingSO so;
        so.channelType = c.type;
        PublishSettingData::SetForTests(so);
        EXPECT_EQ(PublishSettingData::NowChannelIsOversea(), c.oversea);
        EXPECT_EQ(PublishSettingData::NowChannelHasFullAd(), c.fullAd);
        EXPECT_EQ(PublishSettingData::NowChannelHasShare(), c.share);
        EXPECT_EQ(PublishSettingData::NowChannelHasOrukLogo(), c.logo);
    }
    // Removes the last row's override, so that later tests do not run as the Xiaomi channel.
    PublishSettingData::ResetForTests();
}

TEST(PublishSettingsTest, ReadsTheAssetFieldsAndFallsBackOnBadOnes) {
    const auto so = PublishSettingSO::FromJson(engine::Json::parse(
        R"({"channelType": "FacebookMini", "language": 2, "levelRepeat": 3, "reduceAIRefresh": true})"));
    EXPECT_EQ(so.channelType, ChannelType::FacebookMini);
    EXPECT_EQ(so.language, ForcedLanguage::Portuguese);
    EXPECT_EQ(so.levelRepeat, 3);
    EXPECT_TRUE(so.reduceAIRefresh);

    engine::LogCapture log;
    // Each field is wrong in its own way: an unknown name, a number out of range, a text for a
    // number and a number for a bool. Each one falls back alone and logs one line, hence the count
    // of 4.
    const auto bad = PublishSettingSO::FromJson(engine::Json::parse(
        R"({"channelType": "Steam", "language": 9, "levelRepeat": "two", "reduceAIRefresh": 1})"));
    EXPECT_EQ(bad.channelType, ChannelType::None);
    EXPECT_EQ(bad.language, ForcedLanguage::Default);
    EXPECT_EQ(bad.levelRepeat, 1);
    EXPECT_FALSE(bad.reduceAIRefresh);
    EXPECT_EQ(log.Count("PublishSettingSO: field"), 4);
    // A document that is an array instead of an object still yields settings, with channel None.
    EXPECT_EQ(PublishSettingSO::FromJson(engine::Json::array()).channelType, ChannelType::None);
}

TEST(PublishSettingsTest, TheShippedAssetLoads) {
    // Clears any override left by an earlier test, so the values below come from the asset itself.
    // The log capture starts before the first read in order to see complaints made while loading.
    PublishSettingData::ResetForTests();
    engine::LogCapture log;
    EXPECT_EQ(PublishSettingData::channelType(), ChannelType::Taptap);
    EXPECT_EQ(PublishSettingData::language(), ForcedLanguage::Default);
    EXPECT_GE(PublishSettingData::levelRepeat(), 1);
    EXPECT_FALSE(log.Contains("PublishSettingSO"));
    PublishSettingData::ResetForTests();
}

TEST(NewVersionBoxTest, CompareVersion) {
    struct Case {
        const char* v1;
        const char* v2;
        int result;
    };
    // The result is 1 when the second version is newer and -1 when it is older. Parts compare as
    // numbers, so 1.10 beats 1.9, and with equal leading parts the longer version wins. In the
    // last row 2 and 02 are the same number but the texts differ, which gives -1 and not 0.
    const Case cases[] = {
        {"1.4.2", "1.4.2", 0}, {"1.4.2", "1.4.3", 1}, {"1.9", "1.10", 1}, {"1.10", "1.9", -1},
        {"1.4", "1.4.0", 1},   {"1.4.0", "1.4", -1},  {"2", "10", 1},    {"1.4.2", "1.4.02", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(NewVersionBox::CompareVersion(c.v1, c.v2), c.result) << c.v1 << " " << c.v2;
    // The leading parts tie at 1, so the walk goes on to "x" and throws.
    EXPECT_THROW(NewVersionBox::CompareVersion("1.x", "1.2"), std::invalid_argument);
    EXPECT_EQ(NewVersionBox::CompareVersion("2.x", "1.2"), -1);  // the walk stops before the bad part
}

// Needs its own suite name, since GoogleTest does not allow TEST and TEST_F to share one and
// NewVersionBoxTest uses plain TEST.
class NewVersionBoxShowTest : public AppFixture {};

TEST_F(NewVersionBoxShowTest, ShowsOnlyForANewerRemoteVersion) {
    GameApplication::StartupScene() = "";
    GameApplication* app = StartApplication();
    engine::LogCapture log;
    EXPECT_EQ(NewVersionBox::Show(), nullptr);
    EXPECT_TRUE(log.Contains("VersionUpgradeDialog => "));
    app->mRemoteJsonData = engine::Json::parse(R"({"lastVersion": {"version": "999.0", "content": "New!", "url": "u"}})");
    NewVersionBox* box = NewVersionBox::Show();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->content(), "New!");
    app->mRemoteJsonData = engine::Json::parse(R"({"lastVersion": {"version": "0.0.1", "content": "Old", "url": "u"}})");
    EXPECT_EQ(NewVersionBox::Show(), nullptr);
    // CompareVersion throws on such a part; Show has to turn that into a null result and a log
    // line.
    app->mRemoteJsonData = engine::Json::parse(R"({"lastVersion": {"version": "x.1", "content": "c", "url": "u"}})");
    EXPECT_EQ(NewVersionBox::Show(), nullptr);
    EXPECT_TRUE(log.Contains("is not a number"));
    // The start-up hook shows it when a document arrives.
    app->mRemoteJsonData = engine::Json::parse(R"({"lastVersion": {"version": "999.1", "content": "Hook", "url": "u"}})");
    // Without this the capture would still hold lines from the earlier Show calls.
    log.Clear();
    app->onGetRemoteParamsCompleted.Invoke();
    EXPECT_TRUE(log.Contains("NewVersionBox: Hook"));
}
