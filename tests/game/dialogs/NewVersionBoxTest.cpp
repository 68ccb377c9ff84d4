/*
 * Checks how two version texts are ordered and when the box for a newer version appears.
 * CompareVersion is tried on its own first; then Show is run in a started application against
 * remote documents that are absent, newer, older or malformed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "dialogs/NewVersionBox.h"
#include "engine/core/Log.h"
#include "tests/game/app/AppFixture.h"

// The result is 1 when the second version is newer and -1 when the first is. Parts compare as
// numbers, so 1.9 is older than 1.10, and on equal parts the longer text is newer.
TEST(NewVersionBoxTest, CompareVersion) {
    struct Case {
        const char* v1;
        const char* v2;
        int result;
    };
    const Case cases[] = {
        {"1.4.2", "1.4.2", 0}, {"1.4.2", "1.4.3", 1}, {"1.9", "1.10", 1}, {"1.10", "1.9", -1},
        {"1.4", "1.4.0", 1},   {"1.4.0", "1.4", -1},  {"2", "10", 1},     {"1.4.2", "1.4.02", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewVersionBox::CompareVersion(c.v1, c.v2), c.result) << c.v1 << " " << c.v2;
    EXPECT_THROW(NewVersionBox::CompareVersion("1.x", "1.2"), std::invalid_argument);
    EXPECT_EQ(NewVersionBox::CompareVersion("2.x", "1.2"), -1);  // the walk stops before the bad part
}

class NewVersionBoxShowTest : public AppFixture {};

TEST_F(NewVersionBoxShowTest, ShowsOnlyForANewerRemoteVersion) {
    GameApplication::StartupScene() = "";
    GameApplication* app = StartApplication();
    engine::LogCapture log;
    EXPECT_EQ(NewVersionBox::Show(), nullptr);
    EXPECT_TRUE(log.Contains("VersionUpgradeDialog => "));
    app->mRemoteJsonData =
        engine::Json::parse(R"({"lastVersion": {"version": "999.0", "content": "New!", "url": "u"}})");
    NewVersionBox* box = NewVersionBox::Show();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->content(), "New!");
    app->mRemoteJsonData =
        engine::Json::parse(R"({"lastVersion": {"version": "0.0.1", "content": "Old", "url": "u"}})");
    EXPECT_EQ(NewVersionBox::Show(), nullptr);
    app->mRemoteJsonData =
        engine::Json::parse(R"({"lastVersion": {"version": "x.1", "content": "c", "url": "u"}})");
    // The bad number does not escape as an exception here: Show logs it and returns no box.
    EXPECT_EQ(NewVersionBox::Show(), nullptr);
    EXPECT_TRUE(log.Contains("is not a number"));
    // The start-up hook shows it when a document arrives.
    app->mRemoteJsonData =
        engine::Json::parse(R"({"lastVersion": {"version": "999.1", "content": "Hook", "url": "u"}})");
    // Emptied so that the line found below can only come from the hook.
    log.Clear();
    app->onGetRemoteParamsCompleted.Invoke();
    EXPECT_TRUE(log.Contains("NewVersionBox: Hook"));
}
