// A 2D mask's insets shrink the rectangle its children are cut to: each
// side on its own, several at once, and insets wider than the mask leave
// nothing to draw.
#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace {

struct InsetCase {
    const char* name;
    engine::Vector4 padding;  // left, bottom, right, top
    float xMin, yMin, xMax, yMax;
};

class RectMaskInsets : public uitest::UiTest, public ::testing::WithParamInterface<InsetCase> {};

TEST_P(RectMaskInsets, CutTheChildrenToTheInsetRectangle) {
    const InsetCase& c = GetParam();
    engine::Canvas* canvas = MakeCanvas();
    // A 200 x 40 mask at the canvas's centre: -100..100 by -20..20 around it.
    engine::RectTransform* mask = MakeRect("mask", canvas->transform(), {200, 40});
    mask->gameObject()->AddComponent<engine::RectMask2D>()->padding = c.padding;
    engine::Image* fill = MakeImage("fill", mask, {200, 40});
    engine::Rect clip;
    ASSERT_TRUE(fill->GetCanvasClipRect(clip));
    EXPECT_NEAR(clip.xMin(), c.xMin, 1e-3f);
    EXPECT_NEAR(clip.yMin(), c.yMin, 1e-3f);
    EXPECT_NEAR(clip.xMax(), c.xMax, 1e-3f);
    EXPECT_NEAR(clip.yMax(), c.yMax, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Insets, RectMaskInsets,
    ::testing::Values(InsetCase{"None", {0, 0, 0, 0}, -100, -20, 100, 20},
                      InsetCase{"Right", {0, 0, 50, 0}, -100, -20, 50, 20},
                      InsetCase{"Left", {30, 0, 0, 0}, -70, -20, 100, 20},
                      InsetCase{"BottomAndTop", {0, 5, 0, 10}, -100, -15, 100, 10},
                      InsetCase{"RightWiderThanTheMask", {0, 0, 260, 0}, -100, -20, -100, 20},
                      InsetCase{"BottomAsWideAsTheBarHidesIt", {0, 200, 0, 0}, -100, 180, 100, 180}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
