/*
 * Exercises the UI helpers: child search, asset keys, layer masks, safe-area insets, popup panels,
 * buttons and pointer events. The fixtures build object trees by hand under one canvas, call the
 * pointer handlers directly and run the engine for a stated time. The tests then read the
 * resulting scales, alphas and positions, or compare recorded callbacks with the expected order.
 * ButtonTest extends the panel fixture with recorders for clicks, requested sounds and ad reports.
 */
#include <fstream>

#include "engine/core/AssetPaths.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CustomButton.h"
#include "framework/PopupPanel.h"
#include "framework/UGUIEvent.h"
#include "base/PlatformBridge.h"
#include "tests/game/base/BridgeDoubles.h"
#include "tests/game/framework/FrameworkFixture.h"
#include "tests/game/framework/UiTestTypes.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The new object goes behind its existing siblings, so the order of calls is the child order that
// the search and popup tests depend on.
GameObject* Child(GameObject* parent, const std::string& name) {
    return GameObject::Create(name, parent->transform());
}

// A panel whose three "items" pop in one after another.
class ThreeItemPanel : public PopupPanel {
public:
    // Returns the direct children of "items" in child order, which is also the order in which they
    // pop in. Without an "items" object the list is empty.
    std::vector<engine::Transform*> popupTransforms() override {
        std::vector<engine::Transform*> items;
        if (GameObject* list = OrukUtils::FindGameObjectByName(gameObject(), "items"))
            for (engine::Transform* t : list->transform()->children()) items.push_back(t);
        return items;
    }
    // Runs inside AddComponent, so the whole layout, texts included, has to exist before the
    // component is added.
    void Awake() override {
        PopupPanel::Awake();
        FillTexts();
    }
};

class PanelsAndButtons : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        RegisterUiTypesForTests();
        // The canvas is created before any test body runs, because panels created with a null
        // parent are expected to end up under it.
        canvas_ = GameObject::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
    }

    // A panel layout: a dimmed "bg", a "frame" with "items" a, b, c, texts
    // named by key and a hidden "HidePage".
    GameObject* BuildPanelLayout() {
        GameObject* root = Child(canvas_, "TestPanel");
        Child(root, "bg")->AddComponent<engine::Image>();
        GameObject* frame = Child(root, "frame");
        GameObject* items = Child(root, "items");
        for (const char* name : {"a", "b", "c"}) Child(items, name);
        Child(frame, "@23001")->AddComponent<engine::Text>();
        GameObject* hiddenText = Child(frame, "@23002");
        hiddenText->AddComponent<engine::Text>()->text = "unchanged";
        // Deactivated before the panel component is added, so that the text fill is seen to skip
        // inactive objects.
        hiddenText->SetActive(false);
        // Starts inactive, so a test can tell that the panel itself switched it on.
        Child(root, "HidePage")->SetActive(false);
        return root;
    }

    void Run(float seconds) { engine_->RunSeconds(seconds); }

    GameObject* canvas_ = nullptr;
};

// ---- child search -----------------------------------------------------------------

TEST_F(PanelsAndButtons, ChildSearchLooksAtDirectChildrenBeforeAnySubtree) {
    GameObject* root = GameObject::Create("root");
    GameObject* first = Child(root, "first");
    GameObject* deep = Child(Child(Child(first, "x"), "y"), "target");  // depth 3, first in order
    GameObject* second = Child(root, "second");
    GameObject* shallow = Child(second, "target");                       // depth 2
    GameObject* direct = Child(root, "target");                          // depth 1, last in order
    EXPECT_EQ(OrukUtils::FindGameObjectByNameInAllChildren(root, "target"), direct);
    // Renaming the object just found takes it out of the running, so the same search now shows
    // which match comes next. The test peels off the candidates one at a time this way.
    direct->name = "other";
    // Then each child's subtree in order, depth first: first's subtree wins.
    EXPECT_EQ(OrukUtils::FindGameObjectByNameInAllChildren(root, "target"), deep);
    deep->name = "other";
    EXPECT_EQ(OrukUtils::FindGameObjectByNameInAllChildren(root, "target"), shallow);
    EXPECT_EQ(OrukUtils::FindGameObjectByNameInAllChildren(root, "Target"), nullptr);  // exact case
    EXPECT_EQ(OrukUtils::FindGameObjectByNameInAllChildren(nullptr, "target"), nullptr);
    EXPECT_EQ(OrukUtils::FindGameObjectByName(root, "target"), nullptr);  // direct only
    EXPECT_EQ(OrukUtils::FindGameObjectByName(second, "target"), shallow);
}

TEST(OrukUtilsStatics, KeysLayersAndSafeArea) {
    EXPECT_EQ(OrukUtils::GetPrefabAAName("UI/Prefabs/PausePanel"),
              "Assets/Game/Resources_moved/UI/Prefabs/PausePanel.prefab");
    EXPECT_EQ(OrukUtils::GetTexturePsdAAName("Textures/finish"), "Assets/Game/Resources_moved/Textures/finish.psd");
    EXPECT_EQ(OrukUtils::NameToLayer({"Default"}), 1);
    // An unknown name yields bit 31 instead of 0. The shift is done on an unsigned value and then
    // cast, because the result lands in the sign bit of an int.
    EXPECT_EQ(OrukUtils::NameToLayer({"NoSuchLayer"}), static_cast<int>(1u << 31));
    // Several names are combined into one mask: "Default" is bit 0 and "UI" is bit 5, so the
    // result is 1 | 32 = 33.
    EXPECT_EQ(OrukUtils::NameToLayer({"Default", "UI"}), 1 | (1 << 5));
    engine::Screen::Reset();
    EXPECT_EQ(OrukUtils::safeAreaLeft(), 0.0f);
    EXPECT_EQ(OrukUtils::safeAreaTop(), 0.0f);
    EXPECT_EQ(OrukUtils::safeAreaRight(), 0.0f);
    EXPECT_EQ(OrukUtils::safeAreaBottom(), 0.0f);
    // The insets are fractions of a 1280 x 720 screen. The area spans x from 100 to 1100 and y
    // from 0 to 700, which leaves 180 / 1280, about 0.14, on the right and 20 / 720, about 0.028,
    // at the top.
    engine::Screen::SetSafeArea(engine::Rect(100, 0, 1000, 700));
    EXPECT_FLOAT_EQ(OrukUtils::safeAreaLeft(), 100.0f / 1280.0f);
    EXPECT_FLOAT_EQ(OrukUtils::safeAreaRight(), 1.0f - 1100.0f / 1280.0f);
    EXPECT_FLOAT_EQ(OrukUtils::safeAreaTop(), 1.0f - 700.0f / 720.0f);
    // The screen settings are static, so they are put back for the tests that run after this one.
    engine::Screen::Reset();
}

// ---- popup base -----------------------------------------------------------------

TEST_F(PanelsAndButtons, OpenAnimationRunsOnUnscaledTimeWithStaggeredItems) {
    // With game time stopped, every movement seen below has to come from unscaled time.
    engine::Time::SetTimeScale(0.0f);
    GameObject* root = BuildPanelLayout();
    auto* panel = root->AddComponent<ThreeItemPanel>();
    auto* bg = OrukUtils::FindComponent<engine::Image>(root, "bg");
    engine::Transform* frame = OrukUtils::FindGameObjectByName(root, "frame")->transform();
    const auto items = panel->popupTransforms();
    ASSERT_EQ(items.size(), 3u);

    // No frame has run yet, so these are the start values set while the component was being added:
    // a faint background, a raised frame and items scaled to zero.
    EXPECT_FLOAT_EQ(bg->color.a, 0.3f);
    EXPECT_NEAR(bg->color.r, 0.04f, 1e-6f);
    EXPECT_FLOAT_EQ(frame->localPosition().y, 150.0f);
    for (auto* item : items) EXPECT_EQ(item->localScale(), Vector3::zero());
    ASSERT_TRUE(panel->hidePage);
    EXPECT_TRUE(panel->hidePage->activeSelf());

    // The delays are told apart by sampling between them. At 0.15 s only the first item has begun,
    // at 0.45 s the first is done and the second is growing while the third is still zero, and by
    // 0.95 s all three are at full size.
    Run(0.15f);
    EXPECT_GT(items[0]->localScale().x, 0.0f);
    EXPECT_EQ(items[1]->localScale().x, 0.0f);
    Run(0.3f);  // 0.45 s
    EXPECT_NEAR(items[0]->localScale().x, 1.0f, 1e-4f);
    EXPECT_GT(items[1]->localScale().x, 0.0f);
    EXPECT_EQ(items[2]->localScale().x, 0.0f);
    Run(0.5f);  // 0.95 s
    for (auto* item : items) EXPECT_NEAR(item->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(frame->localPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(frame->localEulerAngles().x, 0.0f, 1e-2f);
    EXPECT_NEAR(bg->color.a, 0.7f, 1e-4f);
}

TEST_F(PanelsAndButtons, PanelsFillTheirActiveKeyTexts) {
    GameObject* root = BuildPanelLayout();
    root->AddComponent<ThreeItemPanel>();
    // The object's name holds the key, and the fill replaces the empty text with the entry found
    // for it.
    EXPECT_EQ(OrukUtils::FindComponent<engine::Text>(root, "@23001")->text, "1st");
    EXPECT_EQ(OrukUtils::FindComponent<engine::Text>(root, "@23002")->text, "unchanged");
}

TEST_F(PanelsAndButtons, CloseHidesTheCoverDestroysThePanelThenTellsTheListeners) {
    GameObject* root = BuildPanelLayout();
    auto* panel = root->AddComponent<ThreeItemPanel>();
    // Held separately, so the listener can look at the cover without going through a panel that is
    // already being destroyed.
    const engine::Ref<GameObject> hidePage = panel->hidePage;
    bool destroyingWhenTold = false;
    bool coverHiddenWhenTold = false;
    int told = 0;
    // The listener stores what is true at the moment it is called. Checking only after Close
    // returns could not show that hiding and destroying came before the notification.
    panel->onClose.Add([&] {
        ++told;
        destroyingWhenTold = root->IsDestroying();
        coverHiddenWhenTold = !hidePage->activeSelf();
    });
    panel->Close();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(destroyingWhenTold);
    EXPECT_TRUE(coverHiddenWhenTold);
    const engine::Ref<GameObject> ref(root);
    // Close only marks the panel for destruction. The object remains until the engine steps, and
    // after that the Ref tests false.
    engine_->Step();
    EXPECT_FALSE(ref);

    GameObject* silent = BuildPanelLayout();
    silent->AddComponent<PopupPanel>()->Close();  // no listeners, no animation targets needed
    engine_->Step();
}

TEST_F(PanelsAndButtons, PanelsLoadByKeyAndAppearUnderTheRootCanvasLater) {
    // The asset roots are shared by the whole process, so the old list is kept and restored at the
    // end of the test.
    const auto savedRoots = engine::AssetPaths::Roots();
    const auto root = dir_ / "assets";
    std::filesystem::create_directories(root / "UI/Prefabs");
    std::ofstream(root / "UI/Prefabs/TestBox.prefab")
        << R"({"name": "TestBox", "children": [{"name": "frame"}, {"name": "HidePage", "active": false}]})";
    auto roots = savedRoots;
    // The temporary root is put in front, and the existing roots stay in the list behind it.
    roots.insert(roots.begin(), root);
    engine::AssetPaths::SetRoots(roots);

    PopupPanel* created = nullptr;
    PopupPanel::CreateAsync<PopupPanel>("TestBox", nullptr, [&](PopupPanel* p) { created = p; });
    // The callback does not run inside CreateAsync itself, so a caller must not expect the panel
    // to exist when the call returns. A few frames later it has arrived.
    EXPECT_EQ(created, nullptr);
    engine_->RunFrames(3);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->transform()->parent(), canvas_->transform());
    EXPECT_TRUE(created->hidePage && created->hidePage->activeSelf());

    // The immediate variant returns the panel directly, and its null parent leads to the same root
    // canvas.
    PopupPanel* now = PopupPanel::CreateNow<PopupPanel>("TestBox", nullptr);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->transform()->parent(), canvas_->transform());
    engine::AssetPaths::SetRoots(savedRoots);
    // Drops the loaded prefabs along with the temporary root, so "TestBox" does not stay loaded
    // for later tests.
    engine::PrefabLibrary::UnloadAll();
}

// ---- custom button --------------------------------------------------------------

class ButtonTest : public PanelsAndButtons {
protected:
    void SetUp() override {
        PanelsAndButtons::SetUp();
        // This resolver records the key, leaves its output parameters alone and returns false, so
        // tests check which sound was requested rather than whether one plays.
        SampleSound2D::OnKey2Audio() = [this](const std::string& key, std::string&, bool&, float&, float&) {
            sounds_.push_back(key);
            return false;
        };
        CustomButton::adButtonShownReporter() = [this](int tag) { adReports_.push_back(tag); };
        go_ = GameObject::Create("button", canvas_->transform());
        label_ = Child(go_, "label");
        elsewhere_ = Child(canvas_, "elsewhere");
        button_ = go_->AddComponent<CustomButton>();
        button_->onClick.Add([this] { order_.push_back("click"); });
        // A wrong sender is recorded as "?", so comparing the order also checks the argument
        // passed to the callback.
        button_->onClickWithSender.Add([this](CustomButton* b) { order_.push_back(b == button_ ? "sender" : "?"); });
        pointer_.pointerPress = go_;
    }
    void TearDown() override {
        // The reporter is a static hook that captures this fixture. Left in place, it would let a
        // later button call into a destroyed object.
        CustomButton::adButtonShownReporter() = nullptr;
        PanelsAndButtons::TearDown();
    }
    float alpha() const { return button_->canvasGroup()->alpha; }
    // Sets which object lies under the pointer. The label is a child of the button and counts as
    // being on it, while "elsewhere" is a sibling and counts as off.
    void Over(GameObject* go) { pointer_.pointerCurrentRaycast.gameObject = go; }

    GameObject* go_ = nullptr;
    GameObject* label_ = nullptr;
    GameObject* elsewhere_ = nullptr;
    CustomButton* button_ = nullptr;
    engine::PointerEventData pointer_;
    std::vector<std::string> order_;
    std::vector<std::string> sounds_;
    std::vector<int> adReports_;
};

TEST_F(ButtonTest, DimsWhilePressedAndClicksOnRelease) {
    engine::Time::SetTimeScale(0.0f);
    ASSERT_NE(button_->canvasGroup(), nullptr);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    Over(label_);
    button_->OnPointerDown(pointer_);
    EXPECT_TRUE(button_->touched());
    // The fade from 1 to 0.3 is still under way after 0.05 s and has finished by 0.15 s, although
    // the time scale is zero.
    Run(0.05f);
    EXPECT_GT(alpha(), 0.3f);
    EXPECT_LT(alpha(), 1.0f);
    Run(0.1f);
    EXPECT_FLOAT_EQ(alpha(), 0.3f);
    button_->OnPointerUp(pointer_);
    // One release fires both events, the plain one first, and requests a single click sound.
    EXPECT_EQ(order_, (std::vector<std::string>{"click", "sender"}));
    EXPECT_EQ(sounds_, std::vector<std::string>{"1012"});
    Run(0.15f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

TEST_F(ButtonTest, PressIsALightHapticAndAClickAMediumOneThroughTheInstalledBridge) {
    auto log = std::make_shared<BridgeCallLog>();
    TovuApplication* bridge = GameObject::Create("bridge")->AddComponent<DoubleBridge>(log);
    button_->OnPointerDown(pointer_);  // no bridge installed yet: no haptic, no crash
    button_->OnPointerUp(pointer_);
    PlatformBridge::Install([bridge] { return bridge; }, [bridge] { return bridge; });
    // Clears whatever was logged before this point, so that only the calls of the following press
    // and release are compared.
    log->calls.clear();
    Over(label_);
    button_->OnPointerDown(pointer_);
    button_->OnPointerUp(pointer_);
    // The installed functions hold a raw pointer to an object of this test, so they are removed
    // before the test ends.
    PlatformBridge::ResetForTests();
    // The press sends impact 0 and the click sends impact 1, once each.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"haptics.TapticImpact(0)", "haptics.TapticImpact(1)"}));
}

TEST_F(ButtonTest, DraggingOffCancelsAndDraggingBackOnRearms) {
    Over(label_);
    button_->OnPointerDown(pointer_);
    Over(elsewhere_);
    // Changing the raycast target does nothing by itself; the button re-evaluates it in OnDrag.
    // Leaving clears the touched state and lets the alpha return to 1.
    button_->OnDrag(pointer_);
    EXPECT_FALSE(button_->touched());
    Run(0.15f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    button_->OnPointerUp(pointer_);
    EXPECT_TRUE(order_.empty());

    button_->OnPointerDown(pointer_);
    Over(elsewhere_);
    button_->OnDrag(pointer_);
    Over(label_);
    // The press survives the trip off the button as long as the pointer has not been released, so
    // returning dims it again and the release counts.
    button_->OnDrag(pointer_);
    EXPECT_TRUE(button_->touched());
    Run(0.15f);
    EXPECT_FLOAT_EQ(alpha(), 0.3f);
    button_->OnPointerUp(pointer_);
    // Two entries stand for one click, since each click is recorded by both the plain and the
    // sender callback. The earlier cancelled press added none.
    EXPECT_EQ(order_.size(), 2u);
}

TEST_F(ButtonTest, DisabledWhilePressedShowsSixtyPercentAndDoesNotClickLater) {
    Over(label_);
    button_->OnPointerDown(pointer_);
    button_->SetEnabled(false);
    // Disabling jumps straight to 0.6 without a fade, so no time needs to pass before this check.
    EXPECT_FLOAT_EQ(alpha(), 0.6f);
    // Runs longer than the press fade needs. Had that fade continued, the alpha would have gone on
    // to 0.3.
    Run(0.2f);
    EXPECT_FLOAT_EQ(alpha(), 0.6f);  // the press fade was stopped
    button_->SetEnabled(true);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    // Disabling dropped the press, and enabling the button again does not bring it back, so this
    // release has nothing to complete.
    button_->OnPointerUp(pointer_);
    EXPECT_TRUE(order_.empty());
}

TEST_F(ButtonTest, NoClickSoundWhenSwitchedOff) {
    // The flag silences only the sound; both click callbacks still run.
    button_->NeedClickUpSound = false;
    button_->OnPointerDown(pointer_);
    button_->OnPointerUp(pointer_);
    EXPECT_EQ(order_.size(), 2u);
    EXPECT_TRUE(sounds_.empty());
}

TEST_F(ButtonTest, AdButtonsReportOnceAfterBeingShownForSixTenthsOfASecond) {
    Run(1.0f);
    EXPECT_TRUE(adReports_.empty());  // no ad tag
    button_->SetAdsTag(7);
    // The second that passed before the tag was set does not count, otherwise the report would
    // already be due here.
    Run(0.5f);
    EXPECT_TRUE(adReports_.empty());
    button_->SetEnabled(false);  // hidden before 0.6 s
    Run(1.0f);
    button_->SetEnabled(true);
    // The 0.5 s collected before the button was disabled is discarded. Otherwise the total would
    // be 1.0 s at this point and the report would have been sent. A further 0.2 s makes 0.7 s of
    // unbroken display, which passes the limit.
    Run(0.5f);
    EXPECT_TRUE(adReports_.empty());
    Run(0.2f);
    EXPECT_EQ(adReports_, std::vector<int>{7});
    Run(2.0f);
    EXPECT_EQ(adReports_.size(), 1u);
}

// ---- pointer events -------------------------------------------------------------

TEST_F(PanelsAndButtons, PointerEventsBecomePlainEventsAndADragCancelsTheClick) {
    auto* events = GameObject::Create("tile")->AddComponent<UGUIEvent>();
    std::vector<std::string> seen;
    events->onPointerDown.Add([&](engine::PointerEventData&) { seen.push_back("down"); });
    events->onPointerDownWithSender.Add([&](engine::PointerEventData&, UGUIEvent*) { seen.push_back("downSender"); });
    events->onBeginDrag.Add([&](engine::PointerEventData&) { seen.push_back("begin"); });
    events->onDrag.Add([&](engine::PointerEventData&) { seen.push_back("drag"); });
    events->onEndDrag.Add([&](engine::PointerEventData&) { seen.push_back("end"); });
    events->onPointerUp.Add([&](engine::PointerEventData&) { seen.push_back("up"); });
    events->onClick.Add([&](engine::PointerEventData&) { seen.push_back("click"); });
    engine::PointerEventData e;
    events->OnPointerDown(e);
    events->OnBeginDrag(e);
    events->OnDrag(e);
    events->OnEndDrag(e);
    events->OnPointerUp(e);
    // The drag suppresses the click even though it ended before the pointer went up.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "downSender", "begin", "drag", "end", "up"}));
    seen.clear();
    events->OnPointerDown(e);
    events->OnPointerUp(e);
    // A new press starts afresh: the earlier drag no longer holds back the click, which follows
    // the up event.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "downSender", "up", "click"}));
    seen.clear();
    // Presses and releases of the right button raise no events at all, not even the plain down and
    // up.
    e.button = engine::PointerEventData::InputButton::Right;
    events->OnPointerDown(e);
    events->OnPointerUp(e);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
