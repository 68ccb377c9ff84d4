// The reward box, the redeem-code box and the daily share panel on their
// shipped layouts: what they show, what they pay and how they leave.
#include <string>

#include "activities/DailySharePanel.h"
#include "activities/RedeemPanel.h"
#include "activities/RewardPanel.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "framework/UGUIAtlas.h"
#include "tests/game/hud/HudFixture.h"

namespace {

// Opens a box on its shipped layout, steps the engine a few times until it can be found, presses
// its buttons and compares the purse before and after. The reward box is tested once per currency,
// while the redeem box is followed through to the reward box it opens. The share panel gets its
// pause and focus events by direct calls, which stand in for leaving the app and coming back.
class RewardPanels : public HudFixture {};

// `coins` and `gems` are the changes expected in the purse. One of them is 0 in both rows, so a
// payment in the wrong currency fails as well as a wrong amount.
struct RewardCase {
    const char* name;
    RewardPanel::RewardType type;
    int count;
    const char* sprite;
    int coins, gems;  // paid
};

class RewardBoxTest : public RewardPanels, public ::testing::WithParamInterface<RewardCase> {};

// The payment happens on the press itself, while the box stays for a moment: it is still there
// after 0.5 seconds and gone after 0.5 + 0.7 = 1.2.
TEST_P(RewardBoxTest, ShowsTheAmountPaysItOnceAndLeavesASecondLater) {
    const RewardCase& c = GetParam();
    int closed = 0;
    RewardPanel::Create(c.type, c.count);
    Steps(3);
    auto* box = engine::FindObjectOfType<RewardPanel>();
    ASSERT_NE(box, nullptr);
    // The listener is added after the box has been found, since Create is not given a callback
    // here.
    box->onClose.Add([&] { ++closed; });
    engine::GameObject* go = box->gameObject();
    EXPECT_EQ(TextOf(go, "count"), std::to_string(c.count));
    auto* icon = OrukUtils::FindComponent<engine::Image>(go, "icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite, UGUIAtlas::GetSprite(c.sprite));
    // Both balances are read before the first press, so the two presses together may add the
    // amount just once.
    const int coins = GameManager::coin(), gems = GameManager::gem();
    Press(go, "get");
    Press(go, "get");  // switched off: a second press pays nothing
    EXPECT_EQ(GameManager::coin() - coins, c.coins);
    EXPECT_EQ(GameManager::gem() - gems, c.gems);
    Run(0.5f);
    EXPECT_NE(engine::FindObjectOfType<RewardPanel>(), nullptr);
    Run(0.7f);
    EXPECT_EQ(engine::FindObjectOfType<RewardPanel>(), nullptr);
    EXPECT_EQ(closed, 0);  // it leaves without closing
}

INSTANTIATE_TEST_SUITE_P(Rewards, RewardBoxTest,
                         ::testing::Values(RewardCase{"Gems", RewardPanel::RewardType::gem, 100, "remind_dom", 0, 100},
                                           RewardCase{"Coins", RewardPanel::RewardType::coin, 250, "remind_coin", 250,
                                                      0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A wrong code changes nothing and leaves the field usable, so the same box accepts a second try.
// A right one closes the box and hands its gems to a reward box, which is found a few steps later.
TEST_F(RewardPanels, TheRedeemBoxRedeemsWhatIsTypedAndOpensTheRewardBox) {
    int closed = 0;
    RedeemPanel::Create(nullptr, [&] { ++closed; });
    Steps(3);
    auto* redeem = engine::FindObjectOfType<RedeemPanel>();
    ASSERT_NE(redeem, nullptr);
    EXPECT_EQ(TextOf(redeem->gameObject(), "Placeholder"), GameManager::GetText("@3010"));
    // The code is placed in this panel's own table, so the test knows its reward (30 gems)
    // whatever the table held before. The key is in lower case while the test types capitals, so
    // the match must ignore case.
    redeem->redeemCodes["moto7"] = RedeemPanel::RedeemCode{"moto7", true, 30};
    auto* field = OrukUtils::FindComponent<engine::InputField>(redeem->gameObject(), "InputField");
    ASSERT_NE(field, nullptr);
    field->SetText("nope");
    Press(redeem->gameObject(), "confirm");
    EXPECT_EQ(closed, 0);  // an unknown code leaves the box open
    field->SetText("MOTO7");
    Press(redeem->gameObject(), "confirm");
    EXPECT_EQ(closed, 1);
    Steps(3);
    auto* reward = engine::FindObjectOfType<RewardPanel>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->type, RewardPanel::RewardType::gem);
    // The amount waits in the reward box at this point; this test does not press its button.
    EXPECT_EQ(reward->count, 30);
}

// Coming back pays only after the share button was pressed and the app was left. The gain is
// measured from one starting balance, so the second trip has to leave it at 50 and not 100.
TEST_F(RewardPanels, ADailyShareTripAwayPaysTodaysGemsOnce) {
    DailySharePanel::Create(Layer());
    Steps(3);
    auto* panel = engine::FindObjectOfType<DailySharePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->gameObject(), "gemCount"), "50");
    const int gems = GameManager::gem();
    // Gaining focus without a share press happens in ordinary use too, and must not be taken for a
    // return from sharing.
    panel->OnApplicationFocus(true);  // no trip away yet
    EXPECT_EQ(GameManager::gem(), gems);
    Press(panel->gameObject(), "shareBtn");
    panel->OnApplicationPause(true);
    panel->OnApplicationFocus(false);
    panel->OnApplicationFocus(true);
    EXPECT_EQ(GameManager::gem() - gems, 50);
    EXPECT_EQ(TextOf(panel->gameObject(), "gemCount"), DailySharePanel::kSharedText);
    panel->OnApplicationPause(true);
    panel->OnApplicationFocus(true);
    EXPECT_EQ(GameManager::gem() - gems, 50);  // once a day
    EXPECT_TRUE(GameManager::todayShared());

    // The old panel is closed and given two steps to go, so that the lookup finds the new one. The
    // new panel has to show the shared text from the first, which proves that the day's share is
    // kept outside the panel.
    Press(panel->gameObject(), "close");
    Steps(2);
    DailySharePanel::Create(Layer());
    Steps(3);
    auto* again = engine::FindObjectOfType<DailySharePanel>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(TextOf(again->gameObject(), "gemCount"), DailySharePanel::kSharedText);
}

}  // namespace
