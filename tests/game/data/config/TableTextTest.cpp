/*
 * Checks the way from table text to values: splitting into records, fields and list pieces,
 * parsing a single field as int, float, bool or enum, and reading a whole record through
 * FieldReader. The cases are mostly tables of input and expected value. They pin down that a field
 * which cannot be read gives zero, false or None instead of an error.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "data/config/ConfigEnums.h"
#include "data/config/FieldReader.h"
#include "data/config/TableText.h"

namespace {

struct IntCase {
    const char* field;
    int value;
};

// The whole field has to be a number once the white space around it is gone: "4 2" and "12.5" give
// 0, not 4 or 12. A value beyond int also gives 0 and is not clamped, as 2147483648 shows next to
// 2147483647.
TEST(TableTextTest, IntFields) {
    const IntCase cases[] = {
        {"12", 12},          {" -7 ", -7},   {"+3", 3},           {"12.5", 0},     {"abc", 0},
        {"", 0},             {"1e3", 0},     {"2147483647", 2147483647}, {"2147483648", 0},
        {"-2147483648", -2147483647 - 1},    {"\t42\n", 42},      {"4 2", 0},      {"+-1", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(TableText::ParseInt(c.field), c.value) << "field \"" << c.field << "\"";
}

struct FloatCase {
    const char* field;
    float value;
};

TEST(TableTextTest, FloatFieldsIgnoreTheProcessLocale) {
    // A locale with a decimal comma must not change how "1.5" reads.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because the next setlocale call may overwrite the string that the returned pointer
    // refers to.
    std::string saved = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const FloatCase cases[] = {
        {"1.5", 1.5f}, {" -0.25 ", -0.25f}, {"3", 3.0f}, {"2e2", 200.0f}, {".5", 0.5f},
        {"1,5", 0.0f}, {"", 0.0f},          {"x", 0.0f}, {"inf", 0.0f},   {"nan", 0.0f}, {"1e60", 0.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(TableText::ParseFloat(c.field), c.value) << "field \"" << c.field << "\"";
    // The locale belongs to the process, so later tests would inherit the decimal comma. EXPECT
    // does not leave the test on a failure, so this line is still reached.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// Only the word "true" counts, in any letter case and with blanks around it; "1" and "yes" are
// false.
TEST(TableTextTest, BoolFields) {
    const std::pair<const char*, bool> cases[] = {
        {"true", true}, {"True", true}, {" TRUE ", true}, {"false", false}, {"1", false},
        {"", false},    {"yes", false}, {"truee", false},
    };
    for (const auto& [field, value] : cases) EXPECT_EQ(TableText::ParseBool(field), value) << "field \"" << field << "\"";
}

TEST(TableTextTest, EnumFields) {
    EXPECT_EQ(FieldReader::ParseEnum<VehicleType>("kart"), VehicleType::kart);
    EXPECT_EQ(FieldReader::ParseEnum<VehicleType>(" plane "), VehicleType::plane);
    EXPECT_EQ(FieldReader::ParseEnum<VehicleType>("Kart"), VehicleType::None);  // letter case matters
    EXPECT_EQ(FieldReader::ParseEnum<VehicleType>(""), VehicleType::None);
    // Digits are taken as the enumerator's number, without a check that such an enumerator exists
    // (see 17 below).
    EXPECT_EQ(FieldReader::ParseEnum<VehicleType>("3"), VehicleType::plane);
    EXPECT_EQ(static_cast<int>(FieldReader::ParseEnum<VehicleType>("17")), 17);  // taken unchanged
    // This enum has both none and None, so ignoring letter case would merge two different values.
    EXPECT_EQ(FieldReader::ParseEnum<MotorCapacity>("none"), MotorCapacity::none);
    EXPECT_EQ(FieldReader::ParseEnum<MotorCapacity>("None"), MotorCapacity::None);
    EXPECT_EQ(FieldReader::ParseEnum<GameRewardType>("金币"), GameRewardType::金币);
    EXPECT_EQ(FieldReader::ParseEnum<GameRewardType>("奖券"), GameRewardType::奖券);
    EXPECT_EQ(FieldReader::ParseEnum<RecommendType>("nothing"), RecommendType::None);
}

TEST(TableTextTest, EnumNamesRoundTrip) {
    EXPECT_EQ(EnumName(BossType::dragon), "dragon");
    EXPECT_EQ(EnumName(GameRewardType::钻石), "钻石");
    // A value without a name comes back as its number.
    EXPECT_EQ(EnumName(static_cast<TaskType>(42)), "42");
    EXPECT_EQ(static_cast<int>(TaskType::Quantity), 8);
    EXPECT_EQ(static_cast<int>(UrgentTaskType::Quantity), 6);
}

TEST(TableTextTest, RecordsSplitOnlyAtTheRecordSeparator) {
    auto records = TableText::SplitRecords("a%^%1%-%\nb%^%two\nlines%-%\nc");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], "a%^%1");
    EXPECT_EQ(records[1], "b%^%two\nlines");  // a line feed without "%-%" stays in the field
    EXPECT_EQ(records[2], "c");
    // Carriage returns are not part of the separator.
    EXPECT_EQ(TableText::SplitRecords("a%-%\r\nb").size(), 1u);
    EXPECT_EQ(TableText::SplitRecords("a%-%\rb").size(), 1u);
    // Two separators in a row keep an empty field between them, so later columns do not shift;
    // commas and quotes have no meaning at this level.
    auto fields = TableText::SplitFields("k%^%%^%x, \"y\"");
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[1], "");
    EXPECT_EQ(fields[2], "x, \"y\"");
}

// Blanks are kept, unlike in the number and enum parsers: "a, b" gives "a" and " b".
TEST(TableTextTest, ListPiecesSkipEmptyOnes) {
    const std::pair<const char*, std::vector<std::string_view>> cases[] = {
        {"a,,b,", {"a", "b"}}, {",a", {"a"}}, {"", {}}, {",,", {}}, {"a, b", {"a", " b"}},
    };
    for (const auto& [field, pieces] : cases) EXPECT_EQ(TableText::SplitList(field), pieces) << field;
}

TEST(TableTextTest, ReaderNeverReadsPastTheRecord) {
    // The first Int() returns 5, so reading starts after the key in field 0. The record is then
    // used up, and each further read gives its type's empty value.
    std::vector<std::string_view> fields = {"key", "5"};
    FieldReader reader(fields);
    EXPECT_EQ(reader.Int(), 5);
    EXPECT_EQ(reader.String(), "");
    EXPECT_EQ(reader.Enum<WeaponType>(), WeaponType::None);
    EXPECT_FALSE(reader.Bool());
}

}  // namespace
