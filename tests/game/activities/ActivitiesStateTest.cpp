/*
 * Drives the activity panels and the state behind them through direct calls, and checks what they
 * pay, report and store rather than how they look. The fixture tests start the game, note the gem
 * or coin balance, act, and compare the difference, so the opening balance does not matter. The
 * redeem parsing and strip offset suites call static functions only and need no running game. A
 * panel that loads later is awaited by stepping the engine a few frames and searching for its
 * component.
 */
#include <string>
#include <vector>

#include "activities/ChallengeBossPanel.h"
#include "activities/GradeRewardScene.h"
#include "activities/OneLifeLevelsInfo.h"
#include "activities/RedeemPanel.h"
#include "activities/RewardPanel.h"
#include "activities/TaskBox.h"
#include "activities/UrgentTaskPanel.h"
#include "base/EventController.h"
#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"
#include "data/config/TaskTemplate.h"
#include "data/config/UrgentTaskTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/TaskManager.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiRegistration.h"
#include "framework/FrameworkComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/data/state/StateFixture.h"

namespace {

class ActivitiesTest : public StateFixture {
protected:
    // Replaces the whole remote document, so entries from an earlier call are gone. The bridge has
    // to exist, which is why callers run Start() first. A failing ASSERT_NE leaves only this
    // helper: it prevents the null dereference below, while the calling test goes on with the
    // failure recorded.
    void SetRemote(const std::string& text) {
        ASSERT_NE(PlatformBridge::Existing(), nullptr);
        PlatformBridge::Existing()->mRemoteJsonData = engine::Json::parse(text);
    }
};

// ---- urgent task banner ---------------------------------------------------

struct UrgentCase {
    const char* name;
    int target;
    std::vector<UrgentTaskType> events;
    // Written as done/target. The same text is expected from the task itself and in the event's
    // percentage_desc.
    std::string progress;
    bool completed;
    const char* result;
    const char* percentage;
    int gemsPaid;
};

class UrgentTaskPanelTest : public ActivitiesTest, public ::testing::WithParamInterface<UrgentCase> {};

TEST_P(UrgentTaskPanelTest, CountsItsKindAndPaysOnlyACompletedTask) {
    const UrgentCase& c = GetParam();
    // The row is set before Start() so that the game starts with it. The 7 matches gemsPaid of the
    // completed cases; change the two together.
    tables_->Set("UrgentTaskTemplate",
                 SyntheticTables::Text({{"u01", "icon_jump", "@6002", "7", "jump", std::to_string(c.target)}}));
    Start();
    const int gemsBefore = GameManager::gem();
    UrgentTaskPanel* panel = UrgentTaskPanel::Create(UrgentTaskTemplate::Tem("u01"));
    ASSERT_NE(panel, nullptr);
    // Kinds other than the row's "jump" must leave the count alone, and a jump beyond the target
    // must not push it past 3/3.
    for (UrgentTaskType type : c.events) panel->Excute(type);
    EXPECT_EQ(panel->urgentTask()->progress(), c.progress);
    EXPECT_EQ(panel->urgentTask()->state == UrgentTask::State::completed, c.completed);

    // An uncompleted task takes the same path: it pays 0 gems, yet still reports one event, with
    // the result "fail".
    panel->TakeRewards();
    panel->TakeRewards();  // a second call neither pays nor reports again
    EXPECT_EQ(GameManager::gem() - gemsBefore, c.gemsPaid);
    const auto events = Events("gt_urgent_task");
    // Stops here on a wrong count, because events[0] is read next.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find(std::string("\"result\":\"") + c.result + "\""), std::string::npos) << events[0];
    // The closing quote makes the match exact; without it an expected "0" would also be found in
    // "0.25".
    EXPECT_NE(events[0].find(std::string("\"percentage\":\"") + c.percentage + "\""), std::string::npos) << events[0];
    EXPECT_NE(events[0].find("\"percentage_desc\":\"" + c.progress + "\""), std::string::npos) << events[0];
}

// One jump of four gives 1/4 and 0.25. With target 0 the count equals the target from the start,
// yet the task must stay uncompleted, pay nothing and report "0".
INSTANTIATE_TEST_SUITE_P(
    Cases, UrgentTaskPanelTest,
    ::testing::Values(
        UrgentCase{"ThreeJumpsOfThree", 3, {UrgentTaskType::jump, UrgentTaskType::jump, UrgentTaskType::jump}, "3/3",
                    true, "success", "1", 7},
        UrgentCase{"AFourthJumpChangesNothing", 3,
                   {UrgentTaskType::jump, UrgentTaskType::jump, UrgentTaskType::jump, UrgentTaskType::jump}, "3/3", true,
                   "success", "1", 7},
        UrgentCase{"OneOfFourFails", 4, {UrgentTaskType::jump}, "1/4", false, "fail", "0.25", 0},
        UrgentCase{"OtherKindsAreIgnored", 2, {UrgentTaskType::gem, UrgentTaskType::beat}, "0/2", false, "fail", "0", 0},
        UrgentCase{"TargetZeroDividesNothing", 0, {}, "0/0", false, "fail", "0", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- daily task box at the end of a run -------------------------------------

TEST_F(ActivitiesTest, TaskBoxGoesOnAtOnceAndKeepsTheRunsProgressWhenNoTaskIsComplete) {
    Start();
    TaskManager* tasks = TaskManager::Instance();
    // Progress is added by task type. A single step has to leave the task open, since the
    // immediate callback below depends on nothing being complete.
    tasks->Complete(tasks->taskNodes[0]->template_->type, 1);
    int closed = 0;
    TaskBox::CreateWhenHasCompletedTask(nullptr, [&] { ++closed; });
    // No engine step has run, so the callback was called inside CreateWhenHasCompletedTask itself.
    EXPECT_EQ(closed, 1);
    // The run's starting value has caught up with the current one, so the next run counts its gain
    // from here.
    EXPECT_EQ(tasks->taskNodes[0]->initialValue, tasks->taskNodes[0]->instanceValue);
    EXPECT_NE(engine::PlayerPrefs::GetString("task_archives").find("\"instanceValue\":1"), std::string::npos);
}

TEST_F(ActivitiesTest, TaskBoxWithACompletedTaskOpensAndGoesOnWhenClosed) {
    Start();
    TaskManager* tasks = TaskManager::Instance();
    // 1000 is meant to exceed the first task's target; the assertion below ends the test if the
    // table ever asks for more.
    tasks->Complete(tasks->taskNodes[0]->template_->type, 1000);
    ASSERT_TRUE(tasks->hasCompletedTask());
    int closed = 0;
    TaskBox::CreateWhenHasCompletedTask(nullptr, [&] { ++closed; });
    EXPECT_EQ(closed, 0);  // the box loads in a later frame
    TaskBox* box = nullptr;
    // Waits at most five frames and stops at the first one in which the box exists, so a box that
    // never loads fails the test instead of hanging it.
    for (int i = 0; i < 5 && !box; ++i) {
        engine_->Step();
        box = engine::FindObjectOfType<TaskBox>();
    }
    ASSERT_NE(box, nullptr);
    // Opening the box must not call the callback; only closing it does.
    EXPECT_EQ(closed, 0);
    box->Close();
    EXPECT_EQ(closed, 1);
}

// ---- redeem codes -------------------------------------------------------------

struct RedeemCase {
    const char* name;
    const char* remote;
    size_t codes;
};

class RedeemCodesTest : public ::testing::TestWithParam<RedeemCase> {};

TEST_P(RedeemCodesTest, ReadsTheRemoteListOrNothing) {
    const auto codes = RedeemPanel::ParseCodes(engine::Json::parse(GetParam().remote));
    // Only the number of codes is compared, not their types or counts.
    EXPECT_EQ(codes.size(), GetParam().codes);
}

// "ab" and "AB" are the same code, so that list holds 1. An unfamiliar type such as "x" still
// counts, but a single entry with a missing or non-integer count empties the whole list, valid
// entries included.
INSTANTIATE_TEST_SUITE_P(
    Cases, RedeemCodesTest,
    ::testing::Values(
        RedeemCase{"NoEntry", R"({"redeem":true})", 0},
        RedeemCase{"TwoCodes", R"({"redeemInfo":[{"code":"AB","type":"gem","count":100},{"code":"cd","type":"x","count":5}]})", 2},
        RedeemCase{"ALaterDuplicateReplaces", R"({"redeemInfo":[{"code":"ab","type":"gem","count":1},{"code":"AB","type":"coin","count":2}]})", 1},
        RedeemCase{"OneWithoutCountEmptiesAll", R"({"redeemInfo":[{"code":"ab","type":"gem","count":1},{"code":"cd","type":"gem"}]})", 0},
        RedeemCase{"ACountThatIsNoInteger", R"({"redeemInfo":[{"code":"ab","type":"gem","count":"1"}]})", 0},
        RedeemCase{"NotAnArray", R"({"redeemInfo":{"code":"ab"}})", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActivitiesTest, RedeemSwitchFollowsTheRemoteDocument) {
    Start();
    EXPECT_FALSE(RedeemPanel::canRedeem());
    SetRemote(R"({"redeem":true})");
    EXPECT_TRUE(RedeemPanel::canRedeem());
    // Only a JSON true turns the switch on; a string is treated as off, whatever it says.
    SetRemote(R"({"redeem":"yes"})");
    EXPECT_FALSE(RedeemPanel::canRedeem());
}

TEST_F(ActivitiesTest, ACodePaysOnceIgnoringCaseAndIsRefusedLater) {
    engine::RegisterUiComponents();  // the reward box's layout
    RegisterFrameworkComponents();
    Start();
    // Has to come before AddComponent: the panel already holds its codes right after it is added,
    // with no engine step in between.
    SetRemote(R"({"redeemInfo":[{"code":"Moto2024","type":"gem","count":100}]})");
    RedeemPanel* panel = engine::GameObject::Create("RedeemBox")->AddComponent<RedeemPanel>();
    ASSERT_EQ(panel->redeemCodes.size(), 1u);
    const int gems = GameManager::gem();
    // Letter case is ignored but the trailing space is not trimmed. The failed attempt must not
    // use the code up, as the next line redeems it.
    EXPECT_EQ(panel->Redeem("moto2024 "), RedeemPanel::Result::unknown);
    EXPECT_EQ(panel->Redeem("MOTO2024"), RedeemPanel::Result::redeemed);
    // The key uses the lower-case form, although the list says "Moto2024" and the player typed
    // "MOTO2024". The mark is stored before the reward box has paid.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("__RedeemCodeGetted" + std::string("moto2024")), 1);
    for (int i = 0; i < 5; ++i) engine_->Step();  // the reward box opens; it pays on its button
    RewardPanel* box = engine::FindObjectOfType<RewardPanel>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(GameManager::gem() - gems, 0);
    // No step runs between the two presses, so both reach the same box and the box itself has to
    // refuse the second.
    box->Get();
    box->Get();  // a second press pays nothing
    EXPECT_EQ(GameManager::gem() - gems, 100);
    EXPECT_EQ(Events("gt_redeemcode").size(), 1u);

    // A new panel on a new object, so the refusal cannot come from something the first panel
    // remembered about itself.
    RedeemPanel* again = engine::GameObject::Create("RedeemBox")->AddComponent<RedeemPanel>();
    EXPECT_EQ(again->Redeem("moto2024"), RedeemPanel::Result::used);
    EXPECT_EQ(GameManager::gem() - gems, 100);
}

// ---- one-life strip -------------------------------------------------------------

struct SpreadCase {
    const char* name;
    int current;
    std::vector<float> offsets;
};

class OneLifeSpreadTest : public ::testing::TestWithParam<SpreadCase> {};

// The expected offsets equal 8 divided by the distance to the current node in whole numbers: 8, 4,
// 2 (8/3), 2, then 1 up to distance 8. Nodes before the current one move by the negative amount
// and the current node stays at 0.
TEST_P(OneLifeSpreadTest, NeighboursMoveApartByIntegerSteps) {
    std::vector<float> offsets;
    for (int k = 0; k < OneLifeLevelsInfo::kNodeCount; ++k)
        offsets.push_back(OneLifeLevelsInfo::SpreadOffset(k, GetParam().current));
    // Exact comparison of floats works here because the offsets are small whole numbers.
    EXPECT_EQ(offsets, GetParam().offsets);
}

INSTANTIATE_TEST_SUITE_P(Cases, OneLifeSpreadTest,
                         ::testing::Values(SpreadCase{"First", 0, {0, 8, 4, 2, 2, 1, 1, 1, 1}},
                                           SpreadCase{"Last", 8, {-1, -1, -1, -1, -2, -2, -4, -8, 0}},
                                           SpreadCase{"Middle", 4, {-2, -2, -4, -8, 0, 8, 4, 2, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActivitiesTest, StripColoursPassedAndCurrentNodesAndMarksTheDeath) {
    Start();
    // Set before the component is added, which picks up its level and colours the dots without an
    // engine step.
    ChallengeManager::instance().SetLevelIndex(3);
    engine::GameObject* strip = engine::GameObject::Create("ChallengeLevelsInfo");
    // Child k of the strip must be node k, with its dot as the first child. The death mark is
    // created after the loop so that it does not shift these indexes.
    for (int k = 0; k < OneLifeLevelsInfo::kNodeCount; ++k) {
        engine::GameObject* node = engine::GameObject::Create("node", strip->transform());
        engine::GameObject::Create("dot", node->transform())->AddComponent<engine::Image>();
    }
    engine::GameObject::Create("deathMark", strip->transform())->AddComponent<engine::Text>();
    OneLifeLevelsInfo* info = strip->AddComponent<OneLifeLevelsInfo>();
    const int level = info->currentLevel();
    ASSERT_EQ(level, ChallengeManager::instance().levelIndex());
    auto dot = [&](int k) { return strip->transform()->GetChild(k)->GetChild(0)->gameObject()->GetComponent<engine::Image>(); };
    for (int k = 0; k < OneLifeLevelsInfo::kNodeCount; ++k) {
        // The expected colour comes from the component's own functions, so this checks that each
        // node gets the look for its position, not the colour values themselves.
        const auto expected = OneLifeLevelsInfo::DotColor(OneLifeLevelsInfo::LookOf(k, level));
        EXPECT_EQ(dot(k)->color, expected) << "node " << k;
    }
    EXPECT_FLOAT_EQ(strip->transform()->GetChild(level)->localScale().x, 1.5f);
    info->MarkDeath();
    auto* mark = OrukUtils::FindComponent<engine::Text>(strip, "deathMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text, "X");
    // The mark started as a child of the strip and has been moved under the node of the current
    // level.
    EXPECT_EQ(mark->transform()->parent(), strip->transform()->GetChild(level));
}

// ---- grade rewards and the boss list ----------------------------------------------

TEST_F(ActivitiesTest, AClaimableGradePaysOnceAndRaisesTheGradeEvent) {
    Start();
    std::vector<int> raised;
    // The listener holds a reference to the local vector, so it has to be removed before the test
    // ends.
    auto token = EventController::getGradeRewardEvent().Add([&](int i) { raised.push_back(i); });
    const int coins = GameManager::coin();
    EXPECT_TRUE(GradeRewardScene::ClaimGradeReward(1, nullptr));  // grade 1 pays 100 coins
    EXPECT_EQ(GameManager::coin() - coins, 100);
    // The three refusals cover a grade already taken, one not reached and one far out of range.
    // None may pay coins or raise the event, which the totals below confirm.
    EXPECT_FALSE(GradeRewardScene::ClaimGradeReward(1, nullptr));
    EXPECT_FALSE(GradeRewardScene::ClaimGradeReward(2, nullptr));  // not reached
    EXPECT_FALSE(GradeRewardScene::ClaimGradeReward(99, nullptr));
    EXPECT_EQ(GameManager::coin() - coins, 100);
    EXPECT_EQ(raised, std::vector<int>{1});
    // Reward states count from 0, so grade 1 is at index 0, while the event carries the grade
    // number 1.
    EXPECT_EQ(PlayerGamingGradeData::_Ins().GetRewardState(0), GamingGradeData::taken);
    EventController::getGradeRewardEvent().Remove(token);
}

TEST_F(ActivitiesTest, OpeningTheBossListEndsTheReopenWishAndClosingItGoesOn) {
    Start();
    ChallengeBossPanel::CompleteGame(false);
    ASSERT_TRUE(ChallengeBossPanel::enterNormalOpen());
    int closed = 0;
    ChallengeBossPanel::Create(nullptr, [&] { ++closed; });
    // The wish is cleared by Create itself, before the list has loaded, so opening once is enough
    // to end it.
    EXPECT_FALSE(ChallengeBossPanel::enterNormalOpen());
    ChallengeBossPanel* list = nullptr;
    for (int i = 0; i < 5 && !list; ++i) {
        engine_->Step();
        list = engine::FindObjectOfType<ChallengeBossPanel>();
    }
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(closed, 0);
    list->Close();
    EXPECT_EQ(closed, 1);
}

}  // namespace
