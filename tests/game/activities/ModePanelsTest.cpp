// The side modes' entry panels on their shipped layouts: what each shows for
// the mode's state, what its buttons cost and pay, and which run they start.
#include <string>

#include "activities/ChallengeBossItem.h"
#include "activities/ChallengeBossPanel.h"
#include "activities/OneLifePanel.h"
#include "activities/StarWarPanel.h"
#include "data/config/ActivityChallengeRewardTemplate.h"
#include "data/config/ActivityChallengeTemplate.h"
#include "data/config/BossTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/config/NewyearLotteryTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "data/state/ChallengeManager.h"
#include "data/state/ShopDataMotorcycle.h"
#include "data/state/ShopManager.h"
#include "engine/scene/Engine.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/game/hud/ShopHudFixture.h"

namespace {

// Puts the mode managers in a chosen state, opens one entry panel on the test layer, presses its
// buttons by node name and reads the result back from texts, active nodes, balances and the
// requested scene. State is set before Create, so that the panel's first drawing already shows it,
// and Opened then steps the engine until the panel can be found. Expected gems, costs and attempt
// caps come mostly from the loaded config and not from literals, so a change of those amounts
// alone seldom breaks a test. Balances are compared as differences around a press, which keeps the
// starting purse out of the result.
class ModePanels : public ShopHudFixture {
protected:
    // Looks before each step and once more after the fifth, so a panel that exists at once costs
    // no step and a late one gets five. The result is null if it never appears, which is why
    // callers assert on it before use.
    template <class T>
    T* Opened() {
        for (int i = 0; i < 5; ++i) {
            if (T* panel = engine::FindObjectOfType<T>()) return panel;
            engine_->Step();
        }
        return engine::FindObjectOfType<T>();
    }
    // Rows count from 0, so Gems(0) is the pay for the first level and Gems(8) the gem amount of
    // the ninth row. A row past the end throws from `at`.
    static int Gems(int row) { return ChallengeManager::instance().currentChallengeTemplate()->rewardsList.at(row)->gemReward; }
    // The prize is the motorcycle named by the ninth row (index 8). Its key is looked up in the
    // shop's own dictionary, so the tests see the ownership flag that the shop keeps, and a key
    // the shop lacks throws.
    static std::shared_ptr<ShopDataMotorcycle> SuperMotor() {
        const auto& prize = ChallengeManager::instance().currentChallengeTemplate()->rewardsList.at(8);
        return ShopManager::Instance().motorcycleDic.at(prize->motor->key);
    }
    // Both parts must agree: the next scene has to be the game scene and the mode has to match.
    // Checking the mode alone could pass on a value that was set without any scene change being
    // asked for.
    static bool Entered(GameScene::SceneMode mode) {
        return LoadingScene::NextScene() == GameScene::kSceneName && GameScene::sceneMode() == mode;
    }
    // A finished challenge whose reward waits: `completed` levels won.
    static void FinishChallenge(int completed) {
        ChallengeManager& challenge = ChallengeManager::instance();
        // The level index is set while the challenge runs, and the completed count is written
        // after Stop. With completed = 3 the index 3 points at the fourth level, the one that was
        // lost, while three levels count as won.
        challenge.Start();
        challenge.SetLevelIndex(completed);
        challenge.Stop();
        challenge.SetCompletedLevelCount(completed);
        // A failed ASSERT returns from this helper alone, not from the test that called it.
        // Callers therefore wrap the call in ASSERT_NO_FATAL_FAILURE to stop there too.
        ASSERT_EQ(challenge.state(), ChallengeManager::State::rewards);
    }
};

// ---- one-life challenge --------------------------------------------------------

struct StartCase {
    const char* name;
    int flags;
    bool starts;
};

// Each row puts a number of flags in the purse and says whether a press may start the run; the
// name becomes the test's suffix.
class OneLifeStart : public ModePanels, public ::testing::WithParamInterface<StartCase> {};

// A refused start must leave everything as it was: no running challenge, the same flags and no
// scene request. With 7 flags and a cost of 3 the run starts and 4 remain; with 2 the purse still
// holds 2.
TEST_P(OneLifeStart, StartsOnlyWithTheFlagsItCosts) {
    const StartCase& c = GetParam();
    GameManager::SetFlag(c.flags);
    OneLifePanel::Create(Layer(), nullptr, nullptr);
    OneLifePanel* panel = Opened<OneLifePanel>();
    ASSERT_NE(panel, nullptr);
    // The label is built with the same KM formatting and cost() as the game, so it follows a
    // change of the price.
    EXPECT_EQ(TextOf(panel->gameObject(), "challengeFlagCount"), "x" + GameManager::KM(ChallengeManager::cost()));
    EXPECT_TRUE(Active(panel->gameObject(), "challenge"));
    EXPECT_FALSE(Active(panel->gameObject(), "continue"));
    EXPECT_FALSE(Active(panel->gameObject(), "getRewards"));
    Press(panel->gameObject(), "challenge");
    EXPECT_EQ(ChallengeManager::instance().isChallenging(), c.starts);
    EXPECT_EQ(GameManager::flag(), c.starts ? c.flags - ChallengeManager::cost() : c.flags);
    EXPECT_EQ(Entered(GameScene::SceneMode::challenge), c.starts);
}

// The three rows sit just below, on and above a cost of 3. They are literals, so another cost
// needs new flag numbers here, although the assertions themselves read cost().
INSTANTIATE_TEST_SUITE_P(Flags, OneLifeStart,
                         ::testing::Values(StartCase{"oneShort", 2, false}, StartCase{"exactly", 3, true},
                                           StartCase{"more", 7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An open challenge swaps the paid button for the free one. Level index 2 is the third level, so
// the marker has to hang under child 2 of the grid, and continuing must not move the index.
TEST_F(ModePanels, ARunningChallengeOffersToContinueAtItsLevel) {
    ChallengeManager::instance().Start();
    ChallengeManager::instance().SetLevelIndex(2);
    OneLifePanel::Create(Layer(), nullptr, nullptr);
    OneLifePanel* panel = Opened<OneLifePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Active(panel->gameObject(), "challenge"));
    ASSERT_TRUE(Active(panel->gameObject(), "continue"));
    engine::GameObject* selected = OrukUtils::FindGameObjectByNameInAllChildren(panel->gameObject(), "selected");
    engine::GameObject* grids = OrukUtils::FindGameObjectByNameInAllChildren(panel->gameObject(), "grids");
    ASSERT_TRUE(selected && grids);
    // The marker's position is checked through its parent in the hierarchy, not by coordinates, so
    // the layout may move as long as the marker stays a direct child of the cell.
    EXPECT_EQ(selected->transform()->parent(), grids->transform()->GetChild(2));
    Press(panel->gameObject(), "continue");
    EXPECT_TRUE(Entered(GameScene::SceneMode::challenge));
    EXPECT_EQ(ChallengeManager::instance().levelIndex(), 2);
}

// Three completed levels tick cells 0 to 2 and pay Gems(0) + Gems(1) + Gems(2); the cell of the
// lost level stays unticked and unpaid.
TEST_F(ModePanels, AChallengeLostInLevelFourPaysTheFirstThreeLevels) {
    ASSERT_NO_FATAL_FAILURE(FinishChallenge(3));
    OneLifePanel::Create(Layer(), nullptr, nullptr);
    OneLifePanel* panel = Opened<OneLifePanel>();
    ASSERT_NE(panel, nullptr);
    engine::GameObject* grids = OrukUtils::FindGameObjectByNameInAllChildren(panel->gameObject(), "grids");
    for (int i = 0; i < OneLifePanel::kLevelCells; ++i) {
        engine::GameObject* cell = grids->transform()->GetChild(i)->gameObject();
        // `i < 3` is tested on every level cell, so a tick too many fails as surely as a missing
        // one. The cell number in the message tells which one differed.
        EXPECT_EQ(Active(cell, "getted"), i < 3) << "cell " << i;
        EXPECT_EQ(TextOf(cell, "rewards"), GameManager::KM(Gems(i))) << "cell " << i;
    }
    // The balance is read before the first press and reused after the second, so a double payment
    // would show up as twice the sum.
    const int gems = GameManager::gem();
    Press(panel->gameObject(), "getRewards");
    EXPECT_EQ(GameManager::gem() - gems, Gems(0) + Gems(1) + Gems(2));
    Press(panel->gameObject(), "getRewards");  // disabled until redrawn
    EXPECT_EQ(GameManager::gem() - gems, Gems(0) + Gems(1) + Gems(2));
    // The panel pays at once but redraws later. After 1.2 seconds the state is back to waiting and
    // the paid start button has replaced the reward button.
    Run(1.2f);
    EXPECT_EQ(ChallengeManager::instance().state(), ChallengeManager::State::waitChallenge);
    EXPECT_TRUE(Active(panel->gameObject(), "challenge"));
    EXPECT_FALSE(Active(panel->gameObject(), "getRewards"));
}

// Nine completed levels pay the gems of rows 0 to 7, and the ninth row gives its motorcycle in
// place of gems. The new motorcycle is also selected, and the panel then goes away by itself.
TEST_F(ModePanels, AFullClearGrantsTheSuperMotorcycleAndClosesThePanel) {
    ASSERT_NO_FATAL_FAILURE(FinishChallenge(9));
    // The motorcycle must not be owned at this point, otherwise the ninth row pays gems and the
    // sum below would not match.
    ASSERT_FALSE(SuperMotor()->getted);
    int closed = 0;
    int changed = 0;
    // The second argument counts closings and the third counts changes of the garage selection.
    OneLifePanel::Create(
        Layer(), [&] { ++closed; }, [&] { ++changed; });
    OneLifePanel* panel = Opened<OneLifePanel>();
    ASSERT_NE(panel, nullptr);
    const int gems = GameManager::gem();
    Press(panel->gameObject(), "getRewards");
    int eight = 0;
    for (int i = 0; i < 8; ++i) eight += Gems(i);
    EXPECT_EQ(GameManager::gem() - gems, eight);
    EXPECT_TRUE(SuperMotor()->getted);
    EXPECT_EQ(ShopManager::Instance().selectedMotorcycle(), SuperMotor().get());
    // The change callback has already run when the press returns, while the closing is looked for
    // only after 2.5 more seconds.
    EXPECT_EQ(changed, 1);
    Run(2.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine::FindObjectOfType<OneLifePanel>(), nullptr);
}

// Ownership is granted before Create because the big prize's label already shows the gem amount
// when the panel opens. All nine rows then pay gems.
TEST_F(ModePanels, AFullClearWithTheMotorcycleOwnedPaysItsGemsInstead) {
    ASSERT_NO_FATAL_FAILURE(FinishChallenge(9));
    SuperMotor()->Get("test");
    OneLifePanel::Create(Layer(), nullptr, nullptr);
    OneLifePanel* panel = Opened<OneLifePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->gameObject(), "bigRewards"), GameManager::KM(Gems(8)));
    const int gems = GameManager::gem();
    Press(panel->gameObject(), "getRewards");
    int all = 0;
    for (int i = 0; i < 9; ++i) all += Gems(i);
    EXPECT_EQ(GameManager::gem() - gems, all);
    Run(2.5f);
    // Unlike the clear that grants the motorcycle, this one keeps the panel open after the same
    // 2.5 seconds and offers the next challenge.
    ASSERT_NE(engine::FindObjectOfType<OneLifePanel>(), nullptr);
    EXPECT_TRUE(Active(panel->gameObject(), "challenge"));
}

// ---- star war ------------------------------------------------------------------

TEST_F(ModePanels, AFirstStarWarOpeningHasEveryAttemptAndPlaySpendsOne) {
    const auto lottery = GameManager::config()->newyearLottery;
    StarWarPanel::Create(Layer(), nullptr);
    StarWarPanel* panel = Opened<StarWarPanel>();
    ASSERT_NE(panel, nullptr);
    const int cap = lottery->maxChallengeTimes;
    EXPECT_TRUE(Active(panel->gameObject(), "challenge"));
    EXPECT_FALSE(Active(panel->gameObject(), "getfree"));
    // Both placeholders take the cap because nothing has been spent yet: a cap of 3 would be
    // filled in as 3 and 3.
    EXPECT_EQ(TextOf(panel->gameObject(), "challengeText"), GameManager::GetText("@29006", {cap, cap}));
    EXPECT_EQ(TextOf(panel->gameObject(), "countdown"), "");
    EXPECT_EQ(TextOf(panel->gameObject(), "rewardTips"), GameManager::GetText("@29004", {lottery->lotteryTimes}));
    EXPECT_TRUE(Active(panel->gameObject(), "icon"));  // the motorcycle is still the big prize
    EXPECT_FALSE(Active(panel->gameObject(), "iconDiamond"));
    Press(panel->gameObject(), "challenge");
    // One press both spends an attempt and asks for the star war scene, so the count is read after
    // the press and needs no engine step.
    EXPECT_EQ(GameManager::newyearRemainChallengeTimes(), cap - 1);
    EXPECT_TRUE(Entered(GameScene::SceneMode::newyear));
}

// With no attempts left the play button gives way to the video button and the countdown has text.
// The press alone must not start the run; that waits for the video's outcome.
TEST_F(ModePanels, WithoutAttemptsTheStarWarPanelOffersTheVideoThatStartsARun) {
    GameManager::UseChallenge();
    GameManager::SetNewyearChallengeTime(GameManager::nowTime());  // none left, one cooldown to go
    ASSERT_EQ(GameManager::newyearRemainChallengeTimes(), 0);
    StarWarPanel::Create(Layer(), nullptr);
    StarWarPanel* panel = Opened<StarWarPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Active(panel->gameObject(), "challenge"));
    ASSERT_TRUE(Active(panel->gameObject(), "getfree"));
    EXPECT_NE(TextOf(panel->gameObject(), "countdown"), "");
    Press(panel->gameObject(), "getfree");
    EXPECT_FALSE(Entered(GameScene::SceneMode::newyear));  // the video runs
    VideoOutcome(true);
    engine_->Step();
    const int cap = GameManager::config()->newyearLottery->maxChallengeTimes;
    // The count goes from 0 to cap - 1, the same number as after the first play from a full set of
    // attempts, and not back to 0.
    EXPECT_EQ(GameManager::newyearRemainChallengeTimes(), cap - 1);
    EXPECT_TRUE(Entered(GameScene::SceneMode::newyear));
}

// ---- boss list -----------------------------------------------------------------

std::vector<ChallengeBossItem*> Cards() {
    // Cards on inactive objects are left out, so a hidden card in the layout does not count toward
    // the sizes the tests compare.
    std::vector<ChallengeBossItem*> out;
    for (ChallengeBossItem* card : engine::FindObjectsOfType<ChallengeBossItem>())
        if (card->gameObject()->activeInHierarchy()) out.push_back(card);
    return out;
}

// Theme 0 stands at level index 1 and is still open. Theme 1 is stored at its level count, one
// past the last index, which means won; the card then shows the last valid index. With three
// levels, for example, 3 is stored and 2 is shown.
TEST_F(ModePanels, TheBossListShowsOnlyUnlockedThemesAtTheirNextLevel) {
    const auto& themes = GameManager::config()->ChallengeBossThemeList;
    ASSERT_GE(themes.size(), 2u);
    ChallengeBossPanel::UnlockBoss(0, 1);
    ChallengeBossPanel::UnlockBoss(1, themes[1]->LevelCount());  // every level won
    ChallengeBossPanel::Create(Layer(), nullptr);
    ASSERT_NE(Opened<ChallengeBossPanel>(), nullptr);
    const auto cards = Cards();
    // The size is asserted before the cards are indexed, and theme 0 is expected to come first.
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->theme, themes[0]);
    EXPECT_EQ(cards[0]->curLevel, 1);
    EXPECT_FALSE(cards[0]->isWin);
    EXPECT_FALSE(Active(cards[0]->gameObject(), "win"));
    // The number shown is not the index: index 1 of this theme reads as level 20.
    EXPECT_EQ(TextOf(cards[0]->gameObject(), "level"),
              GameManager::GetText(cards[0]->boss->bossNameId) + " Lv.20");
    EXPECT_TRUE(cards[1]->isWin);
    EXPECT_EQ(cards[1]->curLevel, themes[1]->LevelCount() - 1);
    EXPECT_TRUE(Active(cards[1]->gameObject(), "win"));
}

// Level index 2 is the third entry of levelList, so the theme needs at least three levels or `at`
// throws. The choice reaches the fight through static state on the panel class, which is why it is
// read from there and not from the card.
TEST_F(ModePanels, ABossCardsPlayButtonStartsThatFight) {
    ChallengeBossPanel::UnlockBoss(0, 2);
    ChallengeBossPanel::Create(Layer(), nullptr);
    ASSERT_NE(Opened<ChallengeBossPanel>(), nullptr);
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 1u);
    Press(cards[0]->gameObject(), "play");
    const auto theme = GameManager::config()->ChallengeBossThemeList[0];
    EXPECT_EQ(ChallengeBossPanel::CurBossThemeTemplate(), theme);
    EXPECT_EQ(ChallengeBossPanel::CurLevelTemplate(), theme->levelList.at(2));
    EXPECT_EQ(ChallengeBossPanel::CurBossLevel(), 2);
    EXPECT_TRUE(Entered(GameScene::SceneMode::challenge_boss));
}

// The half second gives cards time to appear, so an empty list means that none were made and not
// that the check came too early.
TEST_F(ModePanels, ABossListWithNothingUnlockedIsEmpty) {
    ChallengeBossPanel::Create(Layer(), nullptr);
    ASSERT_NE(Opened<ChallengeBossPanel>(), nullptr);
    Run(0.5f);  // the cards' pictures load meanwhile
    EXPECT_TRUE(Cards().empty());
}

}  // namespace
