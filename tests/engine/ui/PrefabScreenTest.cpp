/*
 * Builds a whole shop screen from its prefab and uses it as a player would, then feeds the prefab
 * reader a description full of bad values. The long test checks layout, taps, masking and
 * scrolling in turn on one instance, then destroys it and builds the same prefab at another
 * resolution. Expected touch points are worked out in canvas units and multiplied by the canvas
 * scale. Injected touches are followed by an engine step before their effect is checked.
 */
#include "UiTestFixture.h"
#include "engine/scene/Instantiate.h"
#include "engine/input/InputInjector.h"
#include "engine/core/Log.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/PrefabReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace uitest {
namespace {

class PrefabScreenTest : public UiTest {
protected:
    // Press and release get a step each, so they are handled in separate frames.
    void Tap(Vector2 p) {
        InputInjector::TouchDown(0, p);
        engine().Step();
        InputInjector::TouchUp(0, p);
        engine().Step();
    }
};

TEST_F(PrefabScreenTest, ShopScreenLoadsLaysOutAndAnswersTouches) {
    Screen::SetResolution(1920, 1080);
    LogCapture log;
    Ref<GameObject> prefab = PrefabLibrary::Load("UI/Prefabs/ShopScreen");
    ASSERT_TRUE(prefab);
    GameObject* screen = Instantiate(prefab);
    ASSERT_NE(screen, nullptr);
    // Scaling and layout are read only after this first step.
    engine().Step();
    EXPECT_FALSE(log.Contains("unknown")) << log.All();
    EXPECT_FALSE(log.Contains("not found")) << log.All();

    auto* canvas = screen->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_NEAR(canvas->scaleFactor(), 1.5f, 1e-4f);  // height 1080 over the 720 reference

    // The title sized itself to its 40 px text; the label under the button is Chinese.
    auto* title = screen->transform()->Find("Title");
    auto* titleText = title->gameObject()->GetComponent<Text>();
    auto* titleRect = dynamic_cast<RectTransform*>(title);
    EXPECT_NEAR(titleRect->rect().width, titleText->preferredWidth(), 1e-3f);
    EXPECT_GT(titleRect->rect().height, 40.0f);
    auto* label = screen->transform()->Find("BuyButton/Label")->gameObject()->GetComponent<Text>();
    EXPECT_NEAR(label->preferredWidth(), 56.0f, 1.0f);

    // The buy button sits 120/60 canvas units from the bottom-right corner.
    auto* buy = screen->transform()->Find("BuyButton")->gameObject()->GetComponent<Button>();
    ASSERT_NE(buy, nullptr);
    int bought = 0;
    buy->onClick.AddListener([&] { ++bought; });
    // Screen y counts from the bottom, so the point is (1160 * 1.5, 60 * 1.5) = (1740, 90).
    EXPECT_EQ(TopHit({(1280 - 120) * 1.5f, 60 * 1.5f}), "BuyButton");
    Tap({(1280 - 120) * 1.5f, 60 * 1.5f});
    EXPECT_EQ(bought, 1);
    Tap({(1280 - 120 - 110) * 1.5f, 60 * 1.5f});  // just left of it
    EXPECT_EQ(bought, 1);

    // The list: ten nested item prefabs stacked by the layout group.
    auto* content = dynamic_cast<RectTransform*>(screen->transform()->Find("List/Content"));
    ASSERT_NE(content, nullptr);
    // Must stop the test on failure, because the lookups below dereference each item by name.
    ASSERT_EQ(content->childCount(), 10);
    // Padding, ten rows of 60, nine gaps of 10 and padding again: 710.
    EXPECT_NEAR(content->rect().height, 10 + 10 * 60 + 9 * 10 + 10, 1e-3f);
    auto* item0 = content->Find("Item0")->gameObject();
    EXPECT_EQ(item0->transform()->Find("Name")->gameObject()->GetComponent<Text>()->text, "Item 0");
    int picked = -1;
    // Each listener copies its own i; a reference would outlive the loop variable.
    for (int i = 0; i < 10; ++i)
        content->Find("Item" + std::to_string(i))->gameObject()->GetComponent<Button>()->onClick.AddListener(
            [&picked, i] { picked = i; });
    // The list's top edge is 150 units above the screen centre, at y 765. Item 0 covers 10 to 70
    // units below it, so its middle is at 40. Rows repeat every 70 units, which puts the middle of
    // item 4 at 320.
    const float listTop = 540 + 150 * 1.5f;
    Tap({960, listTop - 40 * 1.5f});
    EXPECT_EQ(picked, 0);
    // Item 4 is below the visible part: the mask lets the touch through to the background.
    EXPECT_EQ(TopHit({960, listTop - 320 * 1.5f}), "Background");

    // Dragging an item scrolls the list instead of pressing the item.
    picked = -1;
    Vector2 p{960, listTop - 40 * 1.5f};
    InputInjector::TouchDown(0, p);
    engine().Step();
    for (int i = 0; i < 5; ++i) {
        p.y += 60;
        InputInjector::TouchMove(0, p);
        engine().Step();
    }
    InputInjector::TouchUp(0, p);
    engine().Step();
    EXPECT_EQ(picked, -1);
    // Only four of the five moves count, because the first one starts the drag. That is 240
    // pixels, or 160 canvas units at scale 1.5.
    EXPECT_NEAR(content->anchoredPosition().y, 4 * 60 / 1.5f, 1e-2f);
    // The same screen point now lies 40 + 160 = 200 units down the content. 200 / 70 truncates to
    // 2, and item 2 covers 150 to 210.
    const int visibleNow = static_cast<int>((40 + 160) / 70);
    Tap({960, listTop - 40 * 1.5f});
    EXPECT_EQ(picked, visibleNow);

    // A second, smaller screen lays the same prefab out again.
    Object::Destroy(screen);
    // Lets a frame pass after the destroy, before the resolution changes and the new instance is
    // built.
    engine().Step();
    Screen::SetResolution(1280, 720);
    GameObject* again = Instantiate(prefab);
    engine().Step();
    auto* buy2 = again->transform()->Find("BuyButton")->gameObject()->GetComponent<Button>();
    // The earlier listener was added to the first instance, so it must not have reached the shared
    // prefab.
    EXPECT_EQ(buy2->onClick.GetListenerCount(), 0u);
    int bought2 = 0;
    buy2->onClick.AddListener([&] { ++bought2; });
    // At 1280 by 720 the scale is 1, so canvas units are pixels.
    Tap({1280 - 120, 60});
    EXPECT_EQ(bought2, 1);
}

TEST_F(PrefabScreenTest, BadFieldsAreLoggedAndSkipped) {
    LogCapture log;
    // Valid JSON throughout; the faults are wrong value types and unknown names.
    Json j = Json::parse(R"({
      "name": "Broken",
      "transform": {"type": "RectTransform", "sizeDelta": "wide"},
      "components": [
        {"type": "Canvas", "renderMode": "Sideways"},
        {"type": "Image", "sprite": "UI/game:nope", "fillAmount": "full", "imageType": 7},
        {"type": "Text", "alignment": "Somewhere", "fontSize": "big"}
      ]})");
    GameObject* go = PrefabReader::BuildLive(j, nullptr, "inline");
    // Bad fields must not abort the build: the object and its later components still have to
    // exist.
    ASSERT_NE(go, nullptr);
    engine().Step();
    EXPECT_TRUE(log.Contains("Sideways"));
    EXPECT_TRUE(log.Contains("nope"));
    EXPECT_TRUE(log.Contains("Somewhere"));
    auto* img = go->GetComponent<Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_TRUE(img->sprite->placeholder);
    EXPECT_EQ(img->fillAmount, 1.0f);
    // A skipped field leaves the value the component started with, here 14 and for fillAmount 1.
    EXPECT_EQ(go->GetComponent<Text>()->fontSize, 14);
}

}  // namespace
}  // namespace uitest
