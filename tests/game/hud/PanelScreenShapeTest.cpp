// Every run-end panel on the design screen, a tall phone with a notch and a
// home bar, and a tablet: everything it draws (but the dim behind it) stays
// inside the screen's safe area, and it is drawn no smaller than on the
// design screen.
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/game/hud/HudFixture.h"
#include "tests/game/hud/HudPanelStates.h"
#include "tests/game/hud/PanelTextFit.h"
#include "tests/game/hud/ScreenShape.h"

namespace {

struct ShapeCase {
    size_t state;
    const ScreenShape* shape;
};

class PanelScreenShape : public HudFixture, public ::testing::WithParamInterface<ShapeCase> {};

// The panel's frame (or its root when it has none) in screen pixels.
engine::Rect ScreenRectOf(engine::GameObject* go) {
    auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
    const std::array<engine::Vector3, 4> c = rt->GetWorldCorners();
    return engine::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

TEST_P(PanelScreenShape, DrawsInsideTheSafeAreaAtLeastAtDesignSize) {
    const HudPanelState& state = HudPanelStates()[GetParam().state];
    const ScreenShape& shape = *GetParam().shape;
    engine::Transform* layer = ShapeScreen(shape, canvas_);
    state.open(layer);
    Run(3.0f);
    engine::GameObject* panel = OrukUtils::FindGameObjectByNameInAllChildren(canvas_, state.rootName);
    ASSERT_NE(panel, nullptr) << state.rootName;
    const engine::Rect safe = shape.SafeArea();
    constexpr float kSlack = 1.5f;
    int checked = 0;
    for (engine::Graphic* g : panel->GetComponentsInChildren<engine::Graphic>(false)) {
        if (!g->enabled() || !g->gameObject()->activeInHierarchy() || g->color.a <= 0.01f) continue;
        if (g->gameObject()->name == "bg") continue;  // the dim reaches past the safe area on purpose
        engine::Rect r = ScreenRectOf(g->gameObject());
        if (auto* t = dynamic_cast<engine::Text*>(g)) {
            if (t->text.empty() || !panel_text_fit::InkBox(*t, r)) continue;
        }
        ++checked;
        EXPECT_TRUE(r.xMin() >= safe.xMin() - kSlack && r.xMax() <= safe.xMax() + kSlack &&
                    r.yMin() >= safe.yMin() - kSlack && r.yMax() <= safe.yMax() + kSlack)
            << g->gameObject()->name << " spans x " << r.xMin() << ".." << r.xMax() << ", y " << r.yMin() << ".."
            << r.yMax() << " outside the safe area x " << safe.xMin() << ".." << safe.xMax() << ", y "
            << safe.yMin() << ".." << safe.yMax();
    }
    EXPECT_GT(checked, 3);
    // One canvas unit is at least as many pixels as the design screen gives it.
    engine::GameObject* frame = OrukUtils::FindGameObjectByNameInAllChildren(panel, "frame");
    if (frame) {
        const float perUnit = ScreenRectOf(frame).width / dynamic_cast<engine::RectTransform*>(frame->transform())->rect().width;
        const float design = std::min(float(shape.width) / 720.0f, float(shape.height) / 1280.0f);
        EXPECT_GE(perUnit, design - 0.01f) << "the frame is drawn smaller than the screen allows";
    }
}

// The game scene's own canvas is set up as the fixture above sets its one up.
TEST(GameSceneCanvas, KeepsTheWholeDesignOnScreenAndPopUpsInTheSafeArea) {
    const std::optional<std::string> text = engine::Resources::LoadText("Scenes/GameScene.prefab");
    ASSERT_TRUE(text);
    const engine::Json scene = engine::Json::parse(*text, nullptr, false);
    ASSERT_FALSE(scene.is_discarded());
    std::function<const engine::Json*(const engine::Json&, const std::string&)> find =
        [&find](const engine::Json& node, const std::string& name) -> const engine::Json* {
        if (node.value("name", "") == name) return &node;
        if (node.contains("children"))
            for (const engine::Json& child : node["children"])
                if (const engine::Json* found = find(child, name)) return found;
        return nullptr;
    };
    auto component = [](const engine::Json* node, const std::string& type) -> const engine::Json* {
        if (!node || !node->contains("components")) return nullptr;
        for (const engine::Json& c : (*node)["components"])
            if (c.value("type", "") == type) return &c;
        return nullptr;
    };
    const engine::Json* scaler = component(find(scene, "Canvas"), "CanvasScaler");
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->value("uiScaleMode", ""), "ScaleWithScreenSize");
    EXPECT_EQ(scaler->value("screenMatchMode", ""), "Expand");
    EXPECT_EQ((*scaler)["referenceResolution"], engine::Json::array({720, 1280}));
    EXPECT_NE(component(find(scene, "PopupLayer"), "SafeAreaFitter"), nullptr);
}

std::vector<ShapeCase> AllCases() {
    std::vector<ShapeCase> cases;
    for (size_t s = 0; s < HudPanelStates().size(); ++s)
        for (const ScreenShape* shape : {&kDesignScreen, &kTallNotchedScreen, &kTabletScreen}) cases.push_back({s, shape});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelScreenShape, ::testing::ValuesIn(AllCases()), [](const auto& info) {
    return std::string(HudPanelStates()[info.param.state].name) + "_" + info.param.shape->name;
});

}  // namespace
