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
#include "tests/game/hud/HudFixture.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

struct ShotCase {
    const char* panel;
    const char* language;
};

class PanelScreenshotMore : public HudFixture, public ::testing::WithParamInterface<ShotCase> {
protected:
    std::string Language() const override { return GetParam().language; }

    void SetUp() override {
        engine::RegisterRenderComponents();
        engine::RegisterUiComponents();
        engine::Shader::ResetGlobals();
        engine::RenderSettings::Reset();
        HudFixture::SetUp();
        ShopManager::ResetForTests();
        std::string why;
        device_ = MakeOffscreenDevice(kWidth, kHeight, why);
        if (!device_) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << why;
    }
    void TearDown() override {
        HudFixture::TearDown();
        ShopManager::ResetForTests();
        device_.reset();
        engine::Shader::ResetGlobals();
        engine::RenderSettings::Reset();
    }

    static std::filesystem::path ReferenceDir() {
        for (const auto& root : engine::AssetPaths::Roots()) {
            const std::filesystem::path dir = root.parent_path() / "tests" / "game" / "hud";
            if (std::filesystem::is_directory(dir)) return dir / "reference";
        }
        return std::filesystem::path("tests") / "game" / "hud" / "reference";
    }

    void ShootAndCompare(const std::string& name) {
        engine_->Step();
        device_->Render();
        const std::vector<unsigned char> pixels = device_->ReadPixels();
        const char* dir = std::getenv("MOTO_SCREENSHOT_DIR");
        const std::filesystem::path out =
            std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / (name + ".png");
        ASSERT_TRUE(engine::WritePng(out.string(), kWidth, kHeight, pixels));
        const std::filesystem::path ref = ReferenceDir() / (name + ".png");
        if (std::getenv("MOTO_UPDATE_REFERENCES")) {
            std::filesystem::create_directories(ref.parent_path());
            std::filesystem::copy_file(out, ref, std::filesystem::copy_options::overwrite_existing);
            return;
        }
        const auto shot = engine::Texture2D::LoadPngFile(out.string());
        const auto want = engine::Texture2D::LoadPngFile(ref.string());
        ASSERT_TRUE(shot);
        ASSERT_TRUE(want) << "no reference picture " << ref << " (MOTO_UPDATE_REFERENCES=1 stores it)";
        ASSERT_EQ(want->width(), kWidth);
        ASSERT_EQ(want->height(), kHeight);
        const auto& a = shot->pixels();
        const auto& b = want->pixels();
        ASSERT_EQ(a.size(), b.size());
        long long total = 0;
        int far = 0;
        for (size_t i = 0; i < a.size(); i += 4) {
            int worst = 0;
            for (size_t k = 0; k < 3; ++k) {
                const int d = std::abs(int(a[i + k]) - int(b[i + k]));
                total += d;
                worst = std::max(worst, d);
            }
            if (worst > 48) ++far;
        }
        const double mean = double(total) / double(a.size() / 4 * 3);
        const double farShare = double(far) / double(a.size() / 4);
        EXPECT_LT(mean, 4.0) << name << " differs from its reference on average";
        EXPECT_LT(farShare, 0.01) << name << " differs from its reference in " << far << " pixels (" << out << ")";
    }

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

    std::unique_ptr<engine::RenderDevice> device_;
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
    ShootAndCompare(std::string(c.panel) + "_" + c.language);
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
