// The challenge-boss and one-life continue offers, the boss-defeated reward
// and the star-war lottery as the player sees them at 720 × 1280 in English,
// Arabic and Chinese, compared with the pictures stored under
// tests/game/hud/reference. Each shot is also written to
// $MOTO_SCREENSHOT_DIR (or the temporary folder); MOTO_UPDATE_REFERENCES=1
// stores the new shots as the references (look at them before committing).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "activities/ChallengeBossPanel.h"
#include "data/config/LevelTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "data/state/ShopManager.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Random.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Shader.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UiRegistration.h"
#include "hud/GameWorldChallengeBossDeadPanel.h"
#include "hud/GameWorldDefeatBossPanel.h"
#include "hud/GameWorldLotteryResultPanel.h"
#include "hud/GameWorldOneLifeDeadPanel.h"
#include "support/OffscreenDevice.h"
#include "tests/game/hud/ShopHudFixture.h"
#include "tests/game/hud/OffscreenShot.h"
#include "tests/game/hud/ReferencePicture.h"

namespace {

struct ShotCase {
    const char* panel;
    const char* language;
};

class PanelScreenshotMore : public OffscreenShot<ShopHudFixture>, public ::testing::WithParamInterface<ShotCase> {
protected:
    std::string Language() const override { return GetParam().language; }



    // Opens the panel as a run would, with the same offer every time.
    void OpenPanel(const std::string& panel) {
        engine::Random::InitState(5);
        if (panel == "bossContinue") {
            ChallengeBossPanel::CurLevelTemplate() = LevelTemplate::Tem("742");
            GameWorldChallengeBossDeadPanel::Create(Layer(), nullptr, nullptr);
        } else if (panel == "oneLifeContinue") {
            ChallengeManager::instance().Start();
            ChallengeManager::instance().SetLevelIndex(3);
            ChallengeManager::instance().SetRemainingTimes(2);
            GameWorldOneLifeDeadPanel::Create(Layer(), nullptr, nullptr);
        } else if (panel == "bossDefeated") {
            ChallengeBossPanel::CurLevelTemplate() = LevelTemplate::Tem("733");
            ChallengeBossPanel::CurBossThemeTemplate() = ThemeTemplate::Tem("theme01");
            ChallengeBossPanel::CurBossLevel() = 2;
            GameWorldDefeatBossPanel::Create(Layer());
        } else if (panel == "lottery") {
            GameManager::SetNewyearLotteryTimes(3);
            GameWorldLotteryResultPanel::Create(Layer());
        }
    }

};

TEST_P(PanelScreenshotMore, MatchesItsReference) {
    const ShotCase& c = GetParam();
    OpenPanel(c.panel);
    Run(3.0f);  // the open animations are over
    if (std::string(c.panel) == "lottery") {
        // One box opened with its small prize, the extra box offered.
        if (auto* p = engine::FindObjectOfType<GameWorldLotteryResultPanel>()) {
            engine::GameObject* grids = OrukUtils::FindGameObjectByNameInAllChildren(p->gameObject(), "grids");
            auto* box = grids->transform()->GetChild(1)->gameObject()->GetComponent<CustomButton>();
            box->onClickWithSender.Invoke(box);
            Run(2.5f);  // the effect fades
        }
    }
    Shoot(std::string(c.panel) + "_" + c.language);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelScreenshotMore,
    ::testing::Values(ShotCase{"bossContinue", "English"}, ShotCase{"bossContinue", "Arabic"},
                      ShotCase{"bossContinue", "Chinese"}, ShotCase{"oneLifeContinue", "English"},
                      ShotCase{"oneLifeContinue", "Arabic"}, ShotCase{"oneLifeContinue", "Chinese"},
                      ShotCase{"bossDefeated", "English"}, ShotCase{"bossDefeated", "Arabic"},
                      ShotCase{"bossDefeated", "Chinese"}, ShotCase{"lottery", "English"},
                      ShotCase{"lottery", "Arabic"}, ShotCase{"lottery", "Chinese"}),
    [](const auto& info) { return std::string(info.param.panel) + "_" + info.param.language; });

}  // namespace
