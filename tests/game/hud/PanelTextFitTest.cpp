// Every run-end panel in every one of the game's eleven languages, opened
// as the game opens it: each text it shows fits its box at a readable size,
// every character has a font (Arabic and Farsi shaped, Chinese, Japanese and
// Korean from the CJK faces) and no two texts overlap. Each state a panel
// can open in is a case, so every translation of every text it shows is
// measured, the longest included.
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "tests/game/hud/HudFixture.h"
#include "tests/game/hud/HudPanelStates.h"
#include "tests/game/hud/PanelTextFit.h"

namespace {

const char* const kLanguages[] = {"English", "Arabic",  "Chinese", "ChineseTraditional", "Farsi",  "French",
                                  "German",  "Japanese", "Korean",  "Portuguese",        "Russian"};

struct FitCase {
    size_t state;
    const char* language;
};

class PanelTextFit : public HudFixture, public ::testing::WithParamInterface<FitCase> {
protected:
    std::string Language() const override { return GetParam().language; }

    void SetUp() override {
        HudFixture::SetUp();
        // Traditional Chinese is its own table only when the language hook picks it, as the application does.
        if (std::string(GetParam().language) == "ChineseTraditional") {
            ResetProcessState();
            ConfigManager::onLanguageConvert().Add([](const std::string&) { return "chinesetraditional"; });
            GameManager::Init();
            VideoReady(true);
        }
    }
};

TEST_P(PanelTextFit, EveryShownTextFitsItsBoxAndStaysClearOfTheOthers) {
    const HudPanelState& state = HudPanelStates()[GetParam().state];
    engine::PlayerPrefs::SetInt(GameWorldDeadPanel::kFirstContinueKey, 0);
    std::string table = GetParam().language;
    for (char& ch : table) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    ASSERT_EQ(ConfigManager::language(), table) << "the texts come from another language's table";
    const engine::Font::CjkRegion region = table == "japanese"             ? engine::Font::CjkRegion::Japanese
                                           : table == "korean"             ? engine::Font::CjkRegion::Korean
                                           : table == "chinesetraditional" ? engine::Font::CjkRegion::TraditionalChinese
                                                                           : engine::Font::CjkRegion::SimplifiedChinese;
    EXPECT_EQ(engine::Font::defaultCjkRegion(), region) << "Chinese characters drawn in another region's forms";
    state.open(Layer());
    Run(3.0f);  // open animations, the dropping heading and the late refusal are over
    engine::GameObject* panel = OrukUtils::FindGameObjectByNameInAllChildren(canvas_, state.rootName);
    ASSERT_NE(panel, nullptr) << state.rootName;
    const std::vector<std::string> misfits = panel_text_fit::Misfits(panel);
    for (const std::string& m : misfits) ADD_FAILURE() << GetParam().language << ": " << m;
}

std::vector<FitCase> AllCases() {
    std::vector<FitCase> cases;
    for (size_t s = 0; s < HudPanelStates().size(); ++s)
        for (const char* language : kLanguages) cases.push_back({s, language});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelTextFit, ::testing::ValuesIn(AllCases()), [](const auto& info) {
    return std::string(HudPanelStates()[info.param.state].name) + "_" + info.param.language;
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
        {"tooLong", "Continue Continue Continue", {200, 60}, false, "units of height"},
        {"wordTooWide", "Continuecontinuecontinue", {200, 160}, false, "breaks a word"},
        {"shrunk", "Continue Continue Continue Continue", {120, 40}, true, "shrinks to size"},
        {"noFont", "\xEA\x80\x80", {200, 80}, false, "no font draws"},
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

TEST_F(TextFitChecker, APictureAcrossATextIsReportedAPlateBehindItIsNot) {
    AddText("label", "Coins", {200, 60}, {0, 0}, false);
    auto addPicture = [this](const char* name, engine::Vector2 size, engine::Vector2 pos) {
        engine::GameObject* go = engine::GameObject::Create(name, root_->transform());
        auto* rt = go->ReplaceTransform<engine::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        go->AddComponent<engine::Image>();
    };
    addPicture("plate", {300, 100}, {0, 0});
    EXPECT_TRUE(panel_text_fit::Misfits(root_).empty());
    addPicture("coin", {60, 60}, {-40, 0});
    const std::vector<std::string> misfits = panel_text_fit::Misfits(root_);
    ASSERT_EQ(misfits.size(), 1u);
    EXPECT_NE(misfits[0].find("partly covered by the picture coin"), std::string::npos) << misfits[0];
}

}  // namespace
