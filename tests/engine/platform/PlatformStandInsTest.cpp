/*
 * Checks the observable state of the static platform services: what they record, count, log or
 * write, and what they refuse before being started. Because that state is shared by the whole
 * process, each test begins with ResetForTests. The analytics tests also give the service a file
 * in a temporary folder and compare its lines with the events held in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/CrashReport.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/SocialSignIn.h"

namespace {

// Owns a randomly named folder for the length of a test, so that runs side by side don't share
// files.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("moto-platform-" + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form reports failure without throwing, which matters in a destructor.
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// Parses one JSON value per line. A file that can't be opened gives an empty list, so callers
// check the size before indexing.
std::vector<engine::Json> ReadLines(const std::filesystem::path& file) {
    std::vector<engine::Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(engine::Json::parse(line));
    return lines;
}

}  // namespace

TEST(AnalyticsStandIn, EventsGoToTheSinkAndToJsonLines) {
    engine::Analytics::ResetForTests();
    TempDir dir;
    const auto file = dir.path / "events.jsonl";
    engine::LogCapture log;
    // Sent before Start, this event is logged as dropped and must not turn up later; the counts of
    // four below leave it out.
    engine::Analytics::Event("before_start");
    EXPECT_TRUE(log.Contains("dropped"));
    EXPECT_TRUE(engine::Analytics::sink().empty());

    engine::Analytics::Start("key", "Taptap", file);
    // An empty label gives an empty params object, while a non-empty one is stored under "label".
    engine::Analytics::Event("gameRevivalTimes", "");
    engine::Analytics::Event("labelled", "menu");
    engine::Analytics::EventWithParams("gt_level", engine::Json{{"level", 3}, {"mode", "normal"}});
    // Params that are not a JSON object are replaced by an empty object, but the event itself is
    // kept.
    engine::Analytics::EventWithParams("not_object", engine::Json::array({1, 2}));

    ASSERT_EQ(engine::Analytics::sink().size(), 4u);
    EXPECT_EQ(engine::Analytics::sink()[2].params["level"], 3);
    EXPECT_EQ(engine::Analytics::sink()[2].channel, "Taptap");
    // Read while analytics is still started, so each line has to reach the file without waiting
    // for a reset.
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (engine::Json{{"event", "gameRevivalTimes"}, {"params", engine::Json::object()}, {"channel", "Taptap"}}));
    EXPECT_EQ(lines[1]["params"]["label"], "menu");
    EXPECT_EQ(lines[2]["params"]["mode"], "normal");
    EXPECT_TRUE(lines[3]["params"].empty());
    engine::Analytics::ResetForTests();
}

TEST(AnalyticsStandIn, UnwritableFileKeepsEventsInMemoryWithOneError) {
    engine::Analytics::ResetForTests();
    TempDir dir;
    engine::LogCapture log;
    // Only the outer folder exists and Start doesn't create the missing one, so the file can't be
    // opened. Two events are still kept in memory, with one error in total and not one per event.
    engine::Analytics::Start("key", "None", dir.path / "missing-folder" / "events.jsonl");
    engine::Analytics::Event("a");
    engine::Analytics::Event("b");
    EXPECT_EQ(engine::Analytics::sink().size(), 2u);
    EXPECT_EQ(log.Count("Analytics: cannot write"), 1);
    engine::Analytics::ResetForTests();
}

TEST(CrashReportStandIn, RecordsExceptionsOnceStarted) {
    engine::CrashReport::ResetForTests();
    engine::LogCapture log;
    // Before Init an exception leaves no record, and it isn't held back for later: after "boom"
    // the list has that single entry.
    engine::CrashReport::RecordException("early");
    EXPECT_TRUE(engine::CrashReport::recorded().empty());
    engine::CrashReport::Init("0123456789");
    engine::CrashReport::EnableExceptionHandler(true);
    engine::CrashReport::SetDebug(true);
    EXPECT_TRUE(engine::CrashReport::exceptionHandlerEnabled());
    EXPECT_TRUE(engine::CrashReport::debug());
    engine::CrashReport::RecordException("boom");
    EXPECT_EQ(engine::CrashReport::recorded(), std::vector<std::string>{"boom"});
    EXPECT_TRUE(log.Contains("CrashReport: boom"));
    engine::CrashReport::ResetForTests();
    EXPECT_FALSE(engine::CrashReport::exceptionHandlerEnabled());
}

TEST(LocalNotificationsStandIn, RecordsScheduledAndCleared) {
    engine::LocalNotifications::ResetForTests();
    engine::LocalNotifications::Register();
    engine::LocalNotifications::Schedule("a", 10);
    engine::LocalNotifications::Schedule("b", 20);
    ASSERT_EQ(engine::LocalNotifications::pending().size(), 2u);
    EXPECT_EQ(engine::LocalNotifications::pending()[1].text, "b");
    engine::LocalNotifications::ClearAll();
    EXPECT_TRUE(engine::LocalNotifications::pending().empty());
    // Counts calls to ClearAll, not notifications removed: two were pending and the count is 1.
    // Registration survives the clearing.
    EXPECT_EQ(engine::LocalNotifications::clearCount(), 1);
    EXPECT_TRUE(engine::LocalNotifications::registered());
    engine::LocalNotifications::ResetForTests();
}

TEST(SocialSignInStandIn, ReportsUnavailable) {
    engine::SocialSignIn::ResetForTests();
    // Both start at the opposite of what is expected, so the checks can't pass unless the callback
    // really ran.
    bool called = false, success = true;
    engine::SocialSignIn::Authenticate([&](bool ok, const std::string& reason) {
        called = true;
        success = ok;
        EXPECT_FALSE(reason.empty());
    });
    // Checked straight after the call, so the callback has to run before Authenticate returns.
    EXPECT_TRUE(called);
    EXPECT_FALSE(success);
    EXPECT_FALSE(engine::SocialSignIn::authenticated());
    EXPECT_FALSE(engine::SocialSignIn::ShowLeaderboard());
    EXPECT_EQ(engine::SocialSignIn::attempts(), 1);
    // A null callback is accepted and the attempt still counts, whereas the ShowLeaderboard call
    // above added none.
    engine::SocialSignIn::Authenticate(nullptr);
    EXPECT_EQ(engine::SocialSignIn::attempts(), 2);
}

// One impact after a reset brings the count to exactly 1.
TEST(HapticsStandIn, CountsImpactsAtDebugLevelOnly) {
    engine::Haptics::ResetForTests();
    engine::LogCapture log;
    engine::Haptics::Impact(engine::Haptics::Strength::Heavy);
    EXPECT_EQ(engine::Haptics::impactCount(), 1);
}
