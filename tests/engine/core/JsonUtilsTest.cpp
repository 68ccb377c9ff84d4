/*
 * Checks JSON parsing, writing and typed reads, with the focus on input that is malformed or of
 * the wrong type. Parse turns bad text into an empty result plus a log line, and the typed getters
 * fall back to the caller's default. The log tells the two kinds of fallback apart: a missing or
 * null value is silent, while a value that cannot be converted is reported. Writing is covered for
 * key order, number form and broken UTF-8.
 */
#include "engine/core/JsonUtils.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Log.h"

using engine::Json;
using engine::JsonUtils;

namespace {

// 9007199254740993 is 2^53 + 1, which a double cannot hold exactly, and 18446744073709551615 fits
// only an unsigned 64-bit integer. Both come back unchanged only if integers are kept as integers.
TEST(JsonUtilsParse, KeepsKeyOrderAndNumberKindsOnRoundTrip) {
    const std::string text =
        R"({"removeAds":{"price":6,"scale":1.0},"coins":[1,2.5,-3],"big":9007199254740993,)"
        R"("huge":18446744073709551615,"tiny":1e-7,"name":"名字","off":false,"none":null})";
    auto json = JsonUtils::Parse(text);
    ASSERT_TRUE(json);
    // The expected text is the input with one change: the writer prints the exponent with two
    // digits, so 1e-7 becomes 1e-07.
    EXPECT_EQ(JsonUtils::Dump(*json), text.substr(0, text.find("1e-7")) + "1e-07" +
                                          text.substr(text.find("1e-7") + 4));
    EXPECT_EQ(json->begin().key(), "removeAds");
    EXPECT_TRUE(JsonUtils::IsInteger((*json)["removeAds"]["price"]));
    // 1.0 is a whole number but was written as a float, and that kind is kept.
    EXPECT_FALSE(JsonUtils::IsInteger((*json)["removeAds"]["scale"]));
    EXPECT_EQ(JsonUtils::GetInt64(*json, "big"), 9007199254740993LL);

    // Writers keep insertion order, not alphabetical order.
    Json out;
    out["zeta"] = 1;
    out["alpha"] = 2.0;
    out["mid"] = "x";
    EXPECT_EQ(JsonUtils::Dump(out), R"({"zeta":1,"alpha":2.0,"mid":"x"})");
    EXPECT_EQ(JsonUtils::Dump(out, true), "{\n  \"zeta\": 1,\n  \"alpha\": 2.0,\n  \"mid\": \"x\"\n}");
}

TEST(JsonUtilsParse, MalformedTextIsReportedWithExcerptNotThrown) {
    // The tail is longer than the 400 characters allowed for the log below, so copying the input
    // into the message would fail the size check.
    const std::string secretTail(500, 'S');
    const char* bad[] = {"", "{", R"({"a":1,})", "[1 2]", "{\"a\":tru}", "nul"};
    for (const char* text : bad) {
        // A new capture for each text makes the count of one apply to that text alone.
        engine::LogCapture log;
        EXPECT_FALSE(JsonUtils::Parse(text, "remote config").has_value()) << text;
        EXPECT_EQ(log.Count("JsonUtils: cannot parse JSON (remote config)"), 1) << text;
    }
    engine::LogCapture log;
    EXPECT_FALSE(JsonUtils::Parse("{\"a\":1 x" + secretTail).has_value());
    EXPECT_TRUE(log.Contains("near \""));
    EXPECT_LT(log.All().size(), 400u);  // an excerpt, never the whole text
}

TEST(JsonUtilsParse, RefusesAbsurdNesting) {
    // The brackets are also unclosed, so the log text matters: it shows that the depth limit
    // refused the input, not the syntax check.
    std::string deep(100000, '[');
    engine::LogCapture log;
    EXPECT_FALSE(JsonUtils::Parse(deep).has_value());
    EXPECT_TRUE(log.Contains("nested deeper"));
    std::string ok = std::string(50, '[') + std::string(50, ']');
    EXPECT_TRUE(JsonUtils::Parse(ok).has_value());
    // Brackets inside strings do not count.
    EXPECT_TRUE(JsonUtils::Parse("\"" + std::string(1000, '[') + "\"").has_value());
}

TEST(JsonUtilsRead, TypedReadsWithDefaults) {
    // Each key stands for one conversion case. The numeric strings "12" and " 0.25 " are meant to
    // convert, the latter despite its spaces.
    auto json = JsonUtils::Parse(R"({
        "i": 42, "neg": -7, "whole": 5.0, "half": 5.5, "s": "12", "sf": " 0.25 ", "word": "abc",
        "i64": 5000000000, "u64": 18446744073709551615, "t": true, "one": 1, "two": 2,
        "st": "TRUE", "n": null, "obj": {"x": 1}, "f": 0.1
    })");
    ASSERT_TRUE(json);
    const Json& j = *json;
    // One capture serves the whole test, so order matters: the silent reads come first, then
    // exactly four reported ones, and both checks run before later reads can add lines.
    engine::LogCapture log;

    EXPECT_EQ(JsonUtils::GetInt(j, "i", -1), 42);
    EXPECT_EQ(JsonUtils::GetInt(j, "neg", -1), -7);
    EXPECT_EQ(JsonUtils::GetInt(j, "whole", -1), 5);
    EXPECT_EQ(JsonUtils::GetInt(j, "s", -1), 12);
    EXPECT_EQ(JsonUtils::GetInt(j, "missing", -1), -1);
    EXPECT_EQ(JsonUtils::GetInt(j, "n", -1), -1);
    EXPECT_EQ(log.All(), "");  // missing and null are silent

    // 5.5 has a fraction, while 5.0 above was accepted as 5; an integer read does not round.
    EXPECT_EQ(JsonUtils::GetInt(j, "half", -1), -1);
    EXPECT_EQ(JsonUtils::GetInt(j, "word", -1), -1);
    EXPECT_EQ(JsonUtils::GetInt(j, "i64", -1), -1);  // does not fit 32 bits
    EXPECT_EQ(JsonUtils::GetInt(j, "obj", -1), -1);
    EXPECT_EQ(log.Count("using the default"), 4);

    EXPECT_EQ(JsonUtils::GetInt64(j, "i64", -1), 5000000000LL);
    // The largest int64 is 9223372036854775807, about half of this value.
    EXPECT_EQ(JsonUtils::GetInt64(j, "u64", -1), -1);  // beyond int64
    EXPECT_DOUBLE_EQ(JsonUtils::GetDouble(j, "half"), 5.5);
    EXPECT_DOUBLE_EQ(JsonUtils::GetDouble(j, "sf"), 0.25);
    EXPECT_DOUBLE_EQ(JsonUtils::GetDouble(j, "i"), 42.0);
    EXPECT_FLOAT_EQ(JsonUtils::GetFloat(j, "f"), 0.1f);
    EXPECT_FLOAT_EQ(JsonUtils::GetFloat(j, "word", 3.5f), 3.5f);

    EXPECT_TRUE(JsonUtils::GetBool(j, "t"));
    EXPECT_TRUE(JsonUtils::GetBool(j, "one"));
    // Text is accepted as a bool regardless of case.
    EXPECT_TRUE(JsonUtils::GetBool(j, "st"));
    // The default is true here so that falling back can be told from reading 2 as false.
    EXPECT_TRUE(JsonUtils::GetBool(j, "two", true));  // 2 is not a bool
    EXPECT_FALSE(JsonUtils::GetBool(j, "missing"));

    EXPECT_EQ(JsonUtils::GetString(j, "word"), "abc");
    EXPECT_EQ(JsonUtils::GetString(j, "i"), "42");
    EXPECT_EQ(JsonUtils::GetString(j, "missing", "def"), "def");
    EXPECT_EQ(JsonUtils::GetString(j, "obj", "def"), "def");

    // Not an object at all.
    EXPECT_EQ(JsonUtils::GetInt(Json::array({1, 2}), "i", 9), 9);
}

TEST(JsonUtilsText, ScalarToTextTable) {
    // Scalars become bare text: strings lose their quotes, null becomes empty, and 5.0 gives "5"
    // although Dump keeps the ".0". An array falls back to compact JSON.
    struct Case {
        Json value;
        const char* text;
    } cases[] = {
        {Json(5), "5"},
        {Json(-5), "-5"},
        {Json(5.0), "5"},
        {Json(0.1), "0.1"},
        {Json(1.0 / 3.0), "0.3333333333333333"},
        {Json(1e21), "1e+21"},
        {Json(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Json(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {Json(true), "true"},
        {Json(false), "false"},
        {Json("text"), "text"},
        {Json(nullptr), ""},
        {Json::array({1, "a"}), R"([1,"a"])"},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonUtils::ScalarToText(c.value), c.text) << c.value.dump();
}

TEST(JsonUtilsText, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    // The literal is split because "\xffb" would be read as one longer hex escape. The byte 0xFF
    // cannot occur in UTF-8.
    Json j = {{"bad", std::string("a\xff" "b")}};
    std::string out;
    EXPECT_NO_THROW(out = JsonUtils::Dump(j));
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character; the letters on both sides
    // survive.
    EXPECT_EQ(out, "{\"bad\":\"a\xEF\xBF\xBD" "b\"}");
}

}  // namespace
