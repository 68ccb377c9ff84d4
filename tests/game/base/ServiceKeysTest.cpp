/*
 * Checks that the service keys load from the shipped asset, that bad fields fall back to empty
 * strings, and that SDK start-up passes the keys on without logging them. The keys and both
 * clients keep state for the whole process, so tests reset them around their use. Log captures
 * prove both sides: which field is reported, and that no value appears.
 */
#include "base/ServiceKeys.h"

#include <gtest/gtest.h>

#include "base/SDKControllerBase.h"
#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/CrashReport.h"

namespace {

TEST(ServiceKeysTest, TheShippedAssetHoldsEveryKey) {
    // Drops keys loaded by an earlier test, so that loading happens while the log is being
    // captured.
    ServiceKeys::ResetForTests();
    engine::LogCapture log;
    const ServiceKeys& keys = ServiceKeys::Current();
    EXPECT_FALSE(keys.moreGameApiKey.empty());
    EXPECT_FALSE(keys.analyticsAppKey.empty());
    EXPECT_FALSE(keys.crashReportAppId.empty());
    EXPECT_FALSE(log.Contains("ServiceKeys"));
}

// A bad asset names the field at fault; the values never reach the log.
TEST(ServiceKeysTest, BadFieldsAreNamedWithoutTheirValues) {
    engine::LogCapture log;
    const auto keys = ServiceKeys::FromJson(engine::Json::parse(
        R"({"moreGameApiKey": 5, "analyticsAppKey": "", "crashReportAppId": "secret-id-1"})"));
    EXPECT_EQ(keys.moreGameApiKey, "");
    EXPECT_EQ(keys.analyticsAppKey, "");
    EXPECT_EQ(keys.crashReportAppId, "secret-id-1");
    EXPECT_TRUE(log.Contains("field \"moreGameApiKey\""));
    EXPECT_TRUE(log.Contains("field \"analyticsAppKey\""));
    EXPECT_FALSE(log.Contains("secret-id-1"));
    // An array has no named fields at all; parsing still returns keys, left empty, instead of
    // throwing.
    EXPECT_EQ(ServiceKeys::FromJson(engine::Json::array()).crashReportAppId, "");
}

TEST(ServiceKeysTest, SdkStartUpHandsTheKeysToTheClientsWithoutLoggingThem) {
    ServiceKeys::ResetForTests();
    // Verbose output is switched on before start-up, so the check also covers messages that are
    // written only in that mode.
    engine::Debug::SetVerbose(true);
    engine::LogCapture log;
    SDKControllerBase::InitSDK();
    engine::Debug::SetVerbose(false);
    const ServiceKeys& keys = ServiceKeys::Current();
    EXPECT_EQ(engine::Analytics::appKey(), keys.analyticsAppKey);
    EXPECT_FALSE(log.Contains(keys.analyticsAppKey));
    EXPECT_EQ(engine::CrashReport::appId(), keys.crashReportAppId);
    EXPECT_FALSE(log.Contains(keys.crashReportAppId));
    // Clears the ids that start-up left in the two clients, so later tests do not find them.
    engine::Analytics::ResetForTests();
    engine::CrashReport::ResetForTests();
}

}  // namespace
