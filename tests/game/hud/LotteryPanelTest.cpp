// The star-war prize draw: the grand prize's odds over a cycle, what each
// draw pays and stores, the one extra box bought with a video, the ways on
// (another run, or home), presses and video outcomes that come too late,
// and texts shaped for right-to-left languages.
#include <string>
#include <vector>

#include "data/config/MainTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/config/NewyearLotteryRewardTemplate.h"
#include "data/config/NewyearLotteryTemplate.h"
#include "data/state/ShopManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "framework/GameText.h"
#include "hud/GameWorldLotteryResultPanel.h"
#include "tests/game/hud/HudFixture.h"

namespace {

using Panel = GameWorldLotteryResultPanel;
using State = Panel::State;

// Opens the prize panel on clean shop data with a fixed random seed, so each test starts without
// the motorcycle and repeats the same draws. The helpers click boxes as a player would and read
// back what the box shows and what the accounts hold.
class LotteryTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        ShopManager::ResetForTests();
        engine::Random::InitState(2024);
    }
    // The shop is a shared instance, so a motorcycle won in one test would otherwise still be
    // owned in the next. It is reset before the base class takes down the rest.
    void TearDown() override {
        ShopManager::ResetForTests();
        HudFixture::TearDown();
    }
    static std::shared_ptr<const NewyearLotteryTemplate> Row() { return GameManager::config()->newyearLottery; }
    static std::shared_ptr<ShopDataMotorcycle> Motor() {
        return ShopManager::Instance().motorcycleDic.at(Row()->motor->key);
    }
    // The count must be stored before the panel is created, since the panel shows it as soon as it
    // opens. It is the number of small prizes already drawn in the cycle: 0 is a fresh start, and
    // one less than lotteryTimes makes the next draw a sure win.
    Panel* Open(int lotteryCount) {
        GameManager::SetNewyearLotteryTimes(lotteryCount);
        Panel::Create(Layer());
        Panel* panel = engine::FindObjectOfType<Panel>();
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    static engine::Transform* Box(Panel* panel, int i) {
        engine::GameObject* grids = OrukUtils::FindGameObjectByNameInAllChildren(panel->gameObject(), "grids");
        return grids->transform()->GetChild(i);
    }
    // Opens box i and lets its effect load.
    void OpenBox(Panel* panel, int i) {
        auto* b = Box(panel, i)->gameObject()->GetComponent<CustomButton>();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(b, nullptr);
        b->onClickWithSender.Invoke(b);
        Steps(3);
    }
    // The second child of a box is its opened look, which also holds the count text.
    static bool Opened(Panel* panel, int i) { return Box(panel, i)->GetChild(1)->gameObject()->activeSelf(); }
    static std::string CountOf(Panel* panel, int i) {
        auto* t = OrukUtils::FindComponent<engine::Text>(Box(panel, i)->GetChild(1)->gameObject(), "count");
        return t ? t->text : "<none>";
    }
    // Folds both currencies into one number, so that a single comparison notices a payment in
    // either. It is meant for comparing before and after, not as a value.
    static int Paid() { return GameManager::coin() + GameManager::gem() * 1000; }
};

// Draws many times for each count and compares the share of grand prizes with the formula. After 8
// small prizes the next draw is the 9th, so the chance is 0.9^10 = 0.3487. Counts past a cycle
// wrap around: 18 behaves like 8, and 19 like 9.
TEST(LotteryOdds, TheGrandPrizeGrowsOverTheCycleAndEndsIt) {
    NewyearLotteryTemplate row;
    row.lotteryTimes = 10;
    struct Case {
        int draws;
        double chance;
    };
    // Chances are (k / 10)^10 for the k-th draw of the cycle.
    for (const Case c : {Case{0, 0.0}, Case{4, 0.00098}, Case{7, 0.1074}, Case{8, 0.3487}, Case{9, 1.0},
                         Case{19, 1.0}, Case{18, 0.3487}}) {
        engine::Random::InitState(static_cast<uint32_t>(77 + c.draws));
        // With 40000 draws the spread of the measured share is at most about 0.0025, so the
        // tolerance of 0.01 leaves room for chance at each of the listed odds.
        const int n = 40000;
        int big = 0;
        for (int i = 0; i < n; ++i) big += Panel::DrawIsBig(row, c.draws) ? 1 : 0;
        EXPECT_NEAR(static_cast<double>(big) / n, c.chance, 0.01) << "after " << c.draws << " small prizes";
    }
}

TEST_F(LotteryTest, TheLastDrawOfACycleWinsTheMotorcycle) {
    // Must hold at the start, because an owned motorcycle pays gems instead.
    ASSERT_FALSE(Motor()->getted);
    Panel* panel = Open(Row()->lotteryTimes - 1);
    OpenBox(panel, 2);
    EXPECT_TRUE(Motor()->getted);
    EXPECT_EQ(ShopManager::Instance().selectedMotorcycle(), Motor().get());
    EXPECT_EQ(GameManager::newyearLotteryTimes(), 0) << "a grand prize starts a new cycle";
    EXPECT_EQ(panel->state(), State::tryPlayAgain);
    EXPECT_EQ(TextOf(panel->gameObject(), "probabilityTips"), GameManager::GetText("@29017"));
}

TEST_F(LotteryTest, AnOwnedMotorcyclePaysGemsInstead) {
    Motor()->Get("test");
    const int gems = GameManager::gem();
    // The last draw of a second cycle: with 10 draws to a cycle this is 19, which counts as 9 and
    // wins for certain. The stored count must still go back to 0, not to the start of the second
    // cycle.
    Panel* panel = Open(Row()->lotteryTimes * 2 - 1);
    OpenBox(panel, 0);
    EXPECT_EQ(GameManager::gem() - gems, Row()->gemReward);
    EXPECT_EQ(CountOf(panel, 0), "+" + std::to_string(Row()->gemReward));
    EXPECT_EQ(GameManager::newyearLotteryTimes(), 0);
}

TEST_F(LotteryTest, ASmallPrizePaysItsRowAndCountsTowardsTheGrandPrize) {
    const int coins = GameManager::coin(), gems = GameManager::gem();
    Panel* panel = Open(0);  // one in ten billion: a small prize
    EXPECT_EQ(TextOf(panel->gameObject(), "probabilityTips"), GameManager::GetText("@29015", {0, 10}));
    OpenBox(panel, 4);
    const std::string shown = CountOf(panel, 4);
    ASSERT_EQ(shown.substr(0, 1), "+");
    // The shown amount leads the check: exactly one of the two currencies must have grown by it,
    // and it must also be found among the counts in the small prize table. The test does not need
    // to know which prize was drawn.
    const int amount = std::stoi(shown.substr(1));
    const int paidCoins = GameManager::coin() - coins, paidGems = GameManager::gem() - gems;
    EXPECT_TRUE((paidCoins == amount && paidGems == 0) || (paidGems == amount && paidCoins == 0))
        << "coins " << paidCoins << ", gems " << paidGems << ", shown " << shown;
    bool fromTheTable = false;
    for (const auto& prize : Row()->smallRewardsList) fromTheTable |= prize->count == amount;
    EXPECT_TRUE(fromTheTable);
    EXPECT_EQ(GameManager::newyearLotteryTimes(), 1);
    EXPECT_EQ(TextOf(panel->gameObject(), "probabilityTips"), GameManager::GetText("@29015", {1, 10}));
    EXPECT_EQ(panel->state(), State::tryLotteryAgain);
    EXPECT_TRUE(Active(panel->gameObject(), "getfreeLottery"));
    EXPECT_TRUE(Active(panel->gameObject(), "nothanks"));
}

TEST_F(LotteryTest, OneBoughtBoxThenOnlyTheWaysOn) {
    Panel* panel = Open(0);
    OpenBox(panel, 0);
    ASSERT_EQ(panel->state(), State::tryLotteryAgain);
    // The press asks for the video, and the box is granted only when the outcome arrives.
    Press(panel->gameObject(), "getfreeLottery");
    VideoOutcome(true);
    VideoOutcome(true);  // a duplicate buys nothing more
    EXPECT_EQ(panel->lotteryAddTimes(), 1);
    EXPECT_EQ(panel->state(), State::lottery);
    // The chance of a grand prize on this second draw is 0.2^10, about one in ten million, so both
    // draws count as small and the stored count reaches 2.
    OpenBox(panel, 1);
    EXPECT_EQ(panel->state(), State::tryPlayAgain);
    EXPECT_EQ(GameManager::newyearLotteryTimes(), 2);
    const int paid = Paid();
    OpenBox(panel, 2);  // outside the draw: only a shake
    EXPECT_FALSE(Opened(panel, 2));
    EXPECT_EQ(Paid(), paid);
}

TEST_F(LotteryTest, ASecondBoxWhileTheFirstOpensDrawsNothing) {
    Panel* panel = Open(0);
    const int paid = Paid();
    auto* first = Box(panel, 0)->gameObject()->GetComponent<CustomButton>();
    auto* second = Box(panel, 1)->gameObject()->GetComponent<CustomButton>();
    // Both clicks come in the same frame, with no step between them, so the second arrives while
    // the first box is still opening. It must not draw, pay or raise the stored count.
    first->onClickWithSender.Invoke(first);
    second->onClickWithSender.Invoke(second);
    EXPECT_TRUE(panel->drawing());
    Steps(3);
    EXPECT_TRUE(Opened(panel, 0));
    EXPECT_FALSE(Opened(panel, 1));
    EXPECT_EQ(GameManager::newyearLotteryTimes(), 1) << "one draw";
    EXPECT_NE(Paid(), paid);
}

TEST_F(LotteryTest, AFailedVideoBuysNoBox) {
    // No video can be shown, so the press must leave the panel where it was, with the same choice
    // still on offer and no box added.
    VideoReady(false);
    Panel* panel = Open(0);
    OpenBox(panel, 0);
    Press(panel->gameObject(), "getfreeLottery");
    EXPECT_EQ(panel->state(), State::tryLotteryAgain);
    EXPECT_EQ(panel->lotteryAddTimes(), 0);
}

// One way of leaving the panel. attemptsLeft decides which button is on offer, a videoOutcome of 0
// or more makes the test send a watched video, and mode is the scene mode expected afterwards.
struct WayOnCase {
    const char* name;
    bool attemptsLeft;
    const char* button;
    int videoOutcome;  // -1 none, 1 watched
    GameScene::SceneMode mode;
};

class LotteryWaysOn : public LotteryTest, public ::testing::WithParamInterface<WayOnCase> {};

TEST_P(LotteryWaysOn, LeaveOnceForTheirScene) {
    const WayOnCase& c = GetParam();
    if (!c.attemptsLeft) {
        // Uses up each attempt of the allowance; the check after the loop makes sure that none are
        // left, since the video button depends on it.
        for (int i = 0; i < Row()->maxChallengeTimes; ++i) GameManager::UseChallenge();
        ASSERT_EQ(GameManager::newyearRemainChallengeTimes(), 0);
    }
    // Read after the attempts are used up, so it is the count the panel itself sees.
    const int64_t before = GameManager::newyearRemainChallengeTimes();
    // Already owned, so the grand prize below pays gems and does not hand out the motorcycle.
    Motor()->Get("test");
    Panel* panel = Open(Row()->lotteryTimes - 1);  // a grand prize: straight to the ways on
    OpenBox(panel, 0);
    ASSERT_EQ(panel->state(), State::tryPlayAgain);
    engine::GameObject* root = panel->gameObject();
    // The two buttons exclude each other: play again while attempts remain, or a video to refill
    // them when there are none.
    EXPECT_EQ(Active(root, "challenge"), c.attemptsLeft);
    EXPECT_EQ(Active(root, "getfreeTryAgain"), !c.attemptsLeft);
    if (c.attemptsLeft) {
        EXPECT_EQ(TextOf(root, "challengeText"), GameManager::GetText("@29014", {before, Row()->maxChallengeTimes}));
    }
    Press(root, c.button);
    if (c.videoOutcome >= 0) {
        VideoOutcome(true);
        // The repeated outcome must not refill or spend a second time; the attempt count at the
        // end would show it.
        VideoOutcome(true);
    }
    panel->OnPressPlayAgain();  // nothing after the panel has left
    panel->OnPressNothanks();
    Steps(2);
    EXPECT_TRUE(panel->leaving());
    EXPECT_EQ(LoadingScene::NextScene(), GameScene::kSceneName);
    EXPECT_EQ(GameScene::sceneMode(), c.mode);
    if (c.mode == GameScene::SceneMode::newyear) {
        // With attempts left, one is simply spent. Without any, the video first refills to the
        // maximum and the new run then takes one, so the result is one below the maximum and not
        // one below zero.
        const int64_t expected = c.attemptsLeft ? before - 1 : Row()->maxChallengeTimes - 1;
        EXPECT_EQ(GameManager::newyearRemainChallengeTimes(), expected) << "one attempt spent";
    } else {
        // Going home costs nothing.
        EXPECT_EQ(GameManager::newyearRemainChallengeTimes(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Panels, LotteryWaysOn,
    ::testing::Values(WayOnCase{"PlayAgain", true, "challenge", -1, GameScene::SceneMode::newyear},
                      WayOnCase{"RefillByVideo", false, "getfreeTryAgain", 1, GameScene::SceneMode::newyear},
                      WayOnCase{"Home", true, "nothanks", -1, GameScene::SceneMode::normal}),
    [](const auto& info) { return std::string(info.param.name); });

class LotteryInArabic : public LotteryTest {
protected:
    std::string Language() const override { return "Arabic"; }
};

TEST_F(LotteryInArabic, TextsAreShapedLikeEveryOtherPanel) {
    Panel* panel = Open(0);
    engine::GameObject* root = panel->gameObject();
    // The text object carries its table key as its name, so the key serves both to find the object
    // and to look up the expected text.
    const std::string heading = TextOf(root, "@20007");
    EXPECT_EQ(heading, GameText::Get("@20007"));
    EXPECT_NE(heading, GameText::Raw("@20007")) << "the raw table text reads broken in Arabic";
    EXPECT_EQ(TextOf(root, "lotteryTips"), GameManager::GetText("@29011"));
}

}  // namespace
