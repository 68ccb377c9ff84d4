/*
 * Checks parsing and printing of HTML colours, conversion between float and byte colours, and
 * colour arithmetic. Table-driven cases cover the accepted text forms and the refused ones, and
 * round trips tie parsing to printing. The conversion tests pin down rounding, clamping and NaN,
 * where small changes would shift a byte by one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/math/Color32.h"
#include "engine/math/ColorUtility.h"

using engine::Color;
using engine::Color32;
using engine::ColorUtility;

TEST(MathColor, ParseHtmlStrings) {
    struct Case {
        const char* text;
        bool ok;
        Color32 expected;
    };
    // Three or four digits are doubled, so #F008 gives alpha 0x88 and #FF00 reads as red FF, green
    // FF, blue 00, alpha 00. Names are matched without regard to case, and hex needs its leading
    // #.
    const Case cases[] = {
        {"#FF0000", true, {255, 0, 0, 255}},
        {"#00ff7f", true, {0, 255, 127, 255}},
        {"#12345678", true, {0x12, 0x34, 0x56, 0x78}},
        {"#F00", true, {255, 0, 0, 255}},
        {"#abc", true, {0xAA, 0xBB, 0xCC, 255}},
        {"#F008", true, {255, 0, 0, 0x88}},
        {"red", true, {255, 0, 0, 255}},
        {"White", true, {255, 255, 255, 255}},
        {"orange", true, {255, 165, 0, 255}},
        {"", false, {}},
        {"#", false, {}},
        {"FF0000", false, {}},
        {"#FF00", true, {255, 255, 0, 0}},
        {"#FF000", false, {}},
        {"#GG0000", false, {}},
        {"#FF0000FF00", false, {}},
        {"notacolour", false, {}},
    };
    for (const auto& c : cases) {
        // Starts from a colour that no case expects, so a failed parse that still writes to it is
        // noticed.
        Color parsed(0.25f, 0.5f, 0.75f, 1.0f);
        const Color before = parsed;
        EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, parsed), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(Color32(parsed), c.expected) << c.text;
        } else {
            EXPECT_EQ(parsed, before) << c.text << " must leave the colour alone";
        }
    }
}

TEST(MathColor, HtmlStringsRoundTrip) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color::red()), "FF0000");
    // 0.5 * 255 = 127.5, which rounds up to 128, or 80 in hex.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0, 1, 0.5f, 0.5f)), "00FF8080");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, -1, 0)), "FF0000");
    // The texts are in capitals because the printed form is, and they are compared as strings.
    for (const char* text : {"#1A2B3C4D", "#00000000", "#FFFFFFFF", "#7F807F81"}) {
        Color c;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(text, c));
        EXPECT_EQ("#" + ColorUtility::ToHtmlStringRGBA(c), text);
    }
}

TEST(MathColor, Color32ConversionRounds) {
    EXPECT_EQ(Color32(Color(0.5f, 0.2f, 1.0f, 0.0f)), Color32(128, 51, 255, 0));
    // 0.998 * 255 = 254.49 goes down to 254 and 0.002 * 255 = 0.51 goes up to 1; values outside 0
    // to 1 are clamped.
    EXPECT_EQ(Color32(Color(1.5f, -0.5f, 0.998f, 0.002f)), Color32(255, 0, 254, 1));
    EXPECT_EQ(Color32(Color(std::nanf(""), 1, 1, 1)), Color32(0, 255, 255, 255));
    EXPECT_EQ(Color32(51, 102, 153, 255).ToColor(), Color(0.2f, 0.4f, 0.6f, 1.0f));
    // Unlike the conversion above, Lerp drops the fraction: 127.5 becomes 127.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 10, 255), 0.5f), Color32(127, 50, 5, 127));
}

TEST(MathColor, ArithmeticAndConstants) {
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Sums are not clamped, alpha included: 1 + 1 = 2.
    EXPECT_EQ(Color::red() + Color::green(), Color(1, 1, 0, 2));
    EXPECT_EQ(Color::yellow() * Color::gray(), Color(0.5f, 0.4607843f, 0.0078431f, 1));
    // A factor of 2 is treated as 1.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::clear().a, 0.0f);
    EXPECT_EQ(Color(1, 2, 3).a, 1.0f);
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV(Color(0.2f, 0.8f, 0.4f), h, s, v);
    EXPECT_EQ(Color::HSVToRGB(h, s, v), Color(0.2f, 0.8f, 0.4f));
    Color::RGBToHSV(Color::cyan(), h, s, v);
    // Hue runs from 0 to 1, so cyan's 180 degrees is 0.5.
    EXPECT_NEAR(h, 0.5f, 1e-6f);
}
