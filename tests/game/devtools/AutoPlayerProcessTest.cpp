// The automatic player as the game binary runs it: a run held past its
// game-time bound ends with a hang line and a failing exit status, and the
// same seed plays the same level the same way twice.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <future>
#include <string>

#include "devtools/AutoPlayerReport.h"

namespace {

namespace fs = std::filesystem;

struct Played {
    std::string line;  // the level's JSON line
    int status = -1;
};

// Runs the game built next to the tests (the tests run in the build folder).
Played Play(const std::string& flags, const std::string& dataName) {
    const fs::path data = fs::temp_directory_path() / ("moto-autoplay-test-" + dataName);
    fs::remove_all(data);
    const std::string command = "cd \"" MOTO_TEST_SOURCE_DIR "\" && \"" + fs::absolute("moto").string() +
                                "\" --headless --data-dir \"" + data.string() + "\" " + flags + " 2>/dev/null";
    Played out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        if (AutoPlayerReport::Parse(line)) out.line = line;
    }
    const int status = pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    fs::remove_all(data);
    return out;
}

std::string WithoutCpu(const std::string& line) {
    auto run = AutoPlayerReport::Parse(line);
    if (!run) return "not a report: " + line;
    run->cpuSeconds = 0;
    return AutoPlayerReport::Line(*run);
}

class AutoPlayerProcess : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists("moto")) GTEST_SKIP() << "the game binary is not built in " << fs::current_path();
    }
};

TEST_F(AutoPlayerProcess, ARunPastItsGameTimeBoundIsAHangAndFails) {
    const Played p = Play("--autoplay --level 101 --autoplay-hang 4", "hang");
    ASSERT_FALSE(p.line.empty());
    const auto run = AutoPlayerReport::Parse(p.line);
    EXPECT_EQ(run->failure.rfind("hang", 0), 0u) << p.line;
    EXPECT_NEAR(run->time, 4.0, 0.2);
    EXPECT_EQ(run->outcome, AutoPlayerReport::Outcome::died);
    EXPECT_EQ(p.status, 1);
}

// Each special mode is entered by its buttons and plays the level asked
// for (the home page refuses a run on another level); the short bound ends
// the run once it is on the road.
struct ModeCase {
    const char* mode;
    const char* level;
};

class AutoPlayerModeEntry : public AutoPlayerProcess, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AutoPlayerModeEntry, TheModesButtonsStartTheLevelAskedFor) {
    const ModeCase& c = GetParam();
    const Played p = Play(std::string("--autoplay --autoplay-hang 3 --mode ") + c.mode + " --level " + c.level,
                          std::string("mode-") + c.mode);
    ASSERT_FALSE(p.line.empty());
    const auto run = AutoPlayerReport::Parse(p.line);
    EXPECT_EQ(run->failure.rfind("hang: the run neither ended nor died", 0), 0u) << p.line;
    EXPECT_GT(run->frames, 0) << p.line;
}

INSTANTIATE_TEST_SUITE_P(Modes, AutoPlayerModeEntry,
                         ::testing::Values(ModeCase{"challenge", "904"}, ModeCase{"newyear", "803"},
                                           ModeCase{"challenge_boss", "742"}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(AutoPlayerProcess, AnUnknownLevelIsRefusedWithALine) {
    const Played p = Play("--autoplay --level 9999", "unknown");
    ASSERT_FALSE(p.line.empty());
    EXPECT_NE(AutoPlayerReport::Parse(p.line)->failure.find("9999"), std::string::npos) << p.line;
    EXPECT_EQ(p.status, 1);
}

TEST_F(AutoPlayerProcess, TheSameSeedPlaysTheSameLevelTheSameWay) {
    // At once, so the two compete for the machine and drift apart in real time.
    auto later = std::async(std::launch::async, [] { return Play("--autoplay --level 101 --seed 7", "seed-a"); });
    const Played b = Play("--autoplay --level 101 --seed 7", "seed-b");
    const Played a = later.get();
    ASSERT_FALSE(a.line.empty());
    EXPECT_EQ(WithoutCpu(a.line), WithoutCpu(b.line));
}

}  // namespace
