// The won one-life level: its texts from the challenge's own last level, and
// the one button that completes the level once, then goes on to the next
// level or home.
#include <string>

#include "data/state/ChallengeManager.h"
#include "hud/GameWorldOneLifeResultPanel.h"
#include "tests/game/hud/HudFixture.h"

namespace {

struct WinCase {
    const char* name;
    int fromLast;  // the level won, counted back from the challenge's last one; -1: the first level
};

class OneLifeResult : public HudFixture, public ::testing::WithParamInterface<WinCase> {};

TEST_P(OneLifeResult, CompletesTheLevelOnceAndGoesOn) {
    ChallengeManager& challenge = ChallengeManager::instance();
    challenge.Start();
    const int last = challenge.maxLevelIndex();
    ASSERT_GT(last, 0);
    const int level = GetParam().fromLast < 0 ? 0 : last - GetParam().fromLast;
    challenge.SetLevelIndex(level);
    ASSERT_EQ(challenge.levelIndex(), level);

    GameWorldOneLifeResultPanel::Create(Layer());
    auto* panel = engine::FindObjectOfType<GameWorldOneLifeResultPanel>();
    ASSERT_NE(panel, nullptr);
    engine::GameObject* root = panel->gameObject();
    const bool isLast = level == last;
    EXPECT_EQ(panel->lastLevel(), isLast);
    EXPECT_EQ(TextOf(root, "title"), GameManager::GetText("@26031", {level + 1}));
    EXPECT_EQ(TextOf(root, "desc"),
              isLast ? GameManager::GetText("@26035") : GameManager::GetText("@26026", {last - level}));
    EXPECT_EQ(TextOf(root, "confirmDesc"), GameManager::GetText(isLast ? "@26030" : "@26033"));

    Press(root, "confirm");
    Press(root, "confirm");  // a second press must not advance the challenge again
    panel->OnClickNext();
    panel->OnClickConfirm();
    Steps(1);
    if (isLast) {
        EXPECT_FALSE(challenge.isChallenging());
        EXPECT_EQ(challenge.completedLevelCount(), last + 1);
        EXPECT_TRUE(WentHome());
    } else {
        EXPECT_EQ(challenge.levelIndex(), level + 1);
        EXPECT_TRUE(challenge.isChallenging());
        EXPECT_EQ(GameScene::sceneMode(), GameScene::SceneMode::challenge);
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, OneLifeResult,
                         ::testing::Values(WinCase{"LastLevel", 0}, WinCase{"OneBeforeTheLast", 1},
                                           WinCase{"FirstLevel", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
