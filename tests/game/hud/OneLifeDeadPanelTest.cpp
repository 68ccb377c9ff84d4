// The continue offer of a one-life challenge run: a life for a video while
// lives remain, the end of the challenge otherwise, the level strip with
// the place of death, and outcomes that arrive after the panel has decided.
#include <string>
#include <vector>

#include "activities/OneLifeLevelsInfo.h"
#include "data/state/ChallengeManager.h"
#include "engine/scene/Object.h"
#include "hud/GameWorldOneLifeDeadPanel.h"
#include "tests/game/hud/HudFixture.h"

namespace {

using Panel = GameWorldOneLifeDeadPanel;

// Open puts the shared ChallengeManager into a known state, then creates the panel with two
// callbacks that record into the fixture: continued_ counts the continues and tracked_ keeps the
// reported words in order. The tests press buttons, answer the requested video through
// VideoOutcome, and compare those records with the lives and the challenging flag left in
// ChallengeManager. State must be set before Create, as Open does, so that the panel opens on the
// wanted level and lives. The callbacks capture the fixture, so the panel must not call them after
// it is gone.
class OneLifeDeadTest : public HudFixture {
protected:
    Panel* Open(int lives, int level = 2) {
        ChallengeManager& challenge = ChallengeManager::instance();
        challenge.Start();
        challenge.SetLevelIndex(level);
        challenge.SetRemainingTimes(lives);
        Panel* panel = Panel::Create(
            Layer(), [this] { ++continued_; }, [this](const std::string& w) { tracked_.push_back(w); });
        // An ASSERT cannot be used in a function that returns a value, so callers that must stop
        // on null check the result themselves.
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    std::vector<std::string> tracked_;
    int continued_ = 0;
};

enum class Action { PressContinue, PressNoThanks, PressEnd };

// One row is a whole path through the panel: the lives at the start, one button, the video's
// answer if one was asked for, and everything that must hold afterwards.
struct FlowCase {
    const char* name;
    int lives;
    Action action;
    int videoOutcome;  // -1 none requested, 0 failed, 1 watched
    std::vector<std::string> tracked;
    int continued;
    bool wentHome;
    int livesAfter;
    bool challengingAfter;
};

class OneLifeFlows : public OneLifeDeadTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(OneLifeFlows, EndsInItsOneOutcome) {
    const FlowCase& c = GetParam();
    Panel* panel = Open(c.lives);
    ASSERT_NE(panel, nullptr);
    // Taken before the press, because continuing destroys the panel's object; the Ref can still be
    // tested then, where a raw pointer could not.
    engine::Ref<engine::GameObject> root(panel->gameObject());
    Steps(2);
    switch (c.action) {
        case Action::PressContinue: Press(root.get(), "continue"); break;
        case Action::PressNoThanks: Press(root.get(), "nothanks"); break;
        case Action::PressEnd: Press(root.get(), "endChallenge"); break;
    }
    if (c.videoOutcome >= 0) {
        // The outcome is delivered only once exactly one request is known to be waiting for it.
        ASSERT_EQ(videoRequests_, 1);
        VideoOutcome(c.videoOutcome == 1);
    } else {
        EXPECT_EQ(videoRequests_, 0);
    }
    Steps(2);
    const ChallengeManager& challenge = ChallengeManager::instance();
    EXPECT_EQ(tracked_, c.tracked);
    EXPECT_EQ(continued_, c.continued);
    EXPECT_EQ(WentHome(), c.wentHome);
    EXPECT_EQ(challenge.remainingTimes(), c.livesAfter);
    EXPECT_EQ(challenge.isChallenging(), c.challengingAfter);
    // The panel's object is gone only after a continue; it is still there after a failed video and
    // on the way home.
    EXPECT_EQ(static_cast<bool>(root), c.continued == 0);
}

// A watched video costs one life: 2 becomes 1, and 1 becomes 0 with the challenge still running,
// so the last life can be spent. Refusing leaves the 2 lives unspent but ends the challenge. The
// end button reports the same word as a refusal, "nothanks".
INSTANTIATE_TEST_SUITE_P(
    Panels, OneLifeFlows,
    ::testing::Values(
        FlowCase{"ContinueByVideoSpendsALife", 2, Action::PressContinue, 1, {"ads"}, 1, false, 1, true},
        FlowCase{"LastLifeByVideo", 1, Action::PressContinue, 1, {"ads"}, 1, false, 0, true},
        FlowCase{"FailedVideoJustWaits", 2, Action::PressContinue, 0, {}, 0, false, 2, true},
        FlowCase{"NoThanksEndsTheChallenge", 2, Action::PressNoThanks, -1, {"nothanks"}, 0, true, 2, false},
        FlowCase{"NoLifeLeftOnlyTheWayHome", 0, Action::PressEnd, -1, {"nothanks"}, 0, true, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct OfferCase {
    const char* name;
    int lives;
    bool continueShown;
    bool endShown;
};

class OneLifeOffer : public OneLifeDeadTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OneLifeOffer, ShowsTheLevelTheLivesAndTheRightButtons) {
    const OfferCase& c = GetParam();
    Panel* panel = Open(c.lives, 4);
    engine::GameObject* root = panel->gameObject();
    // Level indexes start at 0 and the text counts from 1, so index 4 reads as level 5; the strip
    // below still reports 4.
    EXPECT_EQ(TextOf(root, "level"), GameManager::GetText("@26025", {5}));
    EXPECT_EQ(Active(root, "continue"), c.continueShown);
    EXPECT_EQ(Active(root, "nothanks"), c.continueShown);
    EXPECT_EQ(Active(root, "endChallenge"), c.endShown);
    if (c.continueShown) {
        EXPECT_EQ(TextOf(root, "challengeTimes"), GameManager::GetText("@26028", {c.lives}));
    }
    Steps(3);  // the level strip loads in a later frame
    auto* strip = engine::FindObjectOfType<OneLifeLevelsInfo>();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->currentLevel(), 4);
    EXPECT_EQ(TextOf(root, "deathMark"), "X") << "the place of death is marked";
}

INSTANTIATE_TEST_SUITE_P(Panels, OneLifeOffer,
                         ::testing::Values(OfferCase{"LivesLeft", 2, true, false},
                                           OfferCase{"NoLifeLeft", 0, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OneLifeDeadTest, ALateVideoAfterTheRefusalSpendsNoLife) {
    Panel* panel = Open(2);
    Press(panel->gameObject(), "continue");  // the video starts
    panel->OnPressNothanks();                // the refusal lands first
    VideoOutcome(true);
    VideoOutcome(true);
    // Called directly, past the buttons, to show that the panel itself ignores further choices
    // once it has decided.
    panel->OnPressContinue();
    panel->OnPressEnd();
    Steps(2);
    EXPECT_EQ(tracked_, std::vector<std::string>{"nothanks"});
    EXPECT_EQ(continued_, 0);
    EXPECT_EQ(ChallengeManager::instance().remainingTimes(), 2);
    EXPECT_TRUE(WentHome());
}

// Both outcomes arrive before another frame runs, so the panel must already have settled on the
// first: 3 lives become 2, not 1, with one continue and one "ads".
TEST_F(OneLifeDeadTest, ADuplicateWatchedOutcomeSpendsOneLife) {
    Panel* panel = Open(3);
    Press(panel->gameObject(), "continue");
    VideoOutcome(true);
    VideoOutcome(true);
    Steps(2);
    EXPECT_EQ(continued_, 1);
    EXPECT_EQ(tracked_, std::vector<std::string>{"ads"});
    EXPECT_EQ(ChallengeManager::instance().remainingTimes(), 2);
}

}  // namespace
