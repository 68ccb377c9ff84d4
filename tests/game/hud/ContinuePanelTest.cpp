// The continue offers of normal and star-war runs: the free first continue,
// the continue by video, the refusal, the countdown's end, the paused and
// resumed countdown, and outcomes that arrive after the panel has decided.
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "hud/GameWorldDeadPanel.h"
#include "hud/GameWorldStarWarDeadPanel.h"
#include "tests/game/hud/HudFixture.h"

namespace {

// Plays the continue panels through whole runs: open one, press a button or let time pass, answer
// the video, then read what was reported. Open hands each panel two callbacks that append to
// tracked_ and continued_, and the tests compare those whole lists, so a missing report and a
// repeated one both fail. The stored first-continue value is the other input, and has to be in
// place before Open. ContinueFlows covers the ordinary endings, LateOutcomes what arrives after a
// refusal, and the single tests the timing of the countdown and of the refusal button.
enum class Action { PressContinue, PressNoThanks, CountDownEnds };

struct FlowCase {
    const char* name;
    bool starWar;
    bool firstContinue;   // "__firstContinue" stored as 1
    Action action;
    // Any value from 0 up also demands that exactly one video was requested, while -1 demands that
    // none was.
    int videoOutcome;     // -1 none requested, 0 failed, 1 watched
    std::vector<std::string> tracked;
    std::vector<std::string> continued;
    bool wentHome;
    // A free continue uses the value up, from 1 to 0, but a countdown that runs out leaves it at
    // 1, so the free offer survives a time-out.
    int storedAfter;      // "__firstContinue" afterwards
};

class ContinuePanelTest : public HudFixture {
protected:
    // The star-war Create is followed by a search of the scene, so only one such panel may exist
    // when Open is called. That panel takes neither coins nor beSlain; both arguments are dropped
    // for it.
    GameWorldDeadPanel* Open(bool starWar, int coins = 0, bool beSlain = false) {
        auto cont = [this](const std::string& w) { continued_.push_back(w); };
        auto track = [this](const std::string& w) { tracked_.push_back(w); };
        if (starWar) {
            GameWorldStarWarDeadPanel::Create(Layer(), cont, track);
            return engine::FindObjectOfType<GameWorldStarWarDeadPanel>();
        }
        return GameWorldDeadPanel::Create(Layer(), coins, beSlain, cont, track);
    }
    std::vector<std::string> tracked_, continued_;
};

class ContinueFlows : public ContinuePanelTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(ContinueFlows, EndsInItsOneOutcome) {
    const FlowCase& c = GetParam();
    // Written before Open so that the panel comes up in the state the row asks for.
    engine::PlayerPrefs::SetInt(GameWorldDeadPanel::kFirstContinueKey, c.firstContinue ? 1 : 0);
    GameWorldDeadPanel* panel = Open(c.starWar, 120);
    ASSERT_NE(panel, nullptr);
    // A continue destroys this object, so the test holds a Ref, which turns false then; a raw
    // pointer could not be checked at the end.
    engine::Ref<engine::GameObject> root(panel->gameObject());
    Steps(2);
    switch (c.action) {
        case Action::PressContinue: Press(root.get(), "continue"); break;
        // The refusal button grows in late: on a paid continue it still has scale 0 after 1.5
        // seconds and full size after 2.5.
        case Action::PressNoThanks: Run(2.5f); Press(root.get(), "nothanks"); break;
        // The countdown lasts ten seconds; the extra 0.2 carries the run clearly past its end.
        case Action::CountDownEnds: Run(10.2f); break;
    }
    if (c.videoOutcome >= 0) {
        // Asserted before the answer, since an outcome without a request would test nothing.
        ASSERT_EQ(videoRequests_, 1);
        VideoOutcome(c.videoOutcome == 1);
        VideoClosed();
    } else {
        EXPECT_EQ(videoRequests_, 0);
    }
    Steps(2);
    EXPECT_EQ(tracked_, c.tracked);
    EXPECT_EQ(continued_, c.continued);
    EXPECT_EQ(WentHome(), c.wentHome);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameWorldDeadPanel::kFirstContinueKey, 1), c.storedAfter);
    // A failed video also leaves continued empty, so in that row the panel must still be there to
    // take another press.
    EXPECT_EQ(static_cast<bool>(root), c.continued.empty()) << "a continue destroys the panel, a refusal keeps it";
}

// FailedVideoKeepsWaiting is the one row without an ending: nothing is tracked, nobody goes home
// and the panel stays. The star-war rows expect the same words and stored values as the normal
// rows for the same action.
INSTANTIATE_TEST_SUITE_P(
    Panels, ContinueFlows,
    ::testing::Values(
        FlowCase{"FreeFirstContinue", false, true, Action::PressContinue, -1, {"noads"}, {"noads"}, false, 0},
        FlowCase{"StarWarSharesTheFreeContinue", true, true, Action::PressContinue, -1, {"noads"}, {"noads"}, false, 0},
        FlowCase{"ContinueByVideo", false, false, Action::PressContinue, 1, {"ads"}, {"ads"}, false, 0},
        FlowCase{"StarWarContinueByVideo", true, false, Action::PressContinue, 1, {"ads"}, {"ads"}, false, 0},
        FlowCase{"FailedVideoKeepsWaiting", false, false, Action::PressContinue, 0, {}, {}, false, 0},
        FlowCase{"NoThanksGoesHome", false, false, Action::PressNoThanks, -1, {"nothanks"}, {}, true, 0},
        FlowCase{"CountDownEndOfAFreeContinue", false, true, Action::CountDownEnds, -1, {"autoskip"}, {}, true, 1},
        FlowCase{"StarWarCountDownEnd", true, false, Action::CountDownEnds, -1, {"autoskip"}, {}, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// No preference is written here: the first panel must come up as the free continue without help,
// and pressing it is what makes the second panel a paid one.
TEST_F(ContinuePanelTest, FirstContinueHidesTheAdAndTheRefusalLaterOnesShowThem) {
    GameWorldDeadPanel* panel = Open(false, 0);
    engine::GameObject* root = panel->gameObject();
    EXPECT_FALSE(Active(root, "adsIcon"));
    EXPECT_FALSE(Active(root, "coinCollect")) << "no coins earned";
    // Three seconds is longer than the refusal button needs on a paid continue, so a scale of 0
    // here means it stays hidden and is not merely late.
    Run(3.0f);
    EXPECT_FLOAT_EQ(OrukUtils::FindGameObjectByNameInAllChildren(root, "nothanks")->transform()->localScale().x, 0.0f);
    Press(root, "continue");
    Steps(2);

    GameWorldDeadPanel* next = Open(false, 1500, true);
    root = next->gameObject();
    EXPECT_TRUE(Active(root, "adsIcon"));
    // The expected text goes through the same KM formatter, so this checks which number is shown
    // and not how it is shortened.
    EXPECT_EQ(TextOf(root, "coinCount"), "+" + GameManager::KM(1500));
    EXPECT_EQ(TextOf(root, "continueText"), GameManager::GetText("@25004"));
    Run(1.5f);
    EXPECT_FLOAT_EQ(OrukUtils::FindGameObjectByNameInAllChildren(root, "nothanks")->transform()->localScale().x, 0.0f);
    Run(1.0f);
    EXPECT_NEAR(OrukUtils::FindGameObjectByNameInAllChildren(root, "nothanks")->transform()->localScale().x, 1.0f, 0.01f);
}

TEST_F(ContinuePanelTest, AFailedVideoResumesTheCountdownWhereItStood) {
    engine::PlayerPrefs::SetInt(GameWorldDeadPanel::kFirstContinueKey, 0);
    VideoReady(false);  // fails at once
    GameWorldDeadPanel* panel = Open(false);
    engine::GameObject* root = panel->gameObject();
    // Leaves 5.95 seconds, which shows as digit 5. The extra 0.05 keeps the check off the exact
    // change of digit.
    Run(4.05f);
    Press(root, "continue");
    // Checked without a step in between: the failure comes back inside the press, and the
    // countdown must already be running again.
    EXPECT_TRUE(panel->countDown().running());
    EXPECT_EQ(panel->countDown().index(), 5) << "showing the digit below the time left";
    EXPECT_TRUE(Active(root, "5"));
    EXPECT_FALSE(Active(root, "6"));
    Run(5.0f);
    EXPECT_TRUE(tracked_.empty());
    // The total is now 10.25 seconds. Had the failure restarted the full countdown, only 6.2
    // seconds of it would be gone and nothing would be tracked yet.
    Run(1.2f);
    EXPECT_EQ(tracked_, std::vector<std::string>{"autoskip"});
}

TEST_F(ContinuePanelTest, TheCountdownRunsAtTimeScaleZeroAndPausesDuringAVideo) {
    engine::PlayerPrefs::SetInt(GameWorldDeadPanel::kFirstContinueKey, 0);
    engine::Time::SetTimeScale(0.0f);
    GameWorldDeadPanel* panel = Open(false);
    // Half a second remains, so the five seconds of video that follow would end the countdown many
    // times over if it were not paused.
    Run(9.5f);
    Press(panel->gameObject(), "continue");  // in the last second
    EXPECT_FALSE(panel->countDown().running());
    Run(5.0f);
    EXPECT_TRUE(tracked_.empty()) << "no time-out while the video plays";
    VideoOutcome(true);
    VideoClosed();
    // Longer than the half second that was left: a countdown resumed by the closing window would
    // add "autoskip" to the list.
    Run(2.0f);
    EXPECT_EQ(tracked_, std::vector<std::string>{"ads"});
    EXPECT_EQ(continued_, std::vector<std::string>{"ads"});
}

// Outcomes that come after the panel decided: each must change nothing.
struct LateCase {
    const char* name;
    std::function<void(ContinuePanelTest&, engine::GameObject*)> late;  // the panel object is still there
};

class LateOutcomes : public ContinuePanelTest, public ::testing::WithParamInterface<LateCase> {};

TEST_P(LateOutcomes, AfterARefusalNothingRevivesOrPays) {
    engine::PlayerPrefs::SetInt(GameWorldDeadPanel::kFirstContinueKey, 0);
    GameWorldDeadPanel* panel = Open(false);
    engine::Ref<engine::GameObject> root(panel->gameObject());
    Press(root.get(), "continue");  // video starts
    // Called directly because no time has passed for the refusal button to grow in.
    panel->OnClickOver();           // the refusal lands first
    GetParam().late(*this, root.get());
    // Longer than a whole countdown, so one that was wrongly resumed or restarted would show up as
    // "autoskip".
    Run(11.0f);
    EXPECT_EQ(tracked_, std::vector<std::string>{"nothanks"});
    EXPECT_TRUE(continued_.empty());
    EXPECT_TRUE(WentHome());
}

INSTANTIATE_TEST_SUITE_P(
    Panels, LateOutcomes,
    ::testing::Values(LateCase{"WatchedVideo", [](ContinuePanelTest&, engine::GameObject*) {
                                   HudFixture::VideoOutcome(true);
                                   HudFixture::VideoClosed();
                               }},
                      LateCase{"DuplicateWatchedVideo", [](ContinuePanelTest&, engine::GameObject*) {
                                   HudFixture::VideoOutcome(true);
                                   HudFixture::VideoOutcome(true);
                               }},
                      LateCase{"ClosedWindowResumingTheCountdown",
                               [](ContinuePanelTest&, engine::GameObject*) { HudFixture::VideoClosed(); }},
                      LateCase{"SecondPressOfEveryButton", [](ContinuePanelTest&, engine::GameObject* root) {
                                   auto* p = root->GetComponent<GameWorldDeadPanel>();
                                   p->OnClickPlay();
                                   p->OnClickOver();
                                   p->OnCountDownOver();
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike in LateOutcomes, the first outcome here is the deciding one and only the second is late.
// The panel is not touched after it, as the continue destroys it.
TEST_F(ContinuePanelTest, ADuplicateWatchedOutcomeRevivesOnce) {
    engine::PlayerPrefs::SetInt(GameWorldDeadPanel::kFirstContinueKey, 0);
    GameWorldDeadPanel* panel = Open(false);
    Press(panel->gameObject(), "continue");
    VideoOutcome(true);
    VideoOutcome(true);
    VideoClosed();
    Run(11.0f);
    EXPECT_EQ(continued_, std::vector<std::string>{"ads"});
    EXPECT_EQ(tracked_, std::vector<std::string>{"ads"});
    EXPECT_FALSE(WentHome());
}

}  // namespace
