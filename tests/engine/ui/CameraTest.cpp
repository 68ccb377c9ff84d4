/*
 * Checks camera projection between world, screen and viewport, then two uses of it and of tweens
 * in the UI. A world point is projected to the screen and turned into a canvas position for a
 * marker, and UI shortcuts drive a group, an image and its rectangle. The expected pixels rest on
 * a screen of 1280 by 720.
 */
#include "UiTestFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace uitest {
namespace {

class CameraTest : public UiTest {};

TEST_F(CameraTest, MainCameraProjectsWorldPointsToTheScreenAndBack) {
    EXPECT_EQ(Camera::main(), nullptr);
    // An untagged camera is made first, so the check below shows that the tag decides and not the
    // order of creation.
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    auto* go = GameObject::Create("Main");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_NE(other, cam);
    go->transform()->SetPosition({0, 5, -10});
    EXPECT_NEAR(cam->aspect(), 1280.0f / 720.0f, 1e-5f);

    // Straight ahead lands in the middle, z is the distance.
    const Vector3 ahead = cam->WorldToScreenPoint({0, 5, 20});
    EXPECT_NEAR(ahead.x, 640, 1e-2f);
    EXPECT_NEAR(ahead.y, 360, 1e-2f);
    // The camera stands at z = -10 and the point at z = 20, so the depth is 30.
    EXPECT_NEAR(ahead.z, 30, 1e-3f);
    // Up and to the right of the view centre is up-right on screen.
    const Vector3 rider{3, 7, 10};
    const Vector3 s = cam->WorldToScreenPoint(rider);
    EXPECT_GT(s.x, 640);
    EXPECT_GT(s.y, 360);
    // The z of s carries the depth, without which a screen point would stand for a whole line in
    // the world.
    const Vector3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, rider.x, 1e-3f);
    EXPECT_NEAR(back.y, rider.y, 1e-3f);
    EXPECT_NEAR(back.z, rider.z, 1e-3f);
    const Vector3 vp = cam->WorldToViewportPoint(rider);
    EXPECT_NEAR(vp.x, s.x / 1280, 1e-4f);
    const Ray ray = cam->ScreenPointToRay(s);
    // A dot product of 1 between unit vectors means the ray runs straight through the projected
    // point.
    EXPECT_NEAR(Vector3::Dot((rider - ray.origin).normalized(), ray.direction), 1.0f, 1e-4f);

    // Orthographic: size 5 is half the view height.
    cam->orthographic = true;
    cam->orthographicSize = 5;
    // The camera is at y = 5 and sees 5 units up, so y = 10 lies on the top edge, at 720.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 10, 0}).y, 720, 1e-2f);
    // Half the screen: the right half's rect.
    cam->rect = Rect(0.5f, 0, 0.5f, 1);
    // The rect is in shares of the screen: 0.5 * 1280 gives both the left edge and the width, 640.
    EXPECT_EQ(cam->pixelRect(), Rect(640, 0, 640, 720));
    // The middle of the view moves with the rect: 640 + 640 / 2 = 960.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 5, 0}).x, 960, 1e-2f);
}

TEST_F(CameraTest, HudMarkerFollowsAWorldPoint) {
    auto* go = GameObject::Create("Main");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<Camera>();
    Canvas* hud = MakeCanvas("Hud");
    RectTransform* marker = MakeRect("Marker", hud->transform(), {40, 40});
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(cam, {2, 1, 10});
    Vector2 local;
    // The world camera has done its work in the line above, so none is passed here. The ASSERT
    // stops the test if the conversion fails, since local would then hold no usable position.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
        dynamic_cast<RectTransform*>(hud->transform()), screen, nullptr, local));
    marker->SetAnchoredPosition(local);
    const auto c = marker->GetWorldCorners();
    // Corners 0 and 2 are opposite each other, so their average is the centre of the marker.
    EXPECT_NEAR((c[0].x + c[2].x) / 2, screen.x, 1e-3f);
    EXPECT_NEAR((c[0].y + c[2].y) / 2, screen.y, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(marker, screen));
}

TEST_F(CameraTest, UiTweensFadeGroupsFillImagesAndMoveRects) {
    Canvas* canvas = MakeCanvas();
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    Image* bar = MakeImage("Bar", canvas->transform());
    bar->type = Image::Type::Filled;
    // Empty at the start, so that a full bar at the end can only come from the tween.
    bar->fillAmount = 0.0f;
    RectTransform* rt = bar->rectTransform();
    tween::DOFade(group, 0.0f, 0.5f);
    tween::DOFillAmount(bar, 2.0f, 0.5f);  // clamped to 1
    tween::DOAnchorPos(rt, {100, -50}, 0.5f);
    tween::DOSizeDelta(rt, {10, 20}, 0.5f);
    tween::DOColor(bar, Color::red(), 0.5f);
    // Half the duration: the fade must be on its way, which rules out a jump to either end. No
    // exact value is asked for, so the ease is free to change.
    engine().RunSeconds(0.25f);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    // 0.75 s in total, past the 0.5 s the tweens take, so the end values are read after they have
    // finished.
    engine().RunSeconds(0.5f);
    EXPECT_NEAR(group->alpha, 0.0f, 1e-5f);
    EXPECT_NEAR(bar->fillAmount, 1.0f, 1e-5f);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(100, -50));
    EXPECT_EQ(rt->sizeDelta(), Vector2(10, 20));
    EXPECT_EQ(bar->color, Color::red());
    // A tween on a destroyed object just stops.
    tween::DOFade(bar, 0.0f, 1.0f);
    Object::Destroy(bar->gameObject());
    // Runs longer than the fade would have lasted, so each frame in which it could have touched
    // the destroyed image has gone by. Getting through without a crash is the check.
    engine().RunSeconds(1.5f);
    SUCCEED();
}

}  // namespace
}  // namespace uitest
