// Every run-end panel in every one of the game's eleven languages, opened
// as the game opens it: each text it shows fits its box at a readable size,
// every character has a font (Arabic and Farsi shaped, Chinese, Japanese and
// Korean from the CJK faces) and no two texts overlap. Each state a panel
// can open in is a case, so every translation of every text it shows is
// measured, the longest included.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/LevelTemplate.h"
#include "hud/GameWorldDeadPanel.h"
#include "hud/GameWorldGemResultPanel.h"
#include "hud/GameWorldOneLifeResultPanel.h"
#include "hud/GameWorldResultPanel.h"
#include "hud/PausePage.h"
#include "tests/game/hud/HudFixture.h"
#include "tests/game/hud/PanelTextFit.h"

namespace {

const char* const kLanguages[] = {"English", "Arabic",  "Chinese", "ChineseTraditional", "Farsi",  "French",
                                  "German",  "Japanese", "Korean",  "Portuguese",        "Russian"};

struct PanelState {
    const char* name;
    const char* rootName;  // the panel's root object
    std::function<void(engine::Transform*)> open;
};

std::shared_ptr<LevelTemplate> LevelOfType(LevelType type) {
    auto level = std::make_shared<LevelTemplate>();
    level->type = type;
    return level;
}

const std::vector<PanelState>& States() {
    static const std::vector<PanelState> states = {
        {"continue", "GameSceneContinuePanel",
         [](engine::Transform* layer) { GameWorldDeadPanel::Create(layer, 1250, false, nullptr, nullptr); }},
        {"revenge", "GameSceneContinuePanel",
         [](engine::Transform* layer) { GameWorldDeadPanel::Create(layer, 98765, true, nullptr, nullptr); }},
        {"result", "GameSceneResultPanel",
         [](engine::Transform* layer) {
             GameWorldResultPanel::Create(layer, 60.0f, 0, 2, 2, 13, 12, 0.2f, nullptr, nullptr);
         }},
        {"gemsBonus", "GameSceneGemResultPanel",
         [](engine::Transform* layer) {
             GameWorldGemResultPanel::Create(layer, LevelOfType(LevelType::bonus), 0, 40.0f, 36, nullptr);
         }},
        {"gemsBoss", "GameSceneGemResultPanel",
         [](engine::Transform* layer) {
             GameWorldGemResultPanel::Create(layer, LevelOfType(LevelType::boss), 0, 40.0f, 360, nullptr);
         }},
        {"challengeNext", "GameSceneChallengeResultPanel",
         [](engine::Transform* layer) {
             ChallengeManager::instance().Start();
             ChallengeManager::instance().SetLevelIndex(0);
             GameWorldOneLifeResultPanel::Create(layer);
         }},
        {"challengeLast", "GameSceneChallengeResultPanel",
         [](engine::Transform* layer) {
             ChallengeManager::instance().Start();
             ChallengeManager::instance().SetLevelIndex(ChallengeManager::instance().maxLevelIndex());
             GameWorldOneLifeResultPanel::Create(layer);
         }},
        {"pause", "PausePanel", [](engine::Transform* layer) { PausePage::Create(layer, nullptr, nullptr); }},
    };
    return states;
}

struct FitCase {
    size_t state;
    const char* language;
};

class PanelTextFit : public HudFixture, public ::testing::WithParamInterface<FitCase> {
protected:
    std::string Language() const override { return GetParam().language; }

    void SetUp() override {
        // Traditional Chinese is its own table only when the language hook says so, as on devices.
        if (std::string(GetParam().language) == "ChineseTraditional")
            hook_ = ConfigManager::onLanguageConvert().Add([](const std::string&) { return "chinesetraditional"; });
        HudFixture::SetUp();
    }
    void TearDown() override {
        HudFixture::TearDown();
        if (hook_) ConfigManager::onLanguageConvert().Remove(hook_);
    }

    int hook_ = 0;
};

TEST_P(PanelTextFit, EveryShownTextFitsItsBoxAndStaysClearOfTheOthers) {
    const PanelState& state = States()[GetParam().state];
    engine::PlayerPrefs::SetInt(GameWorldDeadPanel::kFirstContinueKey, 0);
    state.open(Layer());
    Run(3.0f);  // open animations, the dropping heading and the late refusal are over
    engine::GameObject* panel = OrukUtils::FindGameObjectByNameInAllChildren(canvas_, state.rootName);
    ASSERT_NE(panel, nullptr) << state.rootName;
    const std::vector<std::string> misfits = panel_text_fit::Misfits(panel);
    for (const std::string& m : misfits) ADD_FAILURE() << GetParam().language << ": " << m;
}

std::vector<FitCase> AllCases() {
    std::vector<FitCase> cases;
    for (size_t s = 0; s < States().size(); ++s)
        for (const char* language : kLanguages) cases.push_back({s, language});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelTextFit, ::testing::ValuesIn(AllCases()), [](const auto& info) {
    return std::string(States()[info.param.state].name) + "_" + info.param.language;
});

// The checker itself: a text too long for its box, one shrunk below the
// readable size, a character no font has, and two texts on top of each other.
class TextFitChecker : public HudFixture {
protected:
    engine::Text* AddText(const char* name, const std::string& value, engine::Vector2 size, engine::Vector2 pos,
                          bool bestFit) {
        engine::GameObject* go = engine::GameObject::Create(name, root_->transform());
        auto* rt = go->ReplaceTransform<engine::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        auto* t = go->AddComponent<engine::Text>();
        t->text = value;
        t->fontSize = 40;
        t->alignment = engine::TextAnchor::MiddleCenter;
        t->resizeTextForBestFit = bestFit;
        t->resizeTextMinSize = 12;
        t->resizeTextMaxSize = 40;
        return t;
    }
    void SetUp() override {
        HudFixture::SetUp();
        root_ = engine::GameObject::Create("panel", Layer());
        root_->ReplaceTransform<engine::RectTransform>();
    }
    engine::GameObject* root_ = nullptr;
};

TEST_F(TextFitChecker, FindsEachKindOfMisfitAndPassesATextThatFits) {
    struct Case {
        const char* name;
        std::string text;
        engine::Vector2 size;
        bool bestFit;
        const char* expected;  // part of the report, "" for none
    };
    const Case cases[] = {
        {"fits", "Continue", {400, 80}, false, ""},
        {"tooWide", "Continue Continue Continue", {200, 60}, false, "runs out of its box"},
        {"shrunk", "Continue Continue Continue Continue", {120, 40}, true, "shrinks to size"},
        {"noFont", "\xEF\xBF\xBF", {200, 80}, false, "no font draws"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root_->transform()->DetachChildren();
        engine::Text* t = AddText(c.name, c.text, c.size, {0, 0}, c.bestFit);
        const std::string why = panel_text_fit::Problem(*t);
        if (*c.expected == '\0')
            EXPECT_EQ(why, "");
        else
            EXPECT_NE(why.find(c.expected), std::string::npos) << why;
        engine::Object::DestroyImmediate(t->gameObject());
    }
    AddText("left", "Coins", {200, 60}, {0, 0}, false);
    AddText("right", "Gems", {200, 60}, {60, 10}, false);
    const std::vector<std::string> misfits = panel_text_fit::Misfits(root_);
    ASSERT_EQ(misfits.size(), 1u);
    EXPECT_NE(misfits[0].find("overlaps"), std::string::npos) << misfits[0];
}

}  // namespace
