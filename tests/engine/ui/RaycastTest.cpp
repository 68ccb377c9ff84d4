#include "UiTestFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;

namespace uitest {
namespace {

class RaycastOrderTest : public UiTest {};

const Vector2 kCentre{640, 360};

TEST_F(RaycastOrderTest, LaterSiblingsAndHigherCanvasesAreOnTop) {
    Canvas* low = MakeCanvas("Low", 0);
    MakeImage("LowBack", low->transform(), {400, 400});
    MakeImage("LowFront", low->transform(), {200, 200});
    EXPECT_EQ(TopHit(kCentre), "LowFront");
    EXPECT_EQ(TopHit({640 + 150, 360}), "LowBack");  // only the big one reaches there

    Canvas* high = MakeCanvas("High", 5);
    MakeImage("Popup", high->transform(), {100, 100});
    EXPECT_EQ(TopHit(kCentre), "Popup");
    high->sortingOrder = -1;
    EXPECT_EQ(TopHit(kCentre), "LowFront");

    // A panel with its own canvas at order 100 comes above everything, the
    // way panels raise themselves at run time.
    Image* panel = MakeImage("Panel", low->transform(), {50, 50});
    panel->transform()->SetAsFirstSibling();
    EXPECT_EQ(TopHit(kCentre), "LowFront");
    auto* c = panel->gameObject()->AddComponent<Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = 100;
    EXPECT_EQ(TopHit(kCentre), "Panel");
    // Reordering siblings changes the order inside a canvas.
    high->gameObject()->SetActive(false);
    c->SetEnabled(false);
    low->transform()->Find("LowBack")->SetAsLastSibling();
    EXPECT_EQ(TopHit(kCentre), "LowBack");
}

TEST_F(RaycastOrderTest, RaycastTargetsCanvasGroupsAndMasksFilterHits) {
    Canvas* canvas = MakeCanvas();
    MakeImage("Back", canvas->transform(), {600, 600});
    Image* front = MakeImage("Front", canvas->transform(), {200, 200});
    front->raycastTarget = false;
    EXPECT_EQ(TopHit(kCentre), "Back");
    front->raycastTarget = true;

    auto* group = front->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(TopHit(kCentre), "Back");
    group->blocksRaycasts = true;
    EXPECT_EQ(TopHit(kCentre), "Front");

    // A non-blocking group above is overruled by a child group that ignores its parents.
    RectTransform* holder = MakeRect("Holder", canvas->transform(), {600, 600});
    auto* outer = holder->gameObject()->AddComponent<CanvasGroup>();
    outer->blocksRaycasts = false;
    Image* inner = MakeImage("Inner", holder, {100, 100});
    EXPECT_EQ(TopHit(kCentre), "Front");
    auto* own = inner->gameObject()->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_EQ(TopHit(kCentre), "Inner");
    own->ignoreParentGroups = false;

    // Children of a rect mask are hit only inside it.
    holder->gameObject()->SetActive(false);
    RectTransform* view = MakeRect("View", canvas->transform(), {100, 100});
    view->gameObject()->AddComponent<RectMask2D>();
    MakeImage("Row", view, {400, 40});
    EXPECT_EQ(TopHit(kCentre), "Row");
    EXPECT_EQ(TopHit({640 + 150, 360}), "Back");
    EXPECT_TRUE(EventSystem::current());

    // Inactive objects and canvases without a raycaster take no hits.
    front->gameObject()->SetActive(false);
    view->gameObject()->SetActive(false);
    EXPECT_EQ(TopHit(kCentre), "Back");
    canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(TopHit(kCentre), "<none>");
}

TEST_F(RaycastOrderTest, CameraCanvasHitsThroughItsCamera) {
    auto* camGo = GameObject::Create("Cam");
    auto* cam = camGo->AddComponent<Camera>();
    camGo->transform()->SetPosition({0, 0, -10});
    Canvas* canvas = MakeCanvas("CamCanvas");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 10;
    Image* img = MakeImage("Thing", canvas->transform(), {200, 200}, {300, 0});
    EXPECT_EQ(TopHit({640 + 300, 360}), "Thing");
    EXPECT_EQ(TopHit(kCentre), "<none>");
    // Its corners land where the canvas pixels say, seen through the camera.
    const auto corners = dynamic_cast<RectTransform*>(img->transform())->GetWorldCorners();
    const Vector3 s = cam->WorldToScreenPoint(corners[0]);
    EXPECT_NEAR(s.x, 640 + 200, 0.05f);
    EXPECT_NEAR(s.y, 260, 0.05f);
    EXPECT_NEAR(s.z, 10, 1e-3f);
}

}  // namespace
}  // namespace uitest
