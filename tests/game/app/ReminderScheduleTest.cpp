/*
 * Checks when the common reminders fall due, which text each one carries, and how a text with
 * several variants is picked. The schedule tests fix the time zone and the clock, then read the
 * pending notifications in order, so the waits can be compared exactly. The variant test needs no
 * application, only a seeded random generator.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>

#include "tests/game/app/AppFixture.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Random.h"

class ReminderScheduleTest : public AppFixture {
protected:
    void SetUp() override {
        // Left empty when TZ is not set, so TearDown can tell whether to restore it or remove it.
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the changed TZ; TearDown calls it again for the same reason.
        tzset();
        AppFixture::SetUp();
        GameApplication::StartupScene() = "";
        app = StartApplication();
    }
    void TearDown() override {
        engine::LocalClock::SetFixedNow(std::nullopt);
        AppFixture::TearDown();
        if (savedTz_)
            setenv("TZ", savedTz_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::vector<double> WaitsAt(int hour, int minute) {
        // 2026-03-10 (UTC) at the given time.
        const int64_t day = engine::LocalClock::DaysFromCivil(2026, 3, 10) -
                            engine::LocalClock::DaysFromCivil(1970, 1, 1);
        // The clock takes milliseconds since 1970. The 64-bit day count keeps the product from
        // overflowing an int.
        engine::LocalClock::SetFixedNow((day * 86400 + hour * 3600 + minute * 60) * 1000);
        // Without this, a second call in the same test would also return the earlier call's
        // reminders.
        engine::LocalNotifications::ClearAll();
        app->AddCommonLocalNotifications("m", "a", "b");
        std::vector<double> waits;
        for (const auto& p : engine::LocalNotifications::pending()) waits.push_back(p.waitSeconds);
        return waits;
    }
    std::optional<std::string> savedTz_;
    GameApplication* app = nullptr;
};

// Entries 1 to 3 land at 12:00 and entries 4 to 6 at 18:00, whatever the starting time: from
// 12:00, 48 hours leads to noon and 78 hours to 18:00. The first comes 24 hours later by day, but
// at 22:00 for the late starts: 23:30 plus 22.5 hours, or 5:30 plus 16.5.
TEST_F(ReminderScheduleTest, SevenRemindersByTheHour) {
    constexpr double H = 3600;
    // Before 6:00 the night counts as the previous day.
    EXPECT_EQ(WaitsAt(5, 30), (std::vector<double>{16.5 * H, 30.5 * H, 78.5 * H, 126.5 * H, 60.5 * H, 108.5 * H,
                                                   156.5 * H}));
    EXPECT_EQ(WaitsAt(6, 0), (std::vector<double>{24 * H, 54 * H, 102 * H, 150 * H, 84 * H, 132 * H, 180 * H}));
    EXPECT_EQ(WaitsAt(12, 0), (std::vector<double>{24 * H, 48 * H, 96 * H, 144 * H, 78 * H, 126 * H, 174 * H}));
    EXPECT_EQ(WaitsAt(22, 59), (std::vector<double>{24 * H, 37 * H + 60, 85 * H + 60, 133 * H + 60, 67 * H + 60,
                                                    115 * H + 60, 163 * H + 60}));
    EXPECT_EQ(WaitsAt(23, 30), (std::vector<double>{22.5 * H, 36.5 * H, 84.5 * H, 132.5 * H, 66.5 * H, 114.5 * H,
                                                    162.5 * H}));
}

TEST_F(ReminderScheduleTest, TextsComeFromTheirOwnMessages) {
    // Called only to fill the pending list; the waits are not needed here.
    WaitsAt(12, 0);
    const auto& pending = engine::LocalNotifications::pending();
    ASSERT_EQ(pending.size(), 7u);
    EXPECT_EQ(pending[0].text, "m");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(pending[i].text, "a");
    for (int i = 4; i <= 6; ++i) EXPECT_EQ(pending[i].text, "b");
}

TEST(ReminderVariants, OneVariantEachWithTheSameChance) {
    // A fixed seed makes the draws repeatable, so the count limits below cannot fail by chance
    // from run to run.
    engine::Random::InitState(3);
    EXPECT_EQ(TovuApplication::getRandomString("whole text"), "whole text");
    EXPECT_EQ(TovuApplication::getRandomString(""), "");
    std::map<std::string, int> seen;
    for (int i = 0; i < 2000; ++i) ++seen[TovuApplication::getRandomString("left|||right")];
    ASSERT_EQ(seen.size(), 2u);
    // An even split of 2000 draws gives about 1000 each with a deviation near 22, so 900 leaves
    // ample room yet catches a biased choice.
    EXPECT_GT(seen["left"], 900);
    EXPECT_GT(seen["right"], 900);
    seen.clear();
    // Splits into three pieces, "", "x" and "", and the two empty ones share one map key.
    for (int i = 0; i < 300; ++i) ++seen[TovuApplication::getRandomString("|||x|||")];
    EXPECT_EQ(seen.size(), 2u);  // "", "x" (empty pieces count)
}
