// The continue offer of a challenge-boss run: three of the five rebirth
// buffs for a video, the refusal and the countdown's end recording the boss
// run as lost, and outcomes that arrive after the panel has decided.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/ChallengeBossPanel.h"
#include "data/config/LevelTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "hud/GameWorldChallengeBossDeadPanel.h"
#include "world/Boss.h"
#include "tests/game/hud/HudFixture.h"

namespace {

using Panel = GameWorldChallengeBossDeadPanel;

// Opens the panel with a boss run selected and records what it reports: continued_ counts revivals
// and tracked_ collects the tracking words. Giving up is read from the global selection and the
// trip home, not from a callback.
class ChallengeBossDeadTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        ChallengeBossPanel::CurLevelTemplate() = LevelTemplate::Tem("712");
        ChallengeBossPanel::CurBossThemeTemplate() = ThemeTemplate::Tem("theme01");
        // GaveUp treats a cleared selection as half of its proof, so the level has to be set
        // before the test begins.
        ASSERT_TRUE(ChallengeBossPanel::CurLevelTemplate());
    }
    Panel* Open() {
        Panel* panel = Panel::Create(
            Layer(), [this] { ++continued_; }, [this](const std::string& w) { tracked_.push_back(w); });
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    // Which buffs are on offer is random, so tests ask for the first visible one instead of naming
    // an index. The result is -1 when none is offered.
    static int FirstOffered(const Panel* panel) {
        for (int i = 0; i < Panel::kBuffCount; ++i)
            if (panel->offered(i)) return i;
        return -1;
    }
    static void PressBuff(Panel* panel, int buff) {
        CustomButton* b = panel->buffButton(buff);
        ASSERT_NE(b, nullptr);
        // Acts like a real press: a disabled button does nothing. Tests that want to get past this
        // call the panel's handlers directly.
        if (b->enabled()) b->onClick.Invoke();
    }
    // The boss run was given up: the selection is cleared and the game went home.
    static bool GaveUp() { return !ChallengeBossPanel::CurLevelTemplate() && WentHome(); }

    std::vector<std::string> tracked_;
    int continued_ = 0;
};

// The ways a player can leave the offer. The last one presses a buff shortly before the countdown
// would end, to check that the pending video holds it.
enum class Action { PressBuff, PressNoThanks, CountDownEnds, PressBuffInLastSecond };

struct FlowCase {
    const char* name;
    Action action;
    // Also decides how many requests are expected: exactly one for 0 or 1, and none for -1.
    int videoOutcome;  // -1 none requested, 0 failed, 1 watched
    std::vector<std::string> tracked;
    int continued;
    bool gaveUp;
};

class ChallengeBossFlows : public ChallengeBossDeadTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(ChallengeBossFlows, EndsInItsOneOutcome) {
    const FlowCase& c = GetParam();
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The panel may be destroyed by the flow, so the end of the test asks this reference and not
    // the panel pointer.
    engine::Ref<engine::GameObject> root(panel->gameObject());
    Steps(2);
    switch (c.action) {
        case Action::PressBuff: PressBuff(panel, FirstOffered(panel)); break;
        case Action::PressNoThanks: Press(root.get(), "@12005"); break;
        // Just past the end of the countdown.
        case Action::CountDownEnds: Run(10.2f); break;
        case Action::PressBuffInLastSecond:
            // At 9.5 seconds the countdown is still running. The three seconds after the press go
            // beyond its normal end, so a countdown that ignored the video would give up here.
            Run(9.5f);
            PressBuff(panel, FirstOffered(panel));
            Run(3.0f);  // the countdown waits for the video
            break;
    }
    if (c.videoOutcome >= 0) {
        ASSERT_EQ(videoRequests_, 1);
        // The outcome is delivered first and the closing of the video window second, and the panel
        // has to cope with both arriving.
        VideoOutcome(c.videoOutcome == 1);
        VideoClosed();
    } else {
        EXPECT_EQ(videoRequests_, 0);
    }
    Steps(2);
    EXPECT_EQ(tracked_, c.tracked);
    EXPECT_EQ(continued_, c.continued);
    EXPECT_EQ(GaveUp(), c.gaveUp);
    EXPECT_EQ(static_cast<bool>(root), c.continued == 0) << "a continue destroys the panel, a refusal keeps it";
}

// Only a watched video tracks "ads" and continues. A refusal and a time-out give up without
// tracking anything, and a failed video does neither, so the offer stays open.
INSTANTIATE_TEST_SUITE_P(
    Panels, ChallengeBossFlows,
    ::testing::Values(FlowCase{"ContinueByVideo", Action::PressBuff, 1, {"ads"}, 1, false},
                      FlowCase{"ContinueInTheLastSecond", Action::PressBuffInLastSecond, 1, {"ads"}, 1, false},
                      FlowCase{"FailedVideoKeepsTheOffer", Action::PressBuff, 0, {}, 0, false},
                      FlowCase{"NoThanksGivesUpSilently", Action::PressNoThanks, -1, {}, 0, true},
                      FlowCase{"CountDownEndGivesUp", Action::CountDownEnds, -1, {}, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChallengeBossDeadTest, AFailedVideoResumesTheCountdownUntilItEnds) {
    // With no video ready the press fails at once, so the countdown has to be running again right
    // after it.
    VideoReady(false);
    Panel* panel = Open();
    Run(4.05f);
    PressBuff(panel, FirstOffered(panel));
    EXPECT_TRUE(panel->countDown().running());
    EXPECT_EQ(panel->countDown().index(), 5);
    // Reaches 9.05 seconds in total, still before the end. The next 1.2 seconds bring it to 10.25,
    // past the end. A countdown restarted at the press would still be running then, so this shows
    // that it resumes where it was.
    Run(5.0f);
    EXPECT_FALSE(GaveUp());
    Run(1.2f);
    EXPECT_TRUE(GaveUp());
}

// Outcomes that come after a refusal: each must change nothing.
struct LateCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing; they
    // reach the video through the fixture's static methods.
    void (*late)(Panel*);
};

class ChallengeBossLateOutcomes : public ChallengeBossDeadTest, public ::testing::WithParamInterface<LateCase> {};

// Refuses while a video is still pending and then delivers the late event. The refusal is final:
// no revival, no tracking, and the run stays given up.
TEST_P(ChallengeBossLateOutcomes, AfterARefusalNothingRevives) {
    Panel* panel = Open();
    engine::Ref<engine::GameObject> root(panel->gameObject());
    PressBuff(panel, FirstOffered(panel));  // the video starts
    panel->OnClickNoThanks();               // the refusal lands first
    GetParam().late(panel);
    // Longer than a full countdown, so one wrongly resumed by the late event would have time to
    // run out and act.
    Run(11.0f);
    EXPECT_TRUE(tracked_.empty());
    EXPECT_EQ(continued_, 0);
    EXPECT_TRUE(GaveUp());
    EXPECT_TRUE(root) << "the refused panel stays until the scene reloads";
}

INSTANTIATE_TEST_SUITE_P(
    Panels, ChallengeBossLateOutcomes,
    ::testing::Values(LateCase{"WatchedVideo", [](Panel*) { HudFixture::VideoOutcome(true); }},
                      LateCase{"DuplicateWatchedVideo",
                               [](Panel*) {
                                   HudFixture::VideoOutcome(true);
                                   HudFixture::VideoOutcome(true);
                               }},
                      LateCase{"ClosedWindowResumingTheCountdown", [](Panel*) { HudFixture::VideoClosed(); }},
                      LateCase{"EveryHandlerAgain",
                               [](Panel* p) {
                                   // Calls every handler directly, hidden buffs included, since
                                   // the buttons might already be disabled and hide a missing
                                   // check in the handlers.
                                   for (int i = 0; i < Panel::kBuffCount; ++i) p->OnClickContinue(i);
                                   p->OnClickNoThanks();
                                   p->OnCountDownOver();
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// The first watched outcome revives the player and the second finds the decision already made.
// Closing the window afterwards must not start the countdown again.
TEST_F(ChallengeBossDeadTest, ADuplicateWatchedOutcomeRevivesOnce) {
    Panel* panel = Open();
    PressBuff(panel, FirstOffered(panel));
    VideoOutcome(true);
    VideoOutcome(true);
    VideoClosed();
    Run(11.0f);
    EXPECT_EQ(continued_, 1);
    EXPECT_EQ(tracked_, std::vector<std::string>{"ads"});
    EXPECT_FALSE(GaveUp()) << "no time-out after the continue";
}

TEST_F(ChallengeBossDeadTest, OffersThreeBuffsAndAHiddenOneCannotBeBought) {
    // A fixed seed makes the offer the same on every run; the checks themselves hold for whichever
    // two buffs are hidden.
    engine::Random::InitState(11);
    Panel* panel = Open();
    std::vector<int> hidden;
    for (int i = 0; i < Panel::kBuffCount; ++i) {
        if (!panel->offered(i)) hidden.push_back(i);
        EXPECT_NE(panel->buffButton(i), nullptr) << "buff " << i;
    }
    ASSERT_EQ(hidden.size(), 2u);
    // Goes straight to the handler, because a player cannot press a hidden button. It must ask for
    // no video and leave the countdown running.
    panel->OnClickContinue(hidden[0]);
    EXPECT_EQ(videoRequests_, 0);
    EXPECT_TRUE(panel->countDown().running());
}

struct BuffCase {
    const char* name;
    int buff;
    float Boss::*field;  // the multiplier the buff moves, or none for the boss's HP
    // The final value, not the change. It is a float for the multipliers and is converted to int
    // when the boss's HP is compared.
    float expected;
};

class RebirthBuffs : public ChallengeBossDeadTest, public ::testing::WithParamInterface<BuffCase> {};

TEST_P(RebirthBuffs, TheChosenBuffReachesTheBossAfterTheRevival) {
    const BuffCase& c = GetParam();
    Boss* boss = engine::GameObject::Create("Boss")->AddComponent<Boss>();
    boss->HP = 1000;
    // A seed whose offer includes the buff.
    uint32_t seed = 1;
    // The search ends because only 4 of the 10 possible hidden pairs contain a given buff, so many
    // seeds leave it on offer.
    for (;; ++seed) {
        engine::Random::InitState(seed);
        const auto hidden = Panel::HiddenBuffs([](int n) { return engine::Random::Range(0, n); });
        if (hidden[0] != c.buff && hidden[1] != c.buff) break;
    }
    // Seeding again makes the panel repeat the draws just tried. This works only while creating
    // the panel uses no other random number before them; the assertion on offered below would
    // reveal that.
    engine::Random::InitState(seed);
    const float before = c.field ? boss->*c.field : 0.0f;
    bool untouchedAtRevival = false;
    // The panel is created here instead of through Open, because the continue callback has to look
    // at the boss at the very moment of the revival.
    Panel* panel = Panel::Create(
        Layer(),
        [&] {
            // Records whether the boss is still unchanged when the callback runs. Applying the
            // buff before the callback would make this false.
            untouchedAtRevival = c.field ? boss->*c.field == before : boss->HP == 1000;
            ++continued_;
        },
        nullptr);
    ASSERT_TRUE(panel->offered(c.buff));
    PressBuff(panel, c.buff);
    VideoOutcome(true);
    EXPECT_EQ(continued_, 1);
    EXPECT_TRUE(untouchedAtRevival) << "the buff comes after the new motorcycle";
    // Four buffs move a multiplier of the boss. The fifth has no field and works on the HP itself,
    // taking 1000 down to 500.
    if (c.field) {
        EXPECT_FLOAT_EQ(boss->*c.field, c.expected);
    } else {
        EXPECT_EQ(boss->HP, static_cast<int>(c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Panels, RebirthBuffs,
    ::testing::Values(BuffCase{"AttackUp", 0, &Boss::hostATKMul, 0.4f}, BuffCase{"HPUp", 1, &Boss::hostHpUpMul, 0.6f},
                      BuffCase{"MoreRockets", 2, &Boss::generateRocketIntervalMul, 0.5f},
                      BuffCase{"BossAttackDown", 3, &Boss::bossATKMul, -0.3f},
                      BuffCase{"BossHPDown", 4, nullptr, 500.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Walks through all 5 x 4 draws and counts each unordered pair. Ten pairs with two draws each mean
// that every pair is equally likely. For example, buffs 0 and 1 come from the draws (0, 0) and (1,
// 0).
TEST(ChallengeBossOffer, EveryPairOfHiddenBuffsComesFromTwoOfTheTwentyDraws) {
    std::map<std::pair<int, int>, int> pairs;
    for (int first = 0; first < 5; ++first) {
        for (int second = 0; second < 4; ++second) {
            std::vector<int> draws = {first, second};
            size_t next = 0;
            const auto hidden = Panel::HiddenBuffs([&](int n) {
                // The first draw is among five buffs and the second among the four left. A wrong
                // range would upset the even odds even if the results looked valid.
                EXPECT_EQ(n, next == 0 ? 5 : 4);
                return draws[next++];
            });
            ASSERT_NE(hidden[0], hidden[1]);
            // The smaller index goes first, so both orders of a pair count under one key.
            ++pairs[{std::min(hidden[0], hidden[1]), std::max(hidden[0], hidden[1])}];
        }
    }
    EXPECT_EQ(pairs.size(), 10u);
    for (const auto& [pair, count] : pairs) EXPECT_EQ(count, 2) << pair.first << "," << pair.second;
}

struct DrawCase {
    const char* name;
    int first, second;
    // Given in the order drawn, not sorted: the draws 4 and 3 hide 4 first and then 3.
    int hiddenA, hiddenB;
};

class HiddenBuffDraws : public ::testing::TestWithParam<DrawCase> {};

// The second draw counts through the buffs left after the first, so a value at or above the first
// moves up by one. After 2, a draw of 3 means buff 4; after 4, a draw of 3 stays 3.
TEST_P(HiddenBuffDraws, TheSecondDrawSkipsTheFirstBuff) {
    const DrawCase& c = GetParam();
    int call = 0;
    // The first call gets the first value and later calls get the second, whatever range is asked
    // for. That lets a case feed in numbers outside the range.
    const auto hidden = Panel::HiddenBuffs([&](int) { return call++ == 0 ? c.first : c.second; });
    EXPECT_EQ(hidden[0], c.hiddenA);
    EXPECT_EQ(hidden[1], c.hiddenB);
}

// In the last case 7 and -1 both count as 0, and the skip then turns the second 0 into buff 1, so
// the two hidden buffs still differ.
INSTANTIATE_TEST_SUITE_P(Panels, HiddenBuffDraws,
                         ::testing::Values(DrawCase{"FirstAndNext", 0, 0, 0, 1}, DrawCase{"LastTwo", 4, 3, 4, 3},
                                           DrawCase{"MiddleThenLast", 2, 3, 2, 4},
                                           DrawCase{"OutOfRangeDrawFallsBackToTheFirst", 7, -1, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
