/*
 * Feeds tables of plain numbers and keys to static rule functions and compares the answers, so
 * most of these checks need neither an engine nor a scene. The answers are a distance, a row or
 * level index, the name of the next step, a set of button flags or an optional tracking type. The
 * last fixture differs: it starts an engine and builds a small object tree, because the child
 * cache has to notice objects being destroyed and created again.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/config/ConstantTemplate.h"
#include "engine/run/EngineAreas.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "world/CachedChildren.h"
#include "world/GameSceneRules.h"
#include "world/RunTrackTables.h"

namespace {

struct DragCase {
    const char* name;
    float pixels;
    float screenWidth;
    float units;
};

class DragScaling : public ::testing::TestWithParam<DragCase> {};

// The whole screen width is worth 16 units, so the goal moves by pixels / width * 16: -360 of 1440
// pixels give -4, with the sign kept. A width of 0 must give 0, not a division by zero.
TEST_P(DragScaling, MovesTheGoalByTheShareOfTheScreenWidth) {
    const DragCase& c = GetParam();
    EXPECT_FLOAT_EQ(GameSceneRules::DragGoalDelta(c.pixels, c.screenWidth), c.units);
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, DragScaling,
                         ::testing::Values(DragCase{"HalfOf1080", 540, 1080, 8}, DragCase{"HalfOf720", 360, 720, 8},
                                           DragCase{"WholeOf720", 720, 720, 16},
                                           DragCase{"LeftQuarterOf1440", -360, 1440, -4},
                                           DragCase{"NoMotion", 0, 720, 0},
                                           DragCase{"ZeroWidthScreen", 100, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The row is the count less one, held between 0 and rows - 1: 5 with 3 rows would be row 4 and
// becomes 2, while -2 becomes 0. An empty table has no valid row, which -1 reports.
TEST(CombKillRow, KillCountPicksTheRowClampedToTheTable) {
    struct Case {
        int comb, rows, row;
    } cases[] = {{1, 5, 0}, {5, 5, 4}, {5, 3, 2}, {9, 3, 2}, {0, 3, 0}, {-2, 3, 0}, {1, 0, -1}, {4, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.comb) + " of " + std::to_string(c.rows));
        EXPECT_EQ(GameSceneRules::CombKillRow(c.comb, c.rows), c.row);
    }
}

// The index is the remainder: 7 over 3 levels gives 1. No levels needs its own answer, since a
// remainder by 0 is undefined.
TEST(NewyearLevel, LotteryCountWrapsOverTheThemeLevels) {
    EXPECT_EQ(GameSceneRules::NewyearLevelIndex(7, 3), 1);
    EXPECT_EQ(GameSceneRules::NewyearLevelIndex(0, 3), 0);
    EXPECT_EQ(GameSceneRules::NewyearLevelIndex(3, 3), 0);
    EXPECT_EQ(GameSceneRules::NewyearLevelIndex(5, 0), -1);  // a theme without levels cannot be entered
}

TEST(ResultRouting, EachModeAndLevelTypeEndsInItsOwnStep) {
    struct Case {
        int mode;
        const char* completion;
        const char* death;
    } cases[] = {{0, "OnShowRateInGame", "OnShowContinuePanel"},
                 {1, "OnShowChallengeResult", "OnShowChallengeContinuePanel"},
                 {2, "OnShowNewyearLotteryResult", "OnShowNewyearContinuePanel"},
                 {3, "OnShowChallengeBossResult", "OnShowChallengeBossContinuePanel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_STREQ(GameSceneRules::CompletionStep(c.mode), c.completion);
        EXPECT_STREQ(GameSceneRules::ContinueStep(c.mode), c.death);
    }
    EXPECT_STREQ(GameSceneRules::NormalResultStep(LevelType::bonus), "OnShowGemResult");
    EXPECT_STREQ(GameSceneRules::NormalResultStep(LevelType::boss), "OnShowGemResult");
    EXPECT_STREQ(GameSceneRules::NormalResultStep(LevelType::normal), "OnShowResultPanel");
}

// Open levels are inclusive: with the panel's at 2, count 1 hides it and count 2 shows it. The
// challenge and newyear buttons have two stages: both appear at count 1 but become active at 3 and
// 5, so at count 3 one is active and the other still locked.
TEST(HomePageRules, ButtonsShowAndUnlockByPlayCount) {
    ConstantTemplate c;
    c.Home_AttributePanel_OpenLevel = 2;
    c.Home_Signin_OpenLevel = 1;
    c.Home_Task_OpenLevel = 1;
    c.Home_Exchange_OpenLevel = 4;
    c.Home_Challenge_OpenLevel = 3;
    c.Home_Newyear_OpenLevel = 5;
    struct Case {
        int a;
        bool panel, signin, task, exchange, shown, challenge, newyear, hideDrag;
    } cases[] = {
        {0, false, false, false, false, false, false, false, false},
        {1, false, true, true, false, true, false, false, false},   // shown, still locked
        {2, true, true, true, false, true, false, false, false},
        {3, true, true, true, false, true, true, false, true},
        {5, true, true, true, true, true, true, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.a);
        const auto p = GameSceneRules::HomePageFor(k.a, &c);
        EXPECT_EQ(p.attributePanel, k.panel);
        EXPECT_EQ(p.signin, k.signin);
        EXPECT_EQ(p.task, k.task);
        EXPECT_EQ(p.exchange, k.exchange);
        EXPECT_EQ(p.challengeShown, k.shown);
        EXPECT_EQ(p.newyearShown, k.shown);
        EXPECT_EQ(p.challengeActive, k.challenge);
        EXPECT_EQ(p.newyearActive, k.newyear);
        EXPECT_EQ(p.hideDragHint, k.hideDrag);
    }
}

TEST(RunTrackTables, KnownKeysCountAndOthersSendNothing) {
    using T = TrackData::TrackType;
    EXPECT_EQ(RunTrackTables::WeaponUser("1105"), T::pirateCannonUserCount);
    EXPECT_EQ(RunTrackTables::MotorUser("1019"), T::tigerMountainUserCount);
    // The same key means different things for weapons and motorcycles.
    EXPECT_EQ(RunTrackTables::WeaponUser("1002"), T::wolfClubUserCount);
    EXPECT_EQ(RunTrackTables::MotorUser("1002"), T::fearlessUserCount);
    EXPECT_EQ(RunTrackTables::MotorTrial("1008"), T::nitrogenWheelchairTrial);
    EXPECT_EQ(RunTrackTables::WeaponTrial("1003"), T::wolverineClawTrial);
    // 1003 is a weapon trial key above, yet must find nothing in these three tables. A miss is an
    // empty optional, so a caller has to test it before reading the type.
    for (const char* key : {"", "1003", "9999"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(RunTrackTables::WeaponUser(key).has_value());
        EXPECT_FALSE(RunTrackTables::MotorUser(key).has_value());
        EXPECT_FALSE(RunTrackTables::MotorTrial(key).has_value());
    }
}

// MainPage sits two levels below the owner, so the cache must search deeper than the direct
// children.
class CachedChildrenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineAreas();
        engine_ = std::make_unique<engine::Engine>();
        root_ = engine::GameObject::Create("GameScene");
        auto* canvas = engine::GameObject::Create("Canvas", root_->transform());
        page_ = engine::GameObject::Create("MainPage", canvas->transform());
        page_->AddComponent<engine::CanvasGroup>();
        engine::GameObject::Create("taskBtn", page_->transform());
    }
    std::unique_ptr<engine::Engine> engine_;
    engine::GameObject* root_ = nullptr;
    engine::GameObject* page_ = nullptr;
};

TEST_F(CachedChildrenTest, FindsOnceAndAgainOnlyAfterTheChildWentAway) {
    CachedChildren children(root_);
    EXPECT_EQ(children.Get("MainPage"), page_);
    EXPECT_EQ(children.Get("MainPage"), page_);
    EXPECT_EQ(children.Get<engine::CanvasGroup>("MainPage"), page_->GetComponent<engine::CanvasGroup>());
    // Three calls, one search: the typed Get uses the same cached entry as the plain one.
    EXPECT_EQ(children.lookups(), 1);
    EXPECT_EQ(children.Get("GameScene"), root_);  // the owner by its own name

    // The cached pointer now refers to a destroyed object; Get must notice that, and the typed
    // form must return null too.
    engine::Object::DestroyImmediate(page_);
    EXPECT_EQ(children.Get("MainPage"), nullptr);
    EXPECT_EQ(children.Get<engine::CanvasGroup>("MainPage"), nullptr);
    auto* again = engine::GameObject::Create("MainPage", root_->transform());
    EXPECT_EQ(children.Get("MainPage"), again);
    EXPECT_EQ(children.Get("nothing"), nullptr);
}

}  // namespace
