#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "engine/scene/Instantiate.h"

using namespace engine;

namespace uitest {
namespace {

// Writes every event it gets into a shared log as "name:event".
class Recorder : public MonoBehaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(gameObject()->name + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("init"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

// Only clicks: down, drags and the rest bubble past it.
class ClickOnly : public MonoBehaviour, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// Hands its drags to the first drag handler above it.
class DragForwarder : public MonoBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    int forwarded = 0;
    GameObject* Up() { return transform()->parent()->gameObject(); }
    void OnBeginDrag(PointerEventData& e) override {
        ++forwarded;
        ExecuteEvents::ExecuteHierarchy(Up(), e, ExecuteEvents::beginDragHandler);
    }
    void OnDrag(PointerEventData& e) override { ExecuteEvents::ExecuteHierarchy(Up(), e, ExecuteEvents::dragHandler); }
    void OnEndDrag(PointerEventData& e) override { ExecuteEvents::ExecuteHierarchy(Up(), e, ExecuteEvents::endDragHandler); }
};

class PointerEventTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        panel = MakeImage("Panel", canvas->transform(), {400, 400});
        panelRec = panel->gameObject()->AddComponent<Recorder>();
        panelRec->log = &log;
        Image* a = MakeImage("A", panel->transform(), {100, 100}, {-100, 0});
        aRec = a->gameObject()->AddComponent<Recorder>();
        aRec->log = &log;
        MakeImage("Label", a->transform(), {50, 50})->raycastTarget = true;  // hits bubble up to A
        engine().Step();
    }
    void Tap(Vector2 p) {
        InputInjector::TouchDown(0, p);
        engine().Step();
        InputInjector::TouchUp(0, p);
        engine().Step();
    }
    std::string Log() const {
        std::string s;
        for (const auto& e : log) s += (s.empty() ? "" : " ") + e;
        return s;
    }

    std::vector<std::string> log;
    Canvas* canvas = nullptr;
    Image* panel = nullptr;
    Recorder* panelRec = nullptr;
    Recorder* aRec = nullptr;
    const Vector2 aCentre{540, 360};
};

TEST_F(PointerEventTest, TapClicksTheHandlerAboveTheHitGraphic) {
    Tap(aCentre);
    // Enter and exit go to every object from the hit up; Label has no handlers.
    EXPECT_EQ(Log(), "A:enter Panel:enter A:down A:init A:up A:click A:exit Panel:exit");
}

TEST_F(PointerEventTest, ReleaseGoesToThePressedObjectAndElsewhereIsNoClick) {
    InputInjector::TouchDown(0, aCentre);
    engine().Step();
    log.clear();
    // Slide off A onto the panel (more than the drag threshold) and let go.
    InputInjector::TouchMove(0, {740, 360});
    engine().Step();
    InputInjector::TouchUp(0, {740, 360});
    engine().Step();
    // Leaving A exits it (the panel stays entered); the drag and the release
    // go to A where it was pressed, no click anywhere; everything is left on release.
    EXPECT_EQ(Log(), "A:exit A:begin A:drag A:up A:end Panel:exit");
}

TEST_F(PointerEventTest, SmallMovesStayClicksLargerOnesBecomeDrags) {
    InputInjector::TouchDown(0, aCentre);
    engine().Step();
    InputInjector::TouchMove(0, aCentre + Vector2(6, 6));  // under 10 px
    engine().Step();
    InputInjector::TouchUp(0, aCentre + Vector2(6, 6));
    engine().Step();
    EXPECT_NE(Log().find("A:click"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("A:begin"), std::string::npos) << Log();

    log.clear();
    InputInjector::TouchDown(0, aCentre);
    engine().Step();
    InputInjector::TouchMove(0, aCentre + Vector2(0, 12));
    engine().Step();
    InputInjector::TouchMove(0, aCentre + Vector2(0, 30));
    engine().Step();
    InputInjector::TouchUp(0, aCentre + Vector2(0, 30));
    engine().Step();
    // Dragging cancels the click even though A handles both.
    EXPECT_EQ(Log(), "A:enter Panel:enter A:down A:init A:begin A:drag A:drag A:up A:end A:exit Panel:exit");
}

TEST_F(PointerEventTest, EventsBubbleToTheFirstParentWithAHandler) {
    // A click-only child: the press bubbles to the panel above it (the first
    // down handler) and the release finds the child's click handler first:
    // pressed and released on different handlers, so nobody gets a click.
    Image* chip = MakeImage("Chip", panel->transform(), {40, 40}, {100, 100});
    auto* clicker = chip->gameObject()->AddComponent<ClickOnly>();
    Tap({740, 460});
    EXPECT_EQ(clicker->clicks, 0);
    EXPECT_NE(Log().find("Panel:down"), std::string::npos) << Log();
    EXPECT_NE(Log().find("Panel:up"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("Panel:click"), std::string::npos) << Log();
    // Without the panel's handlers the child takes the click itself.
    panelRec->SetEnabled(false);
    log.clear();
    Tap({740, 460});
    EXPECT_EQ(clicker->clicks, 1);
    EXPECT_EQ(Log(), "");
}

TEST_F(PointerEventTest, ChildForwardsDragsToItsParent) {
    Image* row = MakeImage("Row", panel->transform(), {300, 40}, {0, -150});
    auto* fwd = row->gameObject()->AddComponent<DragForwarder>();
    InputInjector::TouchDown(0, {640, 210});
    engine().Step();
    InputInjector::TouchMove(0, {640, 260});
    engine().Step();
    InputInjector::TouchUp(0, {640, 260});
    engine().Step();
    EXPECT_EQ(fwd->forwarded, 1);
    // The press bubbled to the panel; once the row drags, the panel gets its
    // pointer-up and the forwarded drag.
    EXPECT_EQ(Log(), "Panel:enter Panel:down Panel:begin Panel:up Panel:drag Panel:end Panel:exit");
}

TEST_F(PointerEventTest, ButtonsClickOnlyWhenInteractableAndOverUi) {
    Image* img = MakeImage("Ok", canvas->transform(), {100, 50}, {0, 300});
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    auto token = button->onClick.AddListener([&] { ++clicks; });
    const Vector2 at{640, 660};
    Tap(at);
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Tap(at);
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(at);
    EXPECT_EQ(clicks, 1);
    group->interactable = true;
    button->onClick.RemoveListener(token);
    Tap(at);
    EXPECT_EQ(clicks, 1);

    // Over the UI while the finger is down (and in the frame it lifts).
    EventSystem* es = EventSystem::current();
    InputInjector::TouchDown(3, at);
    engine().Step();
    EXPECT_TRUE(es->IsPointerOverGameObject());
    EXPECT_TRUE(es->IsPointerOverGameObject(3));
    EXPECT_FALSE(es->IsPointerOverGameObject(4));
    InputInjector::TouchUp(3, at);
    engine().Step();
    engine().Step();
    EXPECT_FALSE(es->IsPointerOverGameObject());
    InputInjector::TouchDown(3, {10, 10});  // outside every graphic
    engine().Step();
    EXPECT_FALSE(es->IsPointerOverGameObject());
}

TEST_F(PointerEventTest, ColourTintFollowsPressAndCopiesStartWithoutListeners) {
    Image* img = MakeImage("Buy", canvas->transform(), {100, 50}, {0, 300});
    auto* button = img->gameObject()->AddComponent<Button>();
    button->colors.fadeDuration = 0.0f;
    button->colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    InputInjector::TouchDown(0, {640, 660});
    engine().Step();
    EXPECT_EQ(img->canvasRendererColor(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    InputInjector::TouchUp(0, {640, 660});
    engine().Step();
    EXPECT_NE(img->canvasRendererColor(), Color(0.5f, 0.5f, 0.5f, 1.0f));

    GameObject* copy = Instantiate(img->gameObject(), canvas->transform());
    auto* copyButton = copy->GetComponent<Button>();
    ASSERT_NE(copyButton, nullptr);
    EXPECT_EQ(copyButton->onClick.GetListenerCount(), 0u);
    EXPECT_EQ(button->onClick.GetListenerCount(), 1u);
    EXPECT_EQ(copyButton->targetGraphic.get(), copy->GetComponent<Image>());
}

}  // namespace
}  // namespace uitest
