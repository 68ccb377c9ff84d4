// The level info bar's sums: the level path's width, node places, colours
// and tags; the boss bar's insets and marker; the progress marker; the
// fractions an HP bar drains between (from the HP before a killing blow);
// and the look of every floating combat text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hud/FloatingCombatText.h"
#include "hud/LevelInfoGauges.h"
#include "hud/LevelPathBar.h"

namespace {

// For fractions and colour channels, which run from 0 to 1. One step of an 8-bit colour is 1/255,
// about 0.0039, so a colour that is off by a single step still fails. Pixel positions use the
// wider 1e-3.
constexpr float kEps = 1e-4f;

// ---- level path ---------------------------------------------------------------------

struct PathCase {
    // Becomes the last part of the test's name, so it has to be unique in its table and made of
    // letters and digits; the same holds for the other case types below.
    const char* name;
    int levels;
    float width;
    // One x for each level, in order. It must hold at least as many values as levels, because the
    // test indexes it up to that count.
    std::vector<float> xs;
};

class LevelPathPlaces : public ::testing::TestWithParam<PathCase> {};

// The rows follow two sums: the width is 320 + 20 × levels, and node i sits at 20 × i - 10 ×
// (levels - 1). For five levels that gives 420, with the first node at -40 and the last at 40.
TEST_P(LevelPathPlaces, CentresTheNodesOnABackgroundThatGrowsWithTheTheme) {
    const PathCase& c = GetParam();
    EXPECT_FLOAT_EQ(LevelPathBar::BackgroundWidth(c.levels), c.width);
    for (int i = 0; i < c.levels; ++i)
        EXPECT_FLOAT_EQ(LevelPathBar::NodeX(i, c.levels), c.xs[size_t(i)]) << i;
}

// Odd counts put a node exactly at 0, and even counts straddle it at -10 and 10, so both kinds are
// listed.
INSTANTIATE_TEST_SUITE_P(
    Themes, LevelPathPlaces,
    ::testing::Values(PathCase{"OneLevel", 1, 340, {0}}, PathCase{"TwoLevels", 2, 360, {-10, 10}},
                      PathCase{"FiveLevels", 5, 420, {-40, -20, 0, 20, 40}},
                      PathCase{"EightLevels", 8, 480, {-70, -50, -30, -10, 10, 30, 50, 70}}),
    [](const auto& info) { return std::string(info.param.name); });

struct NodeColorCase {
    const char* name;
    int index;
    int current;
    // Channels as 0 to 255, divided by 255 before the comparison.
    float r, g, b;
};

class LevelPathColours : public ::testing::TestWithParam<NodeColorCase> {};

// The colour depends only on how index compares with current. Alpha is expected to be 1 in every
// case.
TEST_P(LevelPathColours, EarlierGreenCurrentAmberLaterWhite) {
    const NodeColorCase& c = GetParam();
    const engine::Color got = LevelPathBar::NodeColor(c.index, c.current);
    EXPECT_NEAR(got.r, c.r / 255.0f, kEps);
    EXPECT_NEAR(got.g, c.g / 255.0f, kEps);
    EXPECT_NEAR(got.b, c.b / 255.0f, kEps);
    EXPECT_FLOAT_EQ(got.a, 1.0f);
}

// With current at 2, nodes 0 and 1 are passed, 2 is current and 3 is ahead. JustPassed and Current
// sit on either side of the boundary, where a wrong comparison would show. With current at 0 no
// node has been passed yet.
INSTANTIATE_TEST_SUITE_P(Nodes, LevelPathColours,
                         ::testing::Values(NodeColorCase{"Passed", 0, 2, 121, 255, 65},
                                           NodeColorCase{"JustPassed", 1, 2, 121, 255, 65},
                                           NodeColorCase{"Current", 2, 2, 255, 200, 0},
                                           NodeColorCase{"FirstIsCurrent", 0, 0, 255, 200, 0},
                                           NodeColorCase{"Ahead", 3, 2, 255, 255, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether a tag is kept and which sprite it shows are two separate lookups, so both are checked
// for the same three types. A new level type with a tag needs an answer from each.
TEST(LevelPathTags, OnlyBonusAndBossLevelsKeepATagWithTheirSprite) {
    EXPECT_FALSE(LevelPathBar::KeepsTag(LevelType::normal));
    EXPECT_TRUE(LevelPathBar::KeepsTag(LevelType::bonus));
    EXPECT_TRUE(LevelPathBar::KeepsTag(LevelType::boss));
    EXPECT_EQ(LevelPathBar::TagSprite(LevelType::bonus), "game_diamond");
    EXPECT_EQ(LevelPathBar::TagSprite(LevelType::boss), "home_levelboss");
    EXPECT_EQ(LevelPathBar::TagSprite(LevelType::normal), "");
}

// ---- boss bar and progress -------------------------------------------------------------

struct BossBarCase {
    const char* name;
    int hp;
    int maxHP;
    float width;
    float fraction;
    // The part of the bar cut off, width × (1 - fraction). It and markerX add up to the width: 750
    // of 1000 HP on a bar of 576 gives 144 + 432.
    float rightInset;
    float markerX;
};

class BossBar : public ::testing::TestWithParam<BossBarCase> {};

// The fraction the code computes, not the expected one, is passed on to the inset and the marker,
// so a row follows the whole way from HP to pixels. In the inset vector z is the right side and y
// the bottom.
TEST_P(BossBar, MasksTheFillFromTheRightAndPutsTheMarkerAtItsEnd) {
    const BossBarCase& c = GetParam();
    const float f = LevelInfoGauges::BossFraction(c.hp, c.maxHP);
    EXPECT_NEAR(f, c.fraction, kEps);
    const engine::Vector4 insets = LevelInfoGauges::BossMaskInsets(f, c.width);
    EXPECT_FLOAT_EQ(insets.x, 0);
    EXPECT_FLOAT_EQ(insets.y, 0);
    // A third of 300 is not exact in floating point, so the results in pixels are compared with a
    // tolerance.
    EXPECT_NEAR(insets.z, c.rightInset, 1e-3f);
    EXPECT_FLOAT_EQ(insets.w, 0);
    const engine::Vector2 marker = LevelInfoGauges::BossMarkerPosition(f, c.width);
    EXPECT_NEAR(marker.x, c.markerX, 1e-3f);
    EXPECT_FLOAT_EQ(marker.y, 0);
}

// The last rows are the edges. A maximum of 0 gives an empty bar instead of a division by zero,
// and 1200 of 1000 HP is held at 1, since a fraction of 1.2 would make the right inset negative
// and push the marker past the end.
INSTANTIATE_TEST_SUITE_P(Bars, BossBar,
                         ::testing::Values(BossBarCase{"Full", 1000, 1000, 576, 1, 0, 576},
                                           BossBarCase{"ThreeQuarters", 750, 1000, 576, 0.75f, 144, 432},
                                           BossBarCase{"NotARoundShare", 1, 3, 300, 1.0f / 3, 200, 100},
                                           BossBarCase{"Dead", 0, 1000, 576, 0, 576, 0},
                                           BossBarCase{"NoMaximumShowsNothing", 50, 0, 576, 0, 576, 0},
                                           BossBarCase{"OverTheMaximumStaysFull", 1200, 1000, 576, 1, 0,
                                                       576}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a boss the fill is hidden from below and not from the right: the bar's width serves as
// the bottom inset, which covers a bar that is wider than it is tall.
TEST(BossBarWithoutBoss, HidesTheWholeFill) {
    const engine::Vector4 insets = LevelInfoGauges::EmptyBossMaskInsets(576);
    EXPECT_FLOAT_EQ(insets.y, 576) << "the bottom inset covers the bar";
    EXPECT_FLOAT_EQ(insets.x + insets.z + insets.w, 0);
}

struct ProgressCase {
    const char* name;
    // A share from 0 to 1. The marker stands at fill × width, so 0.25 of 508 is 127.
    float fill;
    float width;
    float markerX;
};

class ProgressMarker : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressMarker, RidesAtTheEndOfTheFill) {
    const ProgressCase& c = GetParam();
    EXPECT_NEAR(LevelInfoGauges::ProgressMarkerPosition(c.fill, c.width).x, c.markerX, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Fills, ProgressMarker,
                         ::testing::Values(ProgressCase{"Start", 0, 508, 0},
                                           ProgressCase{"Quarter", 0.25f, 508, 127},
                                           ProgressCase{"Finish", 1, 508, 508}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- HP drains ---------------------------------------------------------------------------

struct DrainCase {
    const char* name;
    int hpAfter;
    int atk;
    // -1 stands for "not known"; the start of the drain is then worked out from hpAfter and atk.
    int hpBefore;
    int maxHP;
    float from;
    float to;
};

class HitDrain : public ::testing::TestWithParam<DrainCase> {};

// A known HP before the hit decides where the drain starts. Otherwise it starts from hpAfter +
// atk, held to the maximum, so 600 + 200 of 1000 starts at 0.8.
TEST_P(HitDrain, FallsFromTheHPBeforeTheHitToTheHPAfterIt) {
    const DrainCase& c = GetParam();
    const auto [from, to] = LevelInfoGauges::HitFractions(c.hpAfter, c.atk, c.hpBefore, c.maxHP);
    EXPECT_NEAR(from, c.from, kEps);
    EXPECT_NEAR(to, c.to, kEps);
}

// In the first killing blow 500 damage lands on 120 HP: the drain starts at 0.12, not at 0.5,
// because only what was left can drain. With the HP before unknown, 0 + 5000 is held to 1000 and
// starts at 1. The shielded hit has 700 before and after, so its 200 damage moves nothing, and a
// maximum of 0 gives 0 for both ends.
INSTANTIATE_TEST_SUITE_P(
    Hits, HitDrain,
    ::testing::Values(DrainCase{"PlainHit", 600, 200, 800, 1000, 0.8f, 0.6f},
                      DrainCase{"PlainHitBeforeUnknown", 600, 200, -1, 1000, 0.8f, 0.6f},
                      DrainCase{"KillingBlowStartsFromWhatWasLeft", 0, 500, 120, 1000, 0.12f, 0},
                      DrainCase{"KillingBlowBeforeUnknownStaysUnderTheMaximum", 0, 5000, -1, 1000, 1, 0},
                      DrainCase{"ShieldedHitDoesNotDrain", 700, 200, 700, 1000, 0.7f, 0.7f},
                      DrainCase{"NoMaximum", 10, 5, 15, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- floating texts ---------------------------------------------------------------------------

const FloatingCombatText::Prefixes kPrefixes{"Critical ", "Life Steal ", "Revenge ", "Rebound "};

// One value for each FloatingCombatText function under test, so that all of them can share one
// table.
enum class Op { Rider, Boss, LifeSteal, Rebound, Vehicle, Miss };

// Not every field reaches every function: critical and revenge are passed on for Rider and Boss,
// rocket for Boss alone, and Miss takes no value. In the other rows they are only placeholders.
struct LookCase {
    const char* name;
    Op op;
    int value;
    bool critical;
    bool revenge;
    bool rocket;
    std::string text;
    // Empty means the text brings no colour of its own and keeps the one of its template.
    std::optional<engine::Color> color;
    float lift;
    float fade;
    float lifetime;
};

FloatingTextLook LookOf(const LookCase& c) {
    switch (c.op) {
        case Op::Rider:
            return FloatingCombatText::OnRider(kPrefixes, c.value, c.critical, c.revenge);
        case Op::Boss:
            return FloatingCombatText::OnBoss(kPrefixes, c.value, c.critical, c.revenge, c.rocket);
        case Op::LifeSteal:
            return FloatingCombatText::LifeSteal(kPrefixes, c.value);
        case Op::Rebound:
            return FloatingCombatText::Rebound(kPrefixes, c.value);
        case Op::Vehicle:
            return FloatingCombatText::OnVehicle(c.value);
        case Op::Miss:
            return FloatingCombatText::Miss();
    }
    // Reached only by a value outside the enum; the switch returns for each named one.
    return {};
}

class FloatingLooks : public ::testing::TestWithParam<LookCase> {};

TEST_P(FloatingLooks, TextColourLiftFadeAndLife) {
    const LookCase& c = GetParam();
    const FloatingTextLook look = LookOf(c);
    EXPECT_EQ(look.text, c.text);
    // Fatal, because the block below dereferences look.color whenever the case has a colour.
    ASSERT_EQ(look.color.has_value(), c.color.has_value()) << "template colour or its own";
    if (c.color) {
        EXPECT_NEAR(look.color->r, c.color->r, kEps);
        EXPECT_NEAR(look.color->g, c.color->g, kEps);
        EXPECT_NEAR(look.color->b, c.color->b, kEps);
        EXPECT_NEAR(look.color->a, c.color->a, kEps);
    }
    EXPECT_FLOAT_EQ(look.lift, c.lift);
    EXPECT_FLOAT_EQ(look.fade, c.fade);
    EXPECT_FLOAT_EQ(look.lifetime, c.lifetime);
}

const engine::Color kRed(1, 0, 0, 1);
const engine::Color kPurple(180 / 255.0f, 0, 1, 1);
// The only one of these colours that is not opaque: its alpha is 200/255, about 0.78, which is why
// the test compares alpha too.
const engine::Color kPink(248 / 255.0f, 0, 1, 200 / 255.0f);
const engine::Color kGreen(0, 1, 0, 1);

// The rows fix which flag wins. For colour, rocket beats revenge and revenge beats critical, so a
// critical revenge is purple and a rocket revenge is red. The words add up instead, critical
// before revenge, and a rocket adds none. A plain hit fades over 0.2 and lives 1.5, the marked
// ones have 0.35 and 2, and a vehicle hit lifts twice as far but lives only 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, FloatingLooks,
    ::testing::Values(
        LookCase{"RiderPlain", Op::Rider, 120, false, false, false, "120", std::nullopt, 1, 0.2f, 1.5f},
        LookCase{"RiderCritical", Op::Rider, 240, true, false, false, "Critical 240", kRed, 1, 0.35f, 2},
        LookCase{"RiderRevenge", Op::Rider, 90, false, true, false, "Revenge 90", kPurple, 1, 0.35f, 2},
        LookCase{"RiderCriticalRevengeIsPurple", Op::Rider, 300, true, true, false, "Critical Revenge 300",
                 kPurple, 1, 0.35f, 2},
        LookCase{"BossPlain", Op::Boss, 55, false, false, false, "55", std::nullopt, 1, 0.2f, 1.5f},
        LookCase{"BossRocket", Op::Boss, 800, false, false, true, "800", kRed, 1, 0.35f, 2},
        LookCase{"BossRocketRevengeIsRed", Op::Boss, 800, false, true, true, "Revenge 800", kRed, 1, 0.35f,
                 2},
        LookCase{"BossCriticalRevenge", Op::Boss, 70, true, true, false, "Critical Revenge 70", kPurple, 1,
                 0.35f, 2},
        LookCase{"LifeSteal", Op::LifeSteal, 12, false, false, false, "Life Steal 12", kRed, 1, 0.35f, 2},
        LookCase{"Rebound", Op::Rebound, 33, false, false, false, "Rebound 33", kPink, 1, 0.35f, 2},
        LookCase{"Vehicle", Op::Vehicle, 45, false, false, false, "45", std::nullopt, 2, 0.15f, 1},
        LookCase{"Miss", Op::Miss, 0, false, false, false, "Miss", kGreen, 1, 0.35f, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
