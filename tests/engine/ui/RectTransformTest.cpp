/*
 * Builds small trees of rectangles on a new canvas, moves them through anchors, pivots, insets,
 * scaling, reparenting or copying, and compares the outcome with positions worked out by hand in
 * screen pixels, y upwards. WorldRect reads a rectangle's corners and ExpectRect checks them to a
 * thousandth of a pixel. The screen size is shared state: the fixture sets 1280 x 720, so the
 * canvas's centre is (640, 360) until a test picks another resolution.
 */
#include <array>

#include "UiTestFixture.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SafeAreaFitter.h"

using namespace engine;

namespace uitest {
namespace {

// Corner 0 is taken as bottom-left and corner 2 as top-right, which holds for upright rectangles;
// a rotated one would not get its bounding box from these two.
Rect WorldRect(const RectTransform* rt) {
    const auto c = rt->GetWorldCorners();
    return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

class RectLayoutTest : public UiTest {};

// At 1280 x 720 the bar covers x 10..1270 and y 620..720. The badge's anchor is the bar's corner
// (1270, 620), its pivot lands 5 in and 5 up at (1265, 625), and it reaches 50 left and up from
// there.
TEST_F(RectLayoutTest, AnchorsStretchAndPivotsPlaceRectanglesForEveryScreenSize) {
    Canvas* canvas = MakeCanvas();
    auto* root = canvas->transform();
    // A top bar stretched across, 100 high, 10 in from the left and right.
    RectTransform* bar = MakeRect("Bar", root);
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetOffsetMin({10, -100});
    bar->SetOffsetMax({-10, 0});
    // A 50x50 badge in the bar's bottom-right corner, pivot at its own bottom-right.
    RectTransform* badge = MakeRect("Badge", bar, {50, 50});
    badge->SetAnchors({1, 0}, {1, 0});
    badge->SetPivot({1, 0});
    badge->SetAnchoredPosition({-5, 5});

    struct Case {
        int w, h;
    };
    for (const Case& c : {Case{1280, 720}, Case{1920, 1080}, Case{800, 1280}}) {
        // No frame is run and no canvas update is forced after this, so the corners read below
        // must follow the new size by themselves.
        Screen::SetResolution(c.w, c.h);
        const float W = static_cast<float>(c.w), H = static_cast<float>(c.h);
        ExpectRect(WorldRect(bar), 10, H - 100, W - 20, 100);
        ExpectRect(WorldRect(badge), W - 10 - 5 - 50, H - 100 + 5, 50, 50);
        // The rectangle in its own space has the same width as on screen, since this canvas has no
        // scaler.
        EXPECT_NEAR(bar->rect().width, W - 20, 1e-3f) << c.w;
    }
}

// 2560 x 1080 against a reference of 1280 x 720 gives a width ratio of 2 and a height ratio of
// 1.5. The two differ, so the result shows which of them matchWidthOrHeight used.
TEST_F(RectLayoutTest, ScalerMatchesWidthOrHeightAndSafeAreaInsetsPanels) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    auto* root = dynamic_cast<RectTransform*>(canvas->transform());
    RectTransform* panel = MakeRect("Safe", root);
    panel->gameObject()->AddComponent<SafeAreaFitter>();

    scaler->matchWidthOrHeight = 1.0f;  // height decides
    Screen::SetResolution(2560, 1080);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), 1.5f, 1e-4f);
    // The root is measured in canvas units, pixels divided by the scale: 1080 / 1.5 = 720 high and
    // 2560 / 1.5, about 1706.7, wide.
    EXPECT_NEAR(root->rect().height, 720.0f, 1e-3f);
    EXPECT_NEAR(root->rect().width, 2560.0f / 1.5f, 1e-2f);

    scaler->matchWidthOrHeight = 0.0f;  // width decides
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f, 1e-4f);

    scaler->matchWidthOrHeight = 0.5f;  // halfway in log space: sqrt(2 * 1.5)
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(3.0f), 1e-4f);

    // A notch on the left and a home bar at the bottom.
    Screen::SetSafeArea(Rect(132, 40, 2560 - 132, 1040));
    Canvas::ForceUpdateCanvases();
    // The corners are in pixels, so the panel equals the safe area whatever the scale factor is,
    // here still the square root of 3. The right and top edges stay at 2560 and 1080; the left and
    // bottom alone are inset.
    ExpectRect(WorldRect(panel), 132, 40, 2560 - 132, 1040);
    Screen::SetResolution(1280, 720);  // a new resolution drops the safe area
    Canvas::ForceUpdateCanvases();
    ExpectRect(WorldRect(panel), 0, 0, 1280, 720);
}

TEST_F(RectLayoutTest, EdgeInsetsSizesAndDirectMovesStayConsistent) {
    Canvas* canvas = MakeCanvas();
    RectTransform* parent = MakeRect("Parent", canvas->transform(), {400, 200});
    RectTransform* child = MakeRect("Child", parent);
    // One call places the child along y and the next along x, and neither may disturb the other:
    // 20 below the top edge 460 and 50 high gives y 390..440, 30 in from 440 and 120 wide gives x
    // 470..590.
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 50);
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 30, 120);
    // Parent spans x 440..840, y 260..460 on screen.
    ExpectRect(WorldRect(child), 440 + 30, 460 - 20 - 50, 120, 50);

    child->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the width is the parent's width plus sizeDelta.x, so a width of 100
    // in a parent 400 wide needs 100 - 400 = -300.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(child->rect().width, 100, 1e-3f);
    EXPECT_NEAR(child->sizeDelta().x, -300, 1e-3f);

    // Moving the transform directly keeps anchoredPosition in step.
    const Vector2 before = child->anchoredPosition();
    child->SetLocalPosition(child->localPosition() + Vector3(7, -3, 0));
    EXPECT_NEAR(child->anchoredPosition().x, before.x + 7, 1e-3f);
    EXPECT_NEAR(child->anchoredPosition().y, before.y - 3, 1e-3f);

    // Reparenting without keeping the world position keeps the layout values.
    RectTransform* other = MakeRect("Other", canvas->transform(), {100, 100}, {-300, 0});
    RectTransform* mover = MakeRect("Mover", parent, {20, 20}, {5, 5});
    // Other's centre is at x 640 - 300 = 340, so the mover's centre goes to (345, 365) and its
    // lower left corner to (335, 355). Passing true would ask for the old place on screen instead.
    mover->SetParent(other, false);
    EXPECT_EQ(mover->anchoredPosition(), Vector2(5, 5));
    ExpectRect(WorldRect(mover), 640 - 300 + 5 - 10, 360 + 5 - 10, 20, 20);
}

TEST_F(RectLayoutTest, InstantiatedCopiesLayOutAgainstTheirNewParent) {
    Canvas* canvas = MakeCanvas();
    RectTransform* small = MakeRect("Small", canvas->transform(), {100, 100}, {-200, 0});
    RectTransform* big = MakeRect("Big", canvas->transform(), {300, 300}, {200, 0});
    RectTransform* fill = MakeRect("Fill", small);
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({-10, -10});
    // The source is 90 wide inside Small, 100 - 10. The copy takes over the anchors and the -10,
    // not the resulting size, so inside Big it measures 300 - 10 = 290.
    GameObject* copy = Instantiate(fill->gameObject(), big);
    auto* rt = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(rt, nullptr);
    EXPECT_NEAR(rt->rect().width, 290, 1e-3f);
    ExpectRect(WorldRect(rt), 640 + 200 - 145, 360 - 145, 290, 290);

    // Copies of rect transforms keep the source's rotation, scale and place
    // (the copy of a derived transform used to start at the origin).
    RectTransform* corner = MakeRect("Corner", small, {20, 20});
    corner->SetAnchors({1, 0}, {1, 0});
    corner->SetAnchoredPosition({-15, 12});
    corner->SetLocalScale({2, 2, 1});
    corner->SetLocalEulerAngles({0, 0, 30});
    // Copied under the same parent, so the local values can be compared with the source directly.
    // Position and scale must match exactly; the angle gets a tolerance because it may pass
    // through a rotation and back.
    auto* c2 = dynamic_cast<RectTransform*>(Instantiate(corner->gameObject(), small)->transform());
    EXPECT_EQ(c2->anchoredPosition(), Vector2(-15, 12));
    EXPECT_EQ(c2->localPosition(), corner->localPosition());
    EXPECT_EQ(c2->localScale(), Vector3(2, 2, 1));
    EXPECT_NEAR(c2->localEulerAngles().z, 30, 1e-3f);
}

}  // namespace
}  // namespace uitest
