/*
 * Checks text formatting against tables of inputs and expected strings: whole format strings with
 * arguments, single values with one pattern, and amounts shortened with K or M. Two parameterized
 * suites each run one test body over their own case struct, and share CaseName for readable test
 * names. The remaining tests cover short amounts, malformed formats and the C locale. The locale
 * test changes process-wide state, so it has to put the old value back before it ends.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/TextFormat.h"

namespace {

// A test name from the case's texts: letters and digits kept, every other
// run of characters one underscore; the index keeps names unique.
std::string CaseName(size_t index, const std::string& format, const std::string& expected) {
    // GoogleTest accepts only letters, digits and underscores in a generated name, and no
    // duplicates within a suite. For index 8, "-{0}%" giving "-19%" becomes "Case8_0_gives_19":
    // the leading "-{" merges into the separator and the trailing "}%" is trimmed.
    std::string name = "Case" + std::to_string(index);
    for (const std::string& part : {format, std::string("gives"), expected}) {
        if (part.empty()) continue;
        name += '_';
        // The loop variable is unsigned because std::isalnum is undefined for negative values,
        // which a plain char can hold for bytes above 127.
        for (unsigned char c : part) {
            if (std::isalnum(c))
                name += static_cast<char>(c);
            else if (name.back() != '_')
                name += '_';
        }
        while (name.back() == '_') name.pop_back();
    }
    return name;
}

struct FormatCase {
    std::string format;
    // Placeholder {n} reads element n. The elements may mix integers, floats, doubles and texts
    // within one case.
    std::vector<FormatArg> args;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// FormatCase. A failure then shows the format and the expected text instead of raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << '"' << c.format << "\" -> \"" << c.expected << '"';
}

class TextFormatCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TextFormatCases, FormatsLikeTheGameTexts) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(TextFormat::Format(c.format, c.args), c.expected) << c.format;
}

// P0 multiplies by 100 and rounds to a whole number, so 0.255 becomes 25.5 and then 26. A doubled
// brace is a literal brace. The number after a comma is a minimum width: 4 pads on the left and -4
// pads on the right.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, TextFormatCases,
                         ::testing::Values(
                             // Countdowns: hours are not capped, minutes and seconds get two digits.
                             FormatCase{"{0:d2}:{1:d2}:{2:d2}", {277777, 46, 39}, "277777:46:39"},
                             FormatCase{"{0:d2}:{1:d2}:{2:d2}", {0, 5, 9}, "00:05:09"},
                             FormatCase{"{0:00}:{1:00}:{2:00}", {1, 2, 3}, "01:02:03"},
                             FormatCase{"{0:00}:{1:00}", {120, 0}, "120:00"},
                             FormatCase{"Refresh {0:00}:{1:00}:{2:00}", {23, 59, 59}, "Refresh 23:59:59"},
                             // Grade bonus as a whole percentage, for both kinds of number.
                             FormatCase{"+{0:P0}", {0.1}, "+10%"}, FormatCase{"+{0:P0}", {0.1f}, "+10%"},
                             FormatCase{"+{0:P0}", {0.255}, "+26%"},
                             // Plain placeholders, repeated and out of order.
                             FormatCase{"-{0}%", {19}, "-19%"}, FormatCase{"x{0}", {3}, "x3"},
                             FormatCase{"{1} beats {0}, {1}!", {"Ann", "Bo"}, "Bo beats Ann, Bo!"},
                             FormatCase{"{0} {1} {2}", {1.5f, 2.25, -7}, "1.5 2.25 -7"},
                             FormatCase{"{{0}} is {0}", {4}, "{0} is 4"},
                             FormatCase{"[{0,4}|{0,-4}]", {7}, "[   7|7   ]"},
                             FormatCase{"no placeholders", {}, "no placeholders"}),
                         [](const ::testing::TestParamInfo<FormatCase>& info) {
                             return CaseName(info.index, info.param.format, info.param.expected);
                         });

// One value with a bare pattern and no braces, which goes to ToString instead of Format. An empty
// pattern asks for the plain text of the value, and a text value ignores its pattern.
struct ValueCase {
    FormatArg value;
    std::string format;
    std::string expected;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << '"' << c.format << "\" -> \"" << c.expected << '"';
}

class TextFormatValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(TextFormatValues, FormatsOneNumber) {
    const ValueCase& c = GetParam();
    EXPECT_EQ(TextFormat::ToString(c.value, c.format), c.expected) << c.format;
}

// A trailing comma divides by a thousand before grouping, so 1234567 becomes 1234.567 and then
// "1,235". Sections split by semicolons serve positive, negative and zero values, and the negative
// section brings its own sign, so -5 gives "(5)". Halves round away from zero, as 2.5 with F0
// gives 3, and a negative that rounds to zero loses its minus.
INSTANTIATE_TEST_SUITE_P(Patterns, TextFormatValues,
                         ::testing::Values(
                             // Attribute values: at most one decimal, no trailing zero.
                             ValueCase{12.34f, "0.#", "12.3"}, ValueCase{12.0f, "0.#", "12"},
                             ValueCase{0.04f, "0.#", "0"}, ValueCase{5, "0.#", "5"},
                             ValueCase{0.95f, "0.#", "1"},  // 0.95 is a half, not 0.9499999
                             ValueCase{-2.26, "0.#", "-2.3"}, ValueCase{-0.01, "0.#", "0"},
                             // Discounted prices: up to three decimals, no leading zero.
                             ValueCase{15.625, "###.###", "15.625"}, ValueCase{12.4875, "###.###", "12.488"},
                             ValueCase{37.5, "###.###", "37.5"}, ValueCase{12.0, "###.###", "12"},
                             ValueCase{0.5, "###.###", ".5"}, ValueCase{1234.5, "###.###", "1234.5"},
                             // Grouping, scaling, percent, sections and literals.
                             ValueCase{1234567, "#,##0", "1,234,567"}, ValueCase{1234567, "#,##0,", "1,235"},
                             ValueCase{0.125, "0.0%", "12.5%"}, ValueCase{-5, "0;(0)", "(5)"},
                             ValueCase{0, "0;(0);zero", "zero"}, ValueCase{7, "'#'0", "#7"},
                             // Standard formats.
                             ValueCase{7, "d3", "007"}, ValueCase{-7, "D3", "-007"},
                             ValueCase{1234567.891, "N2", "1,234,567.89"}, ValueCase{2.5, "F0", "3"},
                             ValueCase{3.14159, "f3", "3.142"}, ValueCase{255, "X4", "00FF"},
                             ValueCase{0.5f, "P1", "50.0%"},
                             // Plain texts: 7 digits for floats, 15 for doubles.
                             ValueCase{0.1f, "", "0.1"}, ValueCase{1.0 / 3.0, "", "0.333333333333333"},
                             ValueCase{1e20, "", "1E+20"}, ValueCase{"text", "0.#", "text"}),
                         [](const ::testing::TestParamInfo<ValueCase>& info) {
                             return CaseName(info.index, info.param.format, info.param.expected);
                         });

// Thousands are cut after one decimal, so 1999 is 1.9K and 999999 stays at 999.9K instead of
// reaching 1000K. Millions are rounded to the nearest tenth: 1250000 gives 1.3M, while 1949999
// gives 1.9M. A zero decimal is dropped, so 2050 is 2K. There is no unit above M, which is why the
// largest int reads 2147.5M.
TEST(TextFormat, ShortAmountsRoundDownToTheTenthBelowForThousands) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "0"},
        {999, "999"},
        {1000, "1K"},
        {1550, "1.5K"},
        {1999, "1.9K"},
        {2050, "2K"},
        {10099, "10K"},
        {999999, "999.9K"},
        {1000000, "1M"},
        {1230000, "1.2M"},
        {1250000, "1.3M"},
        {1949999, "1.9M"},
        {2147483647, "2147.5M"},
        {-5, "-5"},
    };
    for (const auto& [amount, expected] : cases)
        EXPECT_EQ(TextFormat::ShortAmount(amount), expected) << amount;
}

TEST(TextFormat, MalformedFormatsAreLoggedAndComeBackUnchanged) {
    // In order: a placeholder that never closes, a closing brace without an opening one, an index
    // past the single argument, an index that is no number, and a width that is no number.
    for (const std::string bad : {"{0", "oops}", "{1}", "{x}", "{0,abc}"}) {
        // Each pass has its own capture, so a message logged for an earlier string cannot satisfy
        // the check for this one.
        engine::LogCapture log;
        EXPECT_EQ(TextFormat::Format(bad, {5}), bad);
        EXPECT_TRUE(log.Contains("TextFormat")) << bad;
    }
}

TEST(TextFormat, IgnoresTheProcessLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The text is copied because the next setlocale call may overwrite the buffer that the pointer
    // refers to.
    const std::string saved = previous ? previous : "C";
    // Any installed locale with a decimal comma would do; without one the
    // check still runs in "C".
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    // With a decimal comma, locale-aware output would read "1,5" here. These checks use EXPECT, so
    // a failure still reaches the restore below and later tests keep their locale.
    EXPECT_EQ(TextFormat::ToString(1.5, "0.0"), "1.5");
    EXPECT_EQ(TextFormat::Format("{0:N1}", {1234.5}), "1,234.5");
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
