/*
 * Works the UI controls as a player would, with injected touches and typed text, and also through
 * their setters, then checks the value, the callbacks and the rectangles that show it. Input is
 * queued through InputInjector and takes effect in a following Step, so results are read after
 * one. Controls are wired by hand in code or built from JSON through PrefabReader. The last test
 * sends the UI component types through JSON and Instantiate.
 */
#include <type_traits>

#include "UiTestFixture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/PrefabReader.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

namespace uitest {
namespace {

class WidgetTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
    }
    // Press and release get a frame each, so the controls see the finger down before it is lifted.
    void Tap(Vector2 p) {
        InputInjector::TouchDown(0, p);
        engine().Step();
        InputInjector::TouchUp(0, p);
        engine().Step();
    }
    Canvas* canvas = nullptr;
};

TEST_F(WidgetTest, TogglesInAGroupStayExclusive) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        // Centres at x 440, 640 and 840 on screen, 200 apart and 100 wide, so they don't overlap.
        Image* img = MakeImage("T" + std::to_string(i), canvas->transform(), {100, 100}, {-200.0f + 200 * i, 0});
        auto* t = img->gameObject()->AddComponent<Toggle>();
        // The state is set silently and before the listener is added, so setting up counts no
        // changes. The listener takes `i` by value, as the loop variable is gone by the time it
        // runs.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        t->onValueChanged.AddListener([&changes, i](bool) { ++changes[static_cast<size_t>(i)]; });
        toggles.push_back(t);
    }
    Tap({640 + 200, 360});
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // The first was switched off by the group and the last switched on, one call each; the middle
    // one was off before and after and hears nothing.
    EXPECT_EQ(changes, (std::vector<int>{1, 0, 1}));
    Tap({640 + 200, 360});  // clicking the one that is on keeps it on
    EXPECT_TRUE(toggles[2]->isOn());
    group->allowSwitchOff = true;
    Tap({640 + 200, 360});
    // With allowSwitchOff the same tap that was ignored above now turns the last one off and
    // leaves the group with none on.
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, SliderFollowsTheFingerAndDrivesFillAndHandle) {
    Image* back = MakeImage("Slider", canvas->transform(), {400, 40});
    RectTransform* fillArea = MakeRect("FillArea", back->transform());
    // Stretched with no extra size, so the area is exactly the track, x 440..840 on screen, and
    // the slider can place its fill and handle by anchors inside it.
    fillArea->SetAnchors({0, 0}, {1, 1});
    fillArea->SetSizeDelta({0, 0});
    RectTransform* fill = MakeRect("Fill", fillArea);
    fill->SetSizeDelta({0, 0});
    RectTransform* handleArea = MakeRect("HandleArea", back->transform());
    handleArea->SetAnchors({0, 0}, {1, 1});
    handleArea->SetSizeDelta({0, 0});
    RectTransform* handle = MakeRect("Handle", handleArea, {20, 0});
    auto* slider = back->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->minValue = 0;
    slider->maxValue = 10;
    // Outside the slider's range of 0 to 10, so 2.5 below can come only from the callback.
    float last = -1;
    slider->onValueChanged.AddListener([&](float v) { last = v; });
    // Press at a quarter of the way (no drag threshold for sliders), then drag.
    InputInjector::TouchDown(0, {440 + 100, 360});
    engine().Step();
    // 100 of the 400 along the track is a quarter, and a quarter of 0..10 is 2.5.
    EXPECT_NEAR(slider->value(), 2.5f, 1e-3f);
    EXPECT_NEAR(last, 2.5f, 1e-3f);
    InputInjector::TouchMove(0, {440 + 300, 365});
    engine().Step();
    // 300 / 400 of the range. The finger also moved 5 up, which a horizontal slider ignores.
    EXPECT_NEAR(slider->value(), 7.5f, 1e-3f);
    // Far off the track and even off the screen; the drag still belongs to the slider, and the
    // value stops at the maximum.
    InputInjector::TouchMove(0, {2000, 365});  // past the end
    engine().Step();
    InputInjector::TouchUp(0, {2000, 365});
    engine().Step();
    EXPECT_EQ(slider->value(), 10.0f);
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value(), 3.0f);
    // 3.4 was rounded to 3, which is 0.3 of the range: the fill ends there and the handle is
    // anchored there.
    EXPECT_NEAR(fill->anchorMax().x, 0.3f, 1e-5f);
    EXPECT_NEAR(handle->anchorMin().x, 0.3f, 1e-5f);
    // The handle is 20 wide, so its centre is 10 right of its left corner, at 440 + 0.3 x 400 =
    // 560.
    EXPECT_NEAR(handle->GetWorldCorners()[0].x + 10, 440 + 120, 1e-3f);

    Image* barBack = MakeImage("Bar", canvas->transform(), {300, 30}, {0, 200});
    RectTransform* barHandle = MakeRect("Handle", barBack->transform(), {0, 0});
    auto* bar = barBack->gameObject()->AddComponent<Scrollbar>();
    bar->handleRect = barHandle;
    bar->SetSize(0.25f);
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1, so 0.6 goes to 0.5.
    bar->numberOfSteps = 5;
    bar->SetValue(0.6f);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5f);
    // The handle covers a quarter of the bar and has the other 0.75 to travel, so at 0.5 it starts
    // at 0.5 x 0.75 = 0.375 and ends 0.25 later.
    EXPECT_NEAR(barHandle->anchorMin().x, 0.375f, 1e-5f);
    EXPECT_NEAR(barHandle->anchorMax().x, 0.625f, 1e-5f);
}

// Both bars read "direction" by name or by number and run that way: a vertical
// one moves its handle along y, a reversed one from the far end.
TEST_F(WidgetTest, BarsReadTheirDirectionAndRunThatWay) {
    // Wraps one component's JSON in an object and builds it under the canvas. A lambda that
    // returns a value can't use ASSERT, so the callers check for null again before going on.
    auto build = [&](const char* component) {
        const Json j = Json::parse(std::string(R"({"name": "Bar", "transform": {"type": "RectTransform"},
            "components": [)") + component + "]}");
        GameObject* go = PrefabReader::BuildLive(j, canvas->transform(), "bars");
        EXPECT_NE(go, nullptr);
        return go;
    };
    GameObject* sliderObject = build(R"({"type": "Slider", "direction": "TopToBottom"})");
    ASSERT_NE(sliderObject, nullptr);
    auto* slider = sliderObject->GetComponent<Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->direction, Slider::Direction::TopToBottom);
    RectTransform* handle = MakeRect("Handle", MakeRect("HandleArea", sliderObject->transform()));
    slider->handleRect = handle;
    slider->SetValue(0.25f);
    // A quarter of the way down from the top is 0.75 up. Both anchors are equal because a slider's
    // handle sits at a point, while a scrollbar's spans its size.
    EXPECT_NEAR(handle->anchorMin().y, 0.75f, 1e-5f);
    EXPECT_NEAR(handle->anchorMax().y, 0.75f, 1e-5f);

    GameObject* barObject = build(R"({"type": "Scrollbar", "direction": 1, "size": 0.25})");
    ASSERT_NE(barObject, nullptr);
    auto* bar = barObject->GetComponent<Scrollbar>();
    ASSERT_NE(bar, nullptr);
    // The number 1 has to be read as the same enum value that the name would give.
    EXPECT_EQ(bar->direction, Scrollbar::Direction::RightToLeft);
    RectTransform* barHandle = MakeRect("Handle", barObject->transform());
    bar->handleRect = barHandle;
    bar->SetValue(0.0f);
    // Running from the right, value 0 puts the quarter-long handle at the right end, 0.75 to 1.
    EXPECT_NEAR(barHandle->anchorMin().x, 0.75f, 1e-5f);
    EXPECT_NEAR(barHandle->anchorMax().x, 1.0f, 1e-5f);
}

TEST_F(WidgetTest, InputFieldTakesTypedTextWithinItsRules) {
    Image* box = MakeImage("Name", canvas->transform(), {300, 50});
    auto* label = MakeRect("Text", box->transform(), {300, 50})->gameObject()->AddComponent<Text>();
    auto* hint = MakeRect("Hint", box->transform(), {300, 50})->gameObject()->AddComponent<Text>();
    auto* field = box->gameObject()->AddComponent<InputField>();
    field->textComponent = label;
    field->placeholder = hint;
    field->characterLimit = 6;
    std::string ended;
    int changes = 0;
    field->onValueChanged.AddListener([&](const std::string&) { ++changes; });
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    // The hint shows while the field is empty and has to go once there is text.
    EXPECT_TRUE(hint->enabled());
    Tap({640, 360});
    EXPECT_TRUE(field->isFocused());
    // Seven characters in eleven bytes against a limit of 6: the final r is dropped. Counting
    // bytes would have stopped after the second Chinese character.
    InputInjector::Text("骑手Rider");
    engine().Step();
    engine().Step();
    EXPECT_EQ(field->text(), "骑手Ride");  // six characters, not bytes
    EXPECT_EQ(label->text, "骑手Ride");
    EXPECT_FALSE(hint->enabled());
    // The two backspaces take away e and d, the exclamation mark is added, and the newline ends
    // editing without becoming part of the text.
    InputInjector::Text("\b\b!\n");
    engine().Step();
    engine().Step();
    EXPECT_EQ(ended, "骑手Ri!");
    EXPECT_FALSE(field->isFocused());
    EXPECT_GT(changes, 0);

    field->contentType = InputField::ContentType::IntegerNumber;
    // SetText goes through the same filter as typing: the letter and the point are dropped, the
    // leading minus and the digits stay.
    field->SetText("-12a3.5");
    EXPECT_EQ(field->text(), "-1235");
    field->contentType = InputField::ContentType::Pin;
    field->SetText("1234");
    // The label shows a star per character in place of the digits.
    EXPECT_EQ(label->text, "****");
    // Tapping elsewhere ends editing.
    Tap({640, 360});
    EXPECT_TRUE(field->isFocused());
    // The box covers x 490..790, so this corner of the screen is well outside it.
    Tap({20, 20});
    EXPECT_FALSE(field->isFocused());
}

TEST_F(WidgetTest, DropdownOpensItsListAndPicksAnOption) {
    Image* img = MakeImage("Language", canvas->transform(), {200, 40}, {0, 200});
    auto* caption = MakeRect("Label", img->transform(), {200, 40})->gameObject()->AddComponent<Text>();
    // The caption covers the whole button, so it is taken out of hit testing to let taps through
    // to the dropdown.
    caption->raycastTarget = false;
    RectTransform* tmpl = MakeRect("Template", img->transform(), {200, 200}, {0, -130});
    tmpl->gameObject()->AddComponent<Image>();
    // The names matter here: the open list is searched for "Content", and its entries are named
    // after the template's "Item".
    RectTransform* content = MakeRect("Content", tmpl, {200, 200});
    Image* item = MakeImage("Item", content, {200, 40});
    item->gameObject()->AddComponent<Toggle>();
    MakeRect("ItemLabel", item->transform(), {200, 40})->gameObject()->AddComponent<Text>()->raycastTarget = false;
    auto* dd = img->gameObject()->AddComponent<Dropdown>();
    dd->captionText = caption;
    dd->templateRect = tmpl;
    dd->AddOptions({"English", "中文", "Русский"});
    engine().Step();
    // After its first frame the dropdown has hidden the template, which serves as a pattern for
    // the list.
    EXPECT_FALSE(tmpl->gameObject()->activeSelf());
    EXPECT_EQ(caption->text, "English");
    int picked = -1;
    dd->onValueChanged.AddListener([&](int v) { picked = v; });

    // The button's centre, 200 above the middle of the screen.
    Tap({640, 560});
    ASSERT_TRUE(dd->isExpanded());
    Transform* listContent = dd->list()->transform()->Find("Content");
    ASSERT_NE(listContent, nullptr);
    // Entries are numbered from 0, so "Item 1" is the second option.
    GameObject* second = listContent->Find("Item 1: 中文")->gameObject();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetComponentInChildren<Text>()->text, "中文");
    // Picks through the entry's toggle instead of a tap; the value, the caption and the callback
    // must follow at once, and the list is closed by the end of the next frame.
    second->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(dd->value(), 1);
    EXPECT_EQ(caption->text, "中文");
    engine().Step();
    EXPECT_FALSE(dd->isExpanded());
}

TEST_F(WidgetTest, EveryRegisteredUiTypeSurvivesInstantiate) {
    // These go together on one object; the names in `separate` get an object each.
    const char* types[] = {"Canvas", "CanvasScaler", "CanvasGroup", "GraphicRaycaster", "Image", "Shadow", "Outline",
                           "Mask", "RectMask2D", "Button", "ToggleGroup", "LayoutElement", "ContentSizeFitter",
                           "ScrollRect", "SafeAreaFitter", "Camera"};
    const char* separate[] = {"RawImage", "Text", "Toggle", "Slider", "Scrollbar", "InputField", "Dropdown",
                              "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup", "Selectable"};
    // The ASSERT inside leaves just this lambda, so one failing group doesn't stop the ones after
    // it.
    auto check = [&](const std::vector<const char*>& names) {
        Json j = {{"name", "All"}, {"transform", {{"type", "RectTransform"}}}, {"components", Json::array()}};
        for (const char* n : names) j["components"].push_back({{"type", n}});
        GameObject* go = PrefabReader::BuildLive(j, canvas->transform(), "all");
        ASSERT_NE(go, nullptr);
        GameObject* copy = Instantiate(go, canvas->transform());
        for (const char* n : names) {
            EXPECT_TRUE(ComponentRegistry::Instance().IsRegistered(n)) << n;
            // Looked up on the copy by its registered name, which shows that Instantiate carried
            // the component over.
            EXPECT_NE(ComponentRegistry::Instance().Find(copy, n), nullptr) << n;
        }
        EXPECT_NE(dynamic_cast<RectTransform*>(copy->transform()), nullptr);
    };
    check(std::vector<const char*>(std::begin(types), std::end(types)));
    for (const char* n : separate) check({n});
    // The fixture has registered the types before, so this is a repeat, and the names must still
    // be known after it.
    RegisterUiComponents();  // again: harmless
    EXPECT_TRUE(ComponentRegistry::Instance().IsRegistered("Dropdown"));
}

}  // namespace
}  // namespace uitest
