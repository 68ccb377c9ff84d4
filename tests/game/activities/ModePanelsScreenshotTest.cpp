// The side modes' entry panels (one-life challenge, star war, boss list),
// the home page's upgrade panel, the settings dashboard and the promotion
// tile as the player sees them at 720 × 1280 in English, Arabic and Chinese,
// compared with the pictures stored under tests/game/hud/reference. Each shot
// is also written to $MOTO_SCREENSHOT_DIR (or the temporary folder);
// MOTO_UPDATE_REFERENCES=1 stores the new shots as the references (look at
// them before committing).
#include <memory>
#include <string>

#include "activities/ChallengeBossPanel.h"
#include "activities/OneLifePanel.h"
#include "activities/StarWarPanel.h"
#include "data/state/ShopManager.h"
#include "engine/core/Random.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Shader.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistration.h"
#include "framework/OrukUtils.h"
#include "support/OffscreenDevice.h"
#include "tests/game/hud/ShopHudFixture.h"
#include "tests/game/hud/OffscreenShot.h"
#include "tests/game/hud/ReferencePicture.h"

namespace {

struct ShotCase {
    const char* panel;
    const char* language;
};

class ModePanelsScreenshot : public OffscreenShot<ShopHudFixture>, public ::testing::WithParamInterface<ShotCase> {
protected:
    std::string Language() const override { return GetParam().language; }


    // A layout no panel class fills: its "@" texts from the string table.
    static engine::GameObject* ShowLayout(const std::string& key, engine::Transform* parent) {
        engine::GameObject* go = OrukUtils::Instantiate("UI/Prefabs/" + key, parent);
        if (!go) {
            ADD_FAILURE() << key << " is not shipped";
            return nullptr;
        }
        for (engine::Text* t : go->GetComponentsInChildren<engine::Text>(true))
            if (t->gameObject()->name.rfind('@', 0) == 0) t->text = GameManager::GetText(t->gameObject()->name);
        return go;
    }

    // Opens the panel with the same state every time.
    void OpenPanel(const std::string& panel) {
        engine::Random::InitState(5);
        if (panel == "oneLife") {
            ChallengeManager::instance().Start();
            ChallengeManager::instance().SetLevelIndex(3);
            OneLifePanel::Create(Layer(), nullptr, nullptr);
        } else if (panel == "starWar") {
            StarWarPanel::Create(Layer(), nullptr);
        } else if (panel == "bossList") {
            ChallengeBossPanel::UnlockBoss(0, 1);
            ChallengeBossPanel::UnlockBoss(1, 0);
            ChallengeBossPanel::UnlockBoss(2, 0);
            ChallengeBossPanel::Create(Layer(), nullptr);
        } else if (panel == "settings") {
            // On the pause page, where the run shows it.
            engine::GameObject* page = ShowLayout("PausePanel", Layer());
            ASSERT_NE(page, nullptr);
            engine::GameObject* node = OrukUtils::FindGameObjectByNameInAllChildren(page, "DashboardNode");
            ASSERT_NE(node, nullptr);
            ShowLayout("SettingDashboard", node->transform());
        } else if (panel == "upgrade") {
            ShowLayout("GameAttributePanel", Layer());
        } else if (panel == "moreGame") {
            ShowLayout("MoreGame", Layer());
        }
    }

};

TEST_P(ModePanelsScreenshot, MatchesItsReference) {
    const ShotCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenPanel(c.panel));
    Run(3.0f);  // loaded, and the open animations are over
    Shoot(std::string("mode_") + c.panel + "_" + c.language);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, ModePanelsScreenshot,
    ::testing::Values(ShotCase{"oneLife", "English"}, ShotCase{"oneLife", "Arabic"}, ShotCase{"oneLife", "Chinese"},
                      ShotCase{"starWar", "English"}, ShotCase{"starWar", "Arabic"}, ShotCase{"starWar", "Chinese"},
                      ShotCase{"bossList", "English"}, ShotCase{"bossList", "Arabic"},
                      ShotCase{"bossList", "Chinese"}, ShotCase{"settings", "English"},
                      ShotCase{"settings", "Arabic"}, ShotCase{"settings", "Chinese"}, ShotCase{"upgrade", "English"},
                      ShotCase{"upgrade", "Chinese"}, ShotCase{"moreGame", "English"},
                      ShotCase{"moreGame", "Russian"}),
    [](const auto& info) { return std::string(info.param.panel) + "_" + info.param.language; });

}  // namespace
