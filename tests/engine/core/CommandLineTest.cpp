/*
 * Checks the command line parser with a table of good and bad lines and one line that sets many
 * values together. ParseArgs turns a list of strings into the argument array that a program's main
 * receives. Each table row expects either no error at all or exactly one containing a given piece
 * of text, so the wording around that piece is free to change.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/CommandLine.h"

namespace engine {
namespace {

struct FlagCase {
    const char* name;
    std::vector<std::string> args;
    const char* error;  // a piece of the one expected error, or nullptr when the line is good
    // GoogleTest finds this by argument lookup and prints the row's name in its messages instead
    // of the raw contents.
    friend void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }
};

CommandLine ParseArgs(const std::vector<std::string>& args) {
    // The first entry stands for the program name, as in main. The other pointers borrow from
    // args, which must stay alive until Parse returns.
    std::vector<const char*> argv{"moto"};
    for (const auto& a : args) argv.push_back(a.c_str());
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

class CommandLineCases : public ::testing::TestWithParam<FlagCase> {};

TEST_P(CommandLineCases, AcceptsOrNamesTheFault) {
    const FlagCase& c = GetParam();
    const CommandLine cl = ParseArgs(c.args);
    if (!c.error) {
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(cl.errors.empty()) << cl.errors.front();
        return;
    }
    // Exactly one error: a bad line must not set off follow-up complaints. The assert also guards
    // front() below.
    ASSERT_EQ(cl.errors.size(), 1u);
    EXPECT_NE(cl.errors.front().find(c.error), std::string::npos) << cl.errors.front();
}

// The seconds rows probe several limits. 1.5e2 is 150 and passes, 1e39 is beyond the largest float
// of about 3.4e38, and 1e7 fits a float but exceeds the parser's own cap. The hex rows make sure a
// prefix is not read as a number; in 0x10x20 a split at the first x would leave a width of 0. The
// screenshot rows cover flags that are valid alone but depend on others.
const FlagCase kCases[] = {
    {"Headless", {"--headless"}, nullptr},
    {"WholeSeconds", {"--seconds", "30"}, nullptr},
    {"FractionSeconds", {"--seconds", "0.5"}, nullptr},
    {"ExponentSeconds", {"--seconds", "1.5e2"}, nullptr},
    {"SecondsInfinity", {"--seconds", "inf"}, "--seconds needs a plain number"},
    {"SecondsNan", {"--seconds", "nan"}, "--seconds needs a plain number"},
    {"SecondsOverflowingFloat", {"--seconds", "1e39"}, "--seconds needs a plain number"},
    {"SecondsOverTheCap", {"--seconds", "1e7"}, "--seconds needs a plain number"},
    {"SecondsHex", {"--seconds", "0x10"}, "--seconds needs a plain number"},
    {"SecondsNegative", {"--seconds", "-1"}, "--seconds needs a plain number"},
    {"SecondsTrailingText", {"--seconds", "5s"}, "--seconds needs a plain number"},
    {"SecondsMissing", {"--seconds"}, "--seconds needs a value"},
    {"FramesHex", {"--frames", "0x10"}, "--frames needs a whole number"},
    {"FramesSigned", {"--frames", "+5"}, "--frames needs a whole number"},
    {"FramesTooBig", {"--frames", "99999999999"}, "--frames needs a whole number"},
    {"SeedHex", {"--seed", "0x10"}, "--seed needs a whole number"},
    {"SizeHex", {"--size", "0x10x20"}, "--size needs WIDTHxHEIGHT"},
    {"DataDirEmpty", {"--data-dir", ""}, "--data-dir needs a folder, got an empty text"},
    {"AssetsEmpty", {"--assets", ""}, "--assets needs a folder"},
    {"KnownLanguage", {"--language", "Japanese"}, nullptr},
    {"KnownLanguageAnyCase", {"--language", "chinesesimplified"}, nullptr},
    {"UnknownLanguage", {"--language", "Klingon"}, "--language does not know \"Klingon\""},
    {"EmptyLanguage", {"--language", ""}, "--language needs a language name"},
    {"ScreenshotInWindow", {"--frames", "3", "--screenshot", "out.png"}, nullptr},
    {"ScreenshotHeadless", {"--headless", "--frames", "3", "--screenshot", "out.png"}, "cannot be used with --headless"},
    {"ScreenshotWithoutFrames", {"--screenshot", "out.png"}, "--screenshot needs --frames"},
    {"ScreenshotEmpty", {"--frames", "3", "--screenshot", ""}, "--screenshot needs a file path"},
    {"UnknownFlag", {"--fast"}, "unknown flag \"--fast\""},
};

// The row name becomes part of the test name, so it must be unique and use only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Flags, CommandLineCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

TEST(CommandLine, ReadsEveryValue) {
    const CommandLine cl = ParseArgs({"--frames", "12", "--seconds", "2.5", "--seed", "7", "--size", "640x480",
                                      "--data-dir", "/tmp/p", "--language", "korean", "--verbose"});
    // Stops here on an error, because seconds is dereferenced below and may hold nothing after a
    // failed parse.
    ASSERT_TRUE(cl.errors.empty());
    EXPECT_EQ(cl.frames, 12);
    EXPECT_FLOAT_EQ(*cl.seconds, 2.5f);
    EXPECT_EQ(cl.seed, 7u);
    EXPECT_EQ(cl.width, 640);
    EXPECT_EQ(cl.height, 480);
    EXPECT_EQ(cl.dataDir, "/tmp/p");
    EXPECT_EQ(cl.language, "Korean");  // the known spelling
    EXPECT_TRUE(cl.verbose);
}

}  // namespace
}  // namespace engine
