/*
 * Drives a scroll view with injected touches, one engine frame per touch event, and reads the
 * result from the content's anchored y. That y is 0 with the column's top in view and 800 at its
 * end, the 1000 of content less the 200 of view, while the normalized position runs the other way
 * from 1 to 0. The tests cover inertia, clamping, the elastic pull and free movement, switching
 * the modes on one ScrollRect as they go.
 */
#include "UiTestFixture.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace uitest {
namespace {

// A 200 x 200 view over a 200 x 1000 column, scrolled vertically.
class ScrollRectTest : public UiTest {
protected:
    // The base SetUp comes first because it makes the engine that the objects and Step need.
    // Anchors and pivot at the top edge make y the distance scrolled, and the closing Step gives
    // the new components a frame before a touch arrives.
    void SetUp() override {
        UiTest::SetUp();
        Canvas* canvas = MakeCanvas();
        Image* view = MakeImage("View", canvas->transform(), {200, 200});
        content = MakeRect("Content", view->transform(), {0, 1000});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        engine().Step();
    }
    // Presses at the screen's centre, inside the view, and spreads dy evenly over the moves.
    // Drag(300, 10) moves 30 a frame; the first move starts the drag without scrolling, so the
    // content follows for 9 x 30 = 270.
    void Drag(float dy, int steps) {
        Vector2 p{640, 360};
        InputInjector::TouchDown(0, p);
        engine().Step();
        for (int i = 0; i < steps; ++i) {
            p.y += dy / static_cast<float>(steps);
            InputInjector::TouchMove(0, p);
            engine().Step();
        }
        InputInjector::TouchUp(0, p);
        engine().Step();
    }
    float y() const { return content->anchoredPosition().y; }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DragMovesContentAndInertiaCarriesItOnThenDies) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag(300, 10);
    const float afterDrag = y();
    EXPECT_GT(afterDrag, 250);  // all but the move that started the drag
    EXPECT_GT(scroll->velocity().y, 100);
    engine().RunFrames(10);
    const float coasting = y();
    EXPECT_GT(coasting, afterDrag);
    engine().RunSeconds(5);
    // Exactly zero, not merely small: the glide has to end rather than fade for ever.
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
    EXPECT_LE(y(), 800.0f + 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - y() / 800.0f, 1e-3f);

    // Without inertia it stops where the finger let go.
    scroll->inertia = false;
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(y(), 0, 1e-3f);
    Drag(100, 5);
    const float stopped = y();
    engine().RunFrames(10);
    // Exact equality, since with inertia off not even a tiny drift is allowed.
    EXPECT_EQ(y(), stopped);
}

TEST_F(ScrollRectTest, ClampedNeverPassesTheEndsElasticSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag(-150, 5);  // pull the top down: nothing above to show
    EXPECT_NEAR(y(), 0, 1e-3f);
    // Far more than the 800 there is to scroll, so the drag itself runs into the end; the seconds
    // after it let leftover speed show whether it could push further.
    Drag(5000, 10);
    engine().RunSeconds(3);
    EXPECT_NEAR(y(), 800, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);

    scroll->movementType = ScrollRect::MovementType::Elastic;
    scroll->SetVerticalNormalizedPosition(1.0f);
    // Done by hand instead of through Drag, because the stretch has to be read while the finger is
    // still down.
    Vector2 p{640, 360};
    InputInjector::TouchDown(0, p);
    engine().Step();
    InputInjector::TouchMove(0, p + Vector2(0, -20));  // starts the drag
    engine().Step();
    InputInjector::TouchMove(0, p + Vector2(0, -170));
    engine().Step();
    // Pulled past the top edge, but by less than the finger moved (rubber band).
    EXPECT_LT(y(), -10);
    EXPECT_GT(y(), -150);
    InputInjector::TouchUp(0, p + Vector2(0, -170));
    engine().Step();
    engine().RunSeconds(2);
    EXPECT_NEAR(y(), 0, 0.5f);

    int changes = 0;
    // Added late so that the count covers just the drag below: 6 moves of 50, of which 5 scroll,
    // about -250.
    scroll->onValueChanged.AddListener([&](Vector2) { ++changes; });
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->inertia = false;
    Drag(-300, 6);
    EXPECT_LT(y(), -200);
    EXPECT_GT(changes, 0);
}

}  // namespace
}  // namespace uitest
