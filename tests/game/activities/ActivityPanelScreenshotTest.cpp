// The reward and activity panels as the player sees them at 720 × 1280 in
// English, Arabic and Chinese, compared with the pictures stored under
// tests/game/hud/reference (MOTO_UPDATE_REFERENCES=1 stores new ones; look
// at them before committing). Every one of the eleven languages is also
// measured: each shown text fits its box and stays clear of the others.
#include <memory>
#include <string>
#include <vector>

#include "activities/DailySharePanel.h"
#include "activities/RedeemPanel.h"
#include "activities/RewardPanel.h"
#include "activities/SigninPage.h"
#include "data/state/ShopManager.h"
#include "engine/core/LocalClock.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Shader.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/UiRegistration.h"
#include "garage/MysticShopPanel.h"
#include "garage/WeaponChangeBox.h"
#include "support/OffscreenDevice.h"
#include "tests/game/hud/ShopHudFixture.h"
#include "tests/game/hud/PanelTextFit.h"
#include "tests/game/hud/OffscreenShot.h"
#include "tests/game/hud/ReferencePicture.h"

namespace {

// 2026-06-01 20:00 UTC: the countdown to midnight reads the same on every run.
constexpr int64_t kNow = 1780344000000;
constexpr int64_t kDayMillis = 24 * 3600 * 1000;

const char* const kLanguages[] = {"English", "Arabic",  "Chinese", "ChineseTraditional", "Farsi",  "French",
                                  "German",  "Japanese", "Korean",  "Portuguese",        "Russian"};

struct PanelState {
    const char* name;
    const char* root;
};

// The panels in the states they open in; each one draws all of its texts.
const PanelState kStates[] = {
    {"signin", "SigninPanel"},          {"signinWaiting", "SigninPanel"}, {"signinItem", "SigninPanel"},
    {"signinCompleted", "SigninPanel"}, {"reward", "RewardBox"},          {"redeem", "RedeemBox"},
    {"share", "DailySharePanel"},       {"itemChange", "ItemChangePanel"}, {"exchange", "ActivityExchangePanel"},
};

// Opens a panel as the game does, the same way every time.
void OpenPanel(const std::string& state, engine::Transform* layer) {
    if (state.rfind("signin", 0) == 0) {
        if (state == "signinWaiting") GameManager::SetSigninTimes(1);  // today's day is claimed
        if (state == "signinItem") {
            // Four days claimed, the last one yesterday: day 5 (a weapon) is due.
            GameManager::SetSigninTimes(4);
            engine::LocalClock::SetFixedNow(kNow + kDayMillis);
        }
        if (state == "signinCompleted") GameManager::SetSigninTimes(static_cast<int>(SigninTemplate::Lis().size()));
        SigninPage::Create(layer, nullptr, nullptr);
    } else if (state == "reward") {
        RewardPanel::Create(RewardPanel::RewardType::gem, 100);
    } else if (state == "redeem") {
        RedeemPanel::Create(nullptr, nullptr);
    } else if (state == "share") {
        DailySharePanel::Create(layer);
    } else if (state == "itemChange") {
        WeaponChangeBox::Create(ShopManager::Instance().weapons.at(3), layer, nullptr);
    } else if (state == "exchange") {
        GameManager::AddFlag(45, "test");
        MysticShopPanel::Create(layer, nullptr, nullptr, nullptr);
    }
}

class ActivityPanelFixture : public ShopHudFixture {
protected:
    void SetUp() override {
        engine::LocalClock::SetFixedNow(kNow);
        ShopHudFixture::SetUp();
    }
    void TearDown() override {
        ShopHudFixture::TearDown();
        engine::LocalClock::SetFixedNow(std::nullopt);
    }
};

// ---- pictures ----------------------------------------------------------------

struct ShotCase {
    const char* state;
    const char* language;
};

class ActivityPanelScreenshot : public OffscreenShot<ActivityPanelFixture>, public ::testing::WithParamInterface<ShotCase> {
protected:
    std::string Language() const override { return GetParam().language; }


};

TEST_P(ActivityPanelScreenshot, MatchesItsReference) {
    const ShotCase& c = GetParam();
    OpenPanel(c.state, Layer());
    Run(2.0f);  // loaded, and the open animation is over
    Shoot(std::string(c.state) + "_" + c.language);
}

std::vector<ShotCase> ShotCases() {
    std::vector<ShotCase> cases;
    for (const char* state : {"signin", "signinWaiting", "signinItem", "reward", "redeem", "share", "itemChange",
                              "exchange"})
        for (const char* language : {"English", "Arabic", "Chinese"}) cases.push_back({state, language});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Panels, ActivityPanelScreenshot, ::testing::ValuesIn(ShotCases()),
                         [](const auto& info) { return std::string(info.param.state) + "_" + info.param.language; });

// ---- texts in every language ---------------------------------------------------

struct FitCase {
    size_t state;
    const char* language;
};

class ActivityPanelTextFit : public ActivityPanelFixture, public ::testing::WithParamInterface<FitCase> {
protected:
    std::string Language() const override { return GetParam().language; }

    void SetUp() override {
        ActivityPanelFixture::SetUp();
        // Traditional Chinese is its own table only when the language hook picks it, as the application does.
        if (std::string(GetParam().language) == "ChineseTraditional") {
            ResetProcessState();
            ConfigManager::onLanguageConvert().Add([](const std::string&) { return "chinesetraditional"; });
            GameManager::Init();
            VideoReady(true);
        }
    }
};

TEST_P(ActivityPanelTextFit, EveryShownTextFitsItsBoxAndStaysClearOfTheOthers) {
    const PanelState& state = kStates[GetParam().state];
    OpenPanel(state.name, Layer());
    Run(2.0f);
    engine::GameObject* panel = OrukUtils::FindGameObjectByNameInAllChildren(canvas_, state.root);
    ASSERT_NE(panel, nullptr) << state.root;
    for (const std::string& misfit : panel_text_fit::Misfits(panel)) ADD_FAILURE() << misfit;
}

std::vector<FitCase> FitCases() {
    std::vector<FitCase> cases;
    for (size_t s = 0; s < std::size(kStates); ++s)
        for (const char* language : kLanguages) cases.push_back({s, language});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Panels, ActivityPanelTextFit, ::testing::ValuesIn(FitCases()), [](const auto& info) {
    return std::string(kStates[info.param.state].name) + "_" + info.param.language;
});

}  // namespace
