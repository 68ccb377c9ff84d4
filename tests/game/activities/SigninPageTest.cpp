// The sign-in calendar on its shipped layout and the shipped sign-in table
// (200 coins on day 1, 20 gems on day 2, a weapon on day 5, ten days): which
// five days show, which one is due, what the claim area offers and what a
// claim pays.
#include <optional>
#include <string>
#include <vector>

#include "activities/SigninPage.h"
#include "data/config/SigninTemplate.h"
#include "data/state/ShopManager.h"
#include "engine/core/LocalClock.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/hud/HudFixture.h"

namespace {

// 2026-06-01 20:00 UTC.
constexpr int64_t kNow = 1780344000000;
// One day in milliseconds, 86,400,000, the unit in which the fixed clock is set.
constexpr int64_t kDayMillis = 24 * 3600 * 1000;

// Fixes the local clock so that "today" and the time to midnight do not depend on when the tests
// run. Open prepares the claimed days and the date, and the helpers read the five slots back as
// titles, a due index and claimed marks. The shop is reset on both sides of a test, because a
// weapon day changes what is owned and selected.
class SigninPageTest : public HudFixture {
protected:
    void SetUp() override {
        // The clock is fixed before the base fixture starts, so anything read from it during that
        // set-up already sees kNow.
        engine::LocalClock::SetFixedNow(kNow);
        HudFixture::SetUp();
        ShopManager::ResetForTests();
    }
    void TearDown() override {
        HudFixture::TearDown();
        ShopManager::ResetForTests();
        // An empty value lifts the fixed time again, after the base fixture has been taken down,
        // so later tests do not inherit this date.
        engine::LocalClock::SetFixedNow(std::nullopt);
    }

    // `claimed` days taken, the last one yesterday (so today's is due) or today.
    SigninPage* Open(int claimed, bool claimedToday = false) {
        // The count is set while the clock still reads kNow, and the clock moves on a day only
        // afterwards, which makes the last claim yesterday's. Moved first, the claim would fall on
        // today and nothing would be due. With no days claimed the clock stays at kNow and
        // `claimedToday` has no effect.
        if (claimed > 0) {
            GameManager::SetSigninTimes(claimed);
            if (!claimedToday) engine::LocalClock::SetFixedNow(kNow + kDayMillis);
        }
        // Both callbacks write into the fixture through `this`: one counts closings, the other
        // records the weapon flag of each change.
        SigninPage::Create(Layer(), [this] { ++closed_; }, [this](bool isWeapon) { changed_.push_back(isWeapon); });
        Steps(3);
        return engine::FindObjectOfType<SigninPage>();
    }
    // Slots count from 0 but nodes from 1: slot 0 is "item01" and slot 4 is "item05". The fixed
    // "0" in the name suits single digits only.
    engine::GameObject* Slot(SigninPage* page, int i) const {
        return OrukUtils::FindGameObjectByNameInAllChildren(page->gameObject(), "item0" + std::to_string(i + 1));
    }
    // Reads the slots from left to right in index order, so the result can be compared whole with
    // an expected list.
    std::vector<std::string> Titles(SigninPage* page) const {
        std::vector<std::string> titles;
        for (int i = 0; i < SigninPage::kSlots; ++i) titles.push_back(TextOf(Slot(page, i), "title"));
        return titles;
    }
    // The due slot (-1: none), by its green ground.
    int Due(SigninPage* page) const {
        // Green needs both limits: a white ground also has full green, but its red of 1.0 rules it
        // out. The first match wins, and the result is a slot and not a day, so slot 0 can be Day
        // 1 or Day 6.
        for (int i = 0; i < SigninPage::kSlots; ++i) {
            auto* bg = OrukUtils::FindComponent<engine::Image>(Slot(page, i), "bg");
            if (bg && bg->color.g > 0.9f && bg->color.r < 0.5f) return i;
        }
        return -1;
    }
    // A slot counts as claimed when its "getted" mark is showing, so this reports what the player
    // sees and not the stored count.
    std::vector<bool> Claimed(SigninPage* page) const {
        std::vector<bool> marks;
        for (int i = 0; i < SigninPage::kSlots; ++i) marks.push_back(Active(Slot(page, i), "getted"));
        return marks;
    }

    int closed_ = 0;
    // Holds one entry for each change reported; true stands for a weapon.
    std::vector<bool> changed_;
};

// `due` is a slot index within the shown window, -1 for none. The four flags at the end say which
// parts of the claim area are showing.
struct WindowCase {
    const char* name;
    int claimed;
    bool claimedToday;
    std::vector<std::string> titles;
    int due;
    std::vector<bool> marks;
    bool get, getfree, countdown, completed;
};

// Each row describes one moment of the calendar, from nothing claimed to all ten days taken.
class SigninWindow : public SigninPageTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(SigninWindow, ShowsTheDaysAroundTheClaimedCountAndWhatCanBeDone) {
    const WindowCase& c = GetParam();
    SigninPage* page = Open(c.claimed, c.claimedToday);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Titles(page), c.titles);
    EXPECT_EQ(Due(page), c.due);
    EXPECT_EQ(Claimed(page), c.marks);
    engine::GameObject* go = page->gameObject();
    EXPECT_EQ(Active(go, "get"), c.get);
    EXPECT_EQ(Active(go, "getfree"), c.getfree);
    EXPECT_EQ(Active(go, "remainingTimeCount"), c.countdown);
    EXPECT_EQ(Active(go, "completed"), c.completed);
}

// The lists hold five titles, one for each slot, because they are compared whole with what Titles
// returns.
const std::vector<std::string> kFirstDays = {"Day 1", "Day 2", "Day 3", "Day 4", "Day 5"};
const std::vector<std::string> kLastDays = {"Day 6", "Day 7", "Day 8", "Day 9", "Day 10"};

// With 5 days claimed the window moves on to days 6 to 10, and slot 5 - 5 = 0 is due with no marks
// yet. With 10 there is no further window, so the last one stays with all its marks. A day taken
// today still has the next slot on green ground, but the countdown stands in for the buttons. A
// weapon day shows the plain button without the video one.
INSTANTIATE_TEST_SUITE_P(
    Days, SigninWindow,
    ::testing::Values(
        WindowCase{"FreshStart", 0, false, kFirstDays, 0, {false, false, false, false, false}, true, true, false, false},
        WindowCase{"DayOneTakenToday", 1, true, kFirstDays, 1, {true, false, false, false, false}, false, false, true,
                   false},
        WindowCase{"WeaponDayDue", 4, false, kFirstDays, 4, {true, true, true, true, false}, true, false, false, false},
        WindowCase{"FiveTakenMovesOn", 5, false, kLastDays, 0,
                   {false, false, false, false, false}, true, true, false, false},
        WindowCase{"AllTaken", 10, false, kLastDays, -1, {true, true, true, true, true}, false, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SigninPageTest, TheTableFillsWholeWindowsOfFiveDays) {
    EXPECT_EQ(SigninTemplate::Lis().size() % SigninPage::kSlots, 0u);
    // The window starts at the last multiple of five that still holds days: 9 claimed gives 5,
    // while 15 of 15 would give an empty window at 15 and falls back to 10.
    EXPECT_EQ(SigninPage::WindowStart(0, 15), 0);
    EXPECT_EQ(SigninPage::WindowStart(9, 15), 5);
    EXPECT_EQ(SigninPage::WindowStart(15, 15), 10);
    EXPECT_EQ(SigninPage::Countdown(5), "00:00:05");
    // 4 * 3600 + 61 is 14,461 seconds: four hours, one minute and one second.
    EXPECT_EQ(SigninPage::Countdown(4 * 3600 + 61), "04:01:01");
}

// Day 1 is worth 200 coins, and the video button shows and pays 200 * 3 = 600. Whichever button is
// used, a claim counts as one day.
TEST_F(SigninPageTest, ACoinDayPaysPlainlyOrThreeTimesForAVideo) {
    SigninPage* page = Open(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->gameObject(), "multiple"), "x3");
    EXPECT_EQ(TextOf(page->gameObject(), "getfreeCount"), "600");
    EXPECT_EQ(TextOf(Slot(page, 0), "count"), "x 200");
    const int coins = GameManager::coin();
    Press(page->gameObject(), "getfree");
    HudFixture::VideoOutcome(true);
    Steps(2);
    EXPECT_EQ(GameManager::coin() - coins, 600);
    EXPECT_EQ(GameManager::signinTimes(), 1);
    // Today is taken: the countdown to the next local midnight replaces the buttons.
    EXPECT_FALSE(Active(page->gameObject(), "get"));
    // The clock is fixed, so the time read here is the one the page used, and the two texts can be
    // compared exactly.
    const int64_t left = GameManager::signinRemainingTimes();
    EXPECT_GT(left, 0);
    EXPECT_LE(left, 24 * 3600);
    EXPECT_EQ(TextOf(page->gameObject(), "remainingTimeCount"), SigninPage::Countdown(left));
    EXPECT_TRUE(Claimed(page)[0]);
}

// A video that is not watched to its end must not use up the day: the coins and the count stay the
// same and the plain button still works.
TEST_F(SigninPageTest, AnUnwatchedVideoPaysNothing) {
    SigninPage* page = Open(0);
    ASSERT_NE(page, nullptr);
    const int coins = GameManager::coin();
    Press(page->gameObject(), "getfree");
    HudFixture::VideoOutcome(false);
    Steps(2);
    EXPECT_EQ(GameManager::coin(), coins);
    EXPECT_EQ(GameManager::signinTimes(), 0);
    EXPECT_TRUE(Active(page->gameObject(), "get"));
}

// One claimed day makes day 2 due, and the plain button pays its 20 gems once, without a factor,
// and raises the count from 1 to 2.
TEST_F(SigninPageTest, AGemDayPaysItsGemsOnThePlainButton) {
    SigninPage* page = Open(1);
    ASSERT_NE(page, nullptr);
    const int gems = GameManager::gem();
    Press(page->gameObject(), "get");
    EXPECT_EQ(GameManager::gem() - gems, 20);
    EXPECT_EQ(GameManager::signinTimes(), 2);
}

// Four claimed days put the weapon of day 5 in slot 4. It has no amount to show, so the count text
// is empty and the picture takes the whole slot.
TEST_F(SigninPageTest, AWeaponDayOffersOneWideButtonAndSelectsTheWeapon) {
    SigninPage* page = Open(4);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(Slot(page, 4), "count"), "");
    auto* icon = OrukUtils::FindComponent<engine::RectTransform>(Slot(page, 4), "icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->offsetMin().y, 0.0f);  // the picture fills the slot
    auto* get = OrukUtils::FindComponent<engine::RectTransform>(page->gameObject(), "get");
    ASSERT_NE(get, nullptr);
    EXPECT_FLOAT_EQ(get->sizeDelta().x, 300.0f);
    Press(page->gameObject(), "get");
    ShopDataWeapon* selected = ShopManager::Instance().selectedWeapon();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->key, "1006");
    EXPECT_TRUE(selected->getted);
    // Comparing the whole list proves that the change was reported exactly once, and as a weapon.
    EXPECT_EQ(changed_, std::vector<bool>{true});
}

// The page is opened with today's claim taken and stays open across midnight, so it has to bring
// the claim button back without being opened again.
TEST_F(SigninPageTest, TheCountdownOffersTheClaimAgainAtMidnight) {
    SigninPage* page = Open(1, true);
    ASSERT_NE(page, nullptr);
    // The remaining time is in seconds and the clock in milliseconds, hence the factor of 1000.
    const int64_t midnight = kNow + GameManager::signinRemainingTimes() * 1000;
    engine::LocalClock::SetFixedNow(midnight - 5000);  // five seconds before
    // Run advances the engine's time but not the fixed clock. The text therefore still reads five
    // seconds after more than a second has run, which gives the countdown time to redraw.
    Run(1.05f);
    EXPECT_EQ(TextOf(page->gameObject(), "remainingTimeCount"), "00:00:05");
    engine::LocalClock::SetFixedNow(midnight);
    Run(1.05f);
    EXPECT_TRUE(Active(page->gameObject(), "get"));
    EXPECT_FALSE(Active(page->gameObject(), "remainingTimeCount"));
}

// The callback has to run once, and the page must be gone two steps after the press.
TEST_F(SigninPageTest, CloseRunsTheCloseCallback) {
    SigninPage* page = Open(0);
    ASSERT_NE(page, nullptr);
    Press(page->gameObject(), "close");
    Steps(2);
    EXPECT_EQ(closed_, 1);
    EXPECT_EQ(engine::FindObjectOfType<SigninPage>(), nullptr);
}

}  // namespace
