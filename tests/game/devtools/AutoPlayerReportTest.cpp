// The automatic player's report: the level's JSON line field by field, the
// line read back, the outcome a level process's exit gives, and the win
// rate per mode.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "devtools/AutoPlayerReport.h"
#include "devtools/AutoPlayerSuite.h"

namespace {

using Report = AutoPlayerReport;

// A run with every number set. The time and the CPU seconds have more decimals than the line
// keeps, so rounding shows: 81.256 becomes 81.26 and 1.23456 becomes 1.235.
Report::Run Sample() {
    Report::Run r;
    r.level = "305";
    r.mode = "challenge";
    r.outcome = Report::Outcome::continuedAndFinished;
    r.rank = 2;
    r.time = 81.256;
    r.gems = 3;
    r.coins = 120;
    r.kills = 4;
    r.deaths = 1;
    r.continues = 1;
    r.frames = 4875;
    r.cpuSeconds = 1.23456;
    return r;
}

TEST(AutoPlayerReport, TheLineHoldsEveryFieldInOrderWithFixedDecimals) {
    EXPECT_EQ(Report::Line(Sample()),
              "{\"level\":\"305\",\"mode\":\"challenge\",\"outcome\":\"continued and finished\",\"rank\":2,"
              "\"time\":81.26,\"gems\":3,\"coins\":120,\"kills\":4,\"deaths\":1,\"continues\":1,\"frames\":4875,"
              "\"cpu_seconds\":1.235}");
    // The failure comes last, with its quotes escaped, and only when there is one; the line above
    // has no such key.
    Report::Run failed = Sample();
    failed.failure = "hang: \"x\"";
    EXPECT_NE(Report::Line(failed).find(",\"failure\":\"hang: \\\"x\\\"\"}"), std::string::npos);
}

TEST(AutoPlayerReport, ALineReadsBackAsTheSameRun) {
    for (Report::Outcome o : {Report::Outcome::finished, Report::Outcome::died, Report::Outcome::continuedAndFinished}) {
        Report::Run r = Sample();
        r.outcome = o;
        // Covers lines with and without the failure key in one loop.
        r.failure = o == Report::Outcome::died ? "crash: signal 11" : "";
        const auto back = Report::Parse(Report::Line(r));
        ASSERT_TRUE(back) << Report::OutcomeName(o);
        // The two lines are compared, not the runs, because writing has already rounded the
        // numbers: 81.256 reads back as 81.26, which gives the same text again.
        EXPECT_EQ(Report::Line(*back), Report::Line(r));
    }
    // Valid JSON is not enough: a missing field, an unknown outcome and a level given as a number
    // are refused as well.
    for (const char* junk : {"", "not json", "[1,2]", "{\"level\":\"1\"}", "{\"level\":\"1\",\"mode\":\"normal\",\"outcome\":\"won\"}",
                             "{\"level\":1,\"mode\":\"normal\",\"outcome\":\"died\"}"})
        EXPECT_FALSE(Report::Parse(junk)) << junk;
}

// What a level process left behind. The status is the raw one from wait, not an exit code: a bare
// signal number means death by that signal, and 1 << 8 means exit status 1.
struct ExitCase {
    const char* name;
    std::string out;
    int status;
    bool killed;
    std::string failureStart;  // empty: sound
};

class AutoPlayerExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(AutoPlayerExit, ALevelProcessEndsAsItsLineAndStatusSay) {
    const ExitCase& c = GetParam();
    const Report::Run r = AutoPlayerSuite::Outcome("normal", "101", c.out, c.status, c.killed);
    EXPECT_EQ(r.level, "101");
    EXPECT_EQ(r.mode, "normal");
    EXPECT_EQ(r.failure.substr(0, c.failureStart.size()), c.failureStart);
    // Needed beside the prefix check, because an empty prefix matches any failure; a sound run
    // must have none at all.
    EXPECT_EQ(r.failure.empty(), c.failureStart.empty()) << r.failure;
}

// Output of a sound run for the level and mode the test asks about. The log line in front shows
// that the report is found among other output.
std::string Good() {
    Report::Run r = Sample();
    r.level = "101";
    r.mode = "normal";
    return "[info] noise\n" + Report::Line(r) + "\n";
}

// A killed process is a hang even with a good line and status 0, and a line for level 102 counts
// as no line when 101 was asked for.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoPlayerExit,
    ::testing::Values(ExitCase{"Sound", Good(), 0, false, ""},
                      ExitCase{"Killed", Good(), 0, true, "hang"},
                      ExitCase{"Signal", "", SIGSEGV, false, "crash: signal 11"},
                      ExitCase{"NoLine", "[info] started\n", 0, false, "crash"},
                      ExitCase{"AnotherLevelsLine", "{\"level\":\"102\",\"mode\":\"normal\",\"outcome\":\"died\"}\n", 0,
                               false, "crash"},
                      ExitCase{"BadStatusWithALine", Good(), 1 << 8, false, "the game exited with status 1"}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

TEST(AutoPlayerReport, RatesCountWinsPerModeWithFailuresApart) {
    auto run = [](const char* mode, Report::Outcome o, const char* failure) {
        Report::Run r;
        r.mode = mode;
        r.outcome = o;
        r.failure = failure;
        return r;
    };
    const std::vector<Report::Run> runs = {run("normal", Report::Outcome::finished, ""),
                                           run("normal", Report::Outcome::continuedAndFinished, ""),
                                           run("challenge_boss", Report::Outcome::died, ""),
                                           run("normal", Report::Outcome::died, "hang: killed"),
                                           run("normal", Report::Outcome::finished, "logged error: x")};
    // Winning and failing are counted apart, so the finished run with a logged error is in both:
    // normal has 4 played, 3 won and 2 failed, a rate of 3 / 4 = 0.75. Modes come in the order of
    // the runs, not by alphabet.
    const auto rates = Report::Rates(runs);
    ASSERT_EQ(rates.size(), 2u);
    EXPECT_EQ(rates[0].mode, "normal");
    EXPECT_EQ(rates[0].played, 4);
    EXPECT_EQ(rates[0].won, 3);
    EXPECT_EQ(rates[0].failed, 2);
    EXPECT_EQ(Report::RateLine(rates[0]), "{\"mode\":\"normal\",\"played\":4,\"won\":3,\"failed\":2,\"win_rate\":0.75}");
    EXPECT_EQ(rates[1].won, 0);
    EXPECT_DOUBLE_EQ(rates[1].rate(), 0.0);
}

}  // namespace
