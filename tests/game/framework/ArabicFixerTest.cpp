/*
 * Checks exact output strings for Arabic shaping and reordering, and that text without
 * right-to-left letters passes through unchanged.
 */
#include <gtest/gtest.h>

#include "framework/ArabicFixer.h"

namespace {

TEST(ArabicFixer, JoinsLettersAndPutsThemInVisualOrder) {
    // seen (initial), lam-alef (final ligature), meem (isolated), right to left.
    EXPECT_EQ(ArabicFixer::Fix("سلام"), "\uFEE1\uFEFC\uFEB3");
    // Nothing precedes the pair here, so the ligature takes its isolated form, FEFB, not the
    // joined FEFC expected above.
    EXPECT_EQ(ArabicFixer::Fix("لا"), "\uFEFB");
}

TEST(ArabicFixer, KeepsNumbersAndLatinRunsLeftToRight) {
    EXPECT_EQ(ArabicFixer::Fix("سلام 123"), "123 \uFEE1\uFEFC\uFEB3");
    EXPECT_EQ(ArabicFixer::Fix("abc سلام def"), "abc \uFEE1\uFEFC\uFEB3 def");
}

TEST(ArabicFixer, ShapesEachLineOnItsOwn) {
    EXPECT_EQ(ArabicFixer::Fix("سلام\nلا"), "\uFEE1\uFEFC\uFEB3\n\uFEFB");
}

TEST(ArabicFixer, LeavesOtherScriptsUntouched) {
    for (const char* text : {"", "Coins x3", "金币不足", "Привет, {0}!", "1.5K"}) {
        EXPECT_FALSE(ArabicFixer::HasRightToLeft(text)) << text;
        EXPECT_EQ(ArabicFixer::Fix(text), text);
    }
}

}  // namespace
