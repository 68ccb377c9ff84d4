// The side modes entered from the home page as a person does: a touch on
// the mode's home button opens its panel, a touch on the panel's start
// button loads the game scene in that mode with that mode's level.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RunFixture.h"
#include "activities/ChallengeBossPanel.h"
#include "activities/OneLifePanel.h"
#include "activities/StarWarPanel.h"
#include "data/config/LevelTemplate.h"
#include "data/state/ChallengeManager.h"
#include "data/state/GameManager.h"
#include "data/config/MainTemplate.h"
#include "data/config/NewyearLotteryTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "engine/scene/Engine.h"
#include "world/GameSceneRules.h"

namespace {

struct ModeCase {
    const char* name;
    const char* homeButton;
    const char* startButton;
    GameScene::SceneMode mode;
    std::function<bool()> panelOpen;
    // The level the run must be on once the scene is loaded.
    std::function<std::shared_ptr<const LevelTemplate>()> expectedLevel;
};

class ModePanelsEntry : public RunFixture, public ::testing::WithParamInterface<ModeCase> {
protected:
    // Closes what the home page put up by itself (tasks, trial offer), as a person would.
    void CloseOffers() {
        for (int tries = 0; tries < 4; ++tries) {
            const auto close = AutoPlayerScreen::Find("close");
            if (!close) break;
            Tap(close->centre);
            engine_->RunFrames(30);
        }
    }
    // Presses `name` once it can be pressed.
    ::testing::AssertionResult Press(const char* name) {
        if (!StepUntil([name] { return AutoPlayerScreen::Find(name).has_value(); }, 60 * 5))
            return ::testing::AssertionFailure() << "no pressable " << name;
        Tap(AutoPlayerScreen::Find(name)->centre);
        return ::testing::AssertionSuccess();
    }
};

TEST_P(ModePanelsEntry, TheHomeButtonOpensThePanelAndItsStartButtonStartsTheMode) {
    const ModeCase& c = GetParam();
    engine::PlayerPrefs::SetInt("gamePlayTimes", 10);  // every mode open, the first boss unlocked
    engine::PlayerPrefs::Save();
    ThemeManager::ResetForTests();
    ASSERT_NO_FATAL_FAILURE(StartToHomePage());
    GameManager::AddFlag(ChallengeManager::cost(), "test");
    engine_->RunFrames(30);
    CloseOffers();
    ASSERT_TRUE(Press(c.homeButton));
    ASSERT_TRUE(StepUntil(c.panelOpen, 120)) << c.homeButton << " opened no panel";
    engine_->RunFrames(60);  // the open animation
    ASSERT_TRUE(Press(c.startButton));
    ASSERT_TRUE(StepUntil(
        [&] { return GameScene::sceneMode() == c.mode && !LoadingScene::Loading() && Scene() && Scene()->host; },
        60 * 20))
        << "the " << c.name << " run did not load";
    ASSERT_TRUE(Scene()->currentLevel);
    const auto expected = c.expectedLevel();
    ASSERT_TRUE(expected);
    EXPECT_EQ(Scene()->currentLevel->key, expected->key);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModePanelsEntry,
    ::testing::Values(
        ModeCase{"challenge", "challengeBtn", "challenge", GameScene::SceneMode::challenge,
                 [] { return engine::FindObjectOfType<OneLifePanel>() != nullptr; },
                 [] { return ChallengeManager::instance().currentLevel(); }},
        ModeCase{"newyear", "newyearBtn", "challenge", GameScene::SceneMode::newyear,
                 [] { return engine::FindObjectOfType<StarWarPanel>() != nullptr; },
                 [] {
                     const auto lottery = GameManager::config()->newyearLottery;
                     return lottery->theme->levelList.at(static_cast<size_t>(GameSceneRules::NewyearLevelIndex(
                         GameManager::newyearLotteryTimes(), lottery->theme->LevelCount())));
                 }},
        ModeCase{"challenge_boss", "challengeBossBtn", "play", GameScene::SceneMode::challenge_boss,
                 [] { return engine::FindObjectOfType<ChallengeBossPanel>() != nullptr; },
                 [] { return ChallengeBossPanel::CurLevelTemplate(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
