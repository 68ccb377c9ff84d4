// The run-end panels as the player sees them at 720 × 1280 in English,
// Arabic and Chinese, and the result panel on a tall notched phone and a
// tablet, compared with the pictures stored under
// tests/game/hud/reference. Each shot is also written to
// $MOTO_SCREENSHOT_DIR (or the temporary folder); MOTO_UPDATE_REFERENCES=1
// stores the new shots as the references (look at them before committing).
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Shader.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UiRegistration.h"
#include "data/config/LevelTemplate.h"
#include "hud/GameWorldDeadPanel.h"
#include "hud/GameWorldGemResultPanel.h"
#include "hud/GameWorldResultPanel.h"
#include "hud/GameWorldOneLifeResultPanel.h"
#include "hud/PausePage.h"
#include "support/OffscreenDevice.h"
#include "tests/game/hud/HudFixture.h"
#include "tests/game/hud/OffscreenShot.h"
#include "tests/game/hud/ReferencePicture.h"
#include "tests/game/hud/ScreenShape.h"

namespace {

// Each case opens one panel in one language on one screen shape, lets it come to rest, and hands
// it to Shoot, which compares it with the picture named by ShotName. The shape is needed twice:
// the base SetUp reads the width and height to size the offscreen device before the test body
// runs, and the body then shapes the canvas before creating the panel. Whatever could vary between
// runs, such as a moving slider or a stored preference, is pinned first so that the picture can be
// repeated.
struct ShotCase {
    const char* panel;
    const char* language;
    const ScreenShape* shape = &kDesignScreen;
};

// Names both the test and its picture, so it must be unique for each row. The design screen adds
// no suffix: "pause" in English gives "pause_English", while another shape appends its own name.
// Shapes are compared by address, so a row has to point at the shared kDesignScreen, not at a
// copy.
std::string ShotName(const ShotCase& c) {
    const std::string name = std::string(c.panel) + "_" + c.language;
    return c.shape == &kDesignScreen ? name : name + "_" + c.shape->name;
}

class PanelScreenshot : public OffscreenShot<HudFixture>, public ::testing::WithParamInterface<ShotCase> {
protected:
    std::string Language() const override { return GetParam().language; }
    int ShotWidth() const override { return Shape().width; }
    int ShotHeight() const override { return Shape().height; }



    const ScreenShape& Shape() const { return *GetParam().shape; }

};

TEST_P(PanelScreenshot, MatchesItsReference) {
    const ShotCase& c = GetParam();
    const std::string panel = c.panel;
    // The shape must be applied before any panel is created, since the panel is opened under the
    // layer this returns.
    engine::Transform* layer = c.shape == &kDesignScreen ? Layer() : ShapeScreen(*c.shape, canvas_);
    // Preferences are stored state, so the key is set to a fixed value before the panel can read
    // it.
    engine::PlayerPrefs::SetInt(GameWorldDeadPanel::kFirstContinueKey, 0);
    if (panel == "continue") {
        GameWorldDeadPanel::Create(layer, 1250, true, nullptr, nullptr);
    } else if (panel == "result") {
        GameWorldResultPanel::Create(layer, 60.0f, 0, 2, 1, 3, 2, 0.2f, nullptr, nullptr);
        if (auto* p = engine::FindObjectOfType<GameWorldResultPanel>()) {
            // The slider is put at its middle and stopped; left running, its place in the picture
            // would depend on the moment of the shot.
            p->slider().SetValue(0.5f);
            p->slider().Stop();
        }
    } else if (panel == "gems") {
        // Built by hand with only its type set, so this shot does not depend on a row of the level
        // table.
        auto level = std::make_shared<LevelTemplate>();
        level->type = LevelType::bonus;
        GameWorldGemResultPanel::Create(layer, level, 0, 40.0f, 36, nullptr);
        if (auto* p = engine::FindObjectOfType<GameWorldGemResultPanel>()) {
            p->slider().SetValue(0.5f);
            p->slider().Stop();
        }
    } else if (panel == "challenge") {
        ChallengeManager::instance().Start();
        // The index counts from 0, so the panel's title speaks of level 3.
        ChallengeManager::instance().SetLevelIndex(2);
        GameWorldOneLifeResultPanel::Create(layer);
    } else if (panel == "pause") {
        PausePage::Create(layer, nullptr, nullptr);
    }
    Run(3.0f);  // the open animations and the refusal's delay are over
    Shoot(ShotName(c));
}

// Five panels in three languages make 15 shots on the design screen, and the two shaped rows bring
// the total to 17, each with its own reference. A row with a new panel name also needs a branch in
// the test body, or no panel is opened for it.
INSTANTIATE_TEST_SUITE_P(Panels, PanelScreenshot,
                         ::testing::Values(ShotCase{"continue", "English"}, ShotCase{"continue", "Arabic"},
                                           ShotCase{"continue", "Chinese"}, ShotCase{"result", "English"},
                                           ShotCase{"result", "Arabic"}, ShotCase{"result", "Chinese"},
                                           ShotCase{"pause", "English"}, ShotCase{"pause", "Arabic"},
                                           ShotCase{"pause", "Chinese"}, ShotCase{"challenge", "English"},
                                           ShotCase{"challenge", "Arabic"}, ShotCase{"challenge", "Chinese"},
                                           ShotCase{"gems", "English"}, ShotCase{"gems", "Arabic"},
                                           ShotCase{"gems", "Chinese"},
                                           ShotCase{"result", "English", &kTallNotchedScreen},
                                           ShotCase{"result", "Arabic", &kTabletScreen}),
                         [](const auto& info) { return ShotName(info.param); });

}  // namespace
