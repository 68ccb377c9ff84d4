/*
 * Checks how injected touches, keys and text turn into the state that Input reports frame by
 * frame. Events queue up in InputInjector and take effect at the next Step, and a press and
 * release that arrive together are spread over two frames so that neither is missed. Mouse button
 * 0 and the mouse position are driven by a touch. The fixture gives each test its own Engine with
 * 0.1 s frames; the last two tests cover having no engine and having one engine after another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// The engine is a member, so it is built before each test body and destroyed after it, and touch
// state cannot carry over.
struct InputFixture : ::testing::Test {
    Engine engine{EngineOptions{0.1f}};
    void Frame() { engine.Step(); }
    static TouchPhase Phase(int index = 0) { return Input::GetTouch(index).phase; }
};

}  // namespace

TEST_F(InputFixture, ATouchGoesThroughItsPhasesOneFrameAfterEachEvent) {
    InputInjector::TouchDown(3, {100, 50});
    EXPECT_EQ(Input::touchCount(), 0);  // nothing until the next frame
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(100, 50));
    EXPECT_EQ(t.tapCount, 1);

    Frame();
    EXPECT_EQ(Phase(), TouchPhase::Stationary);
    // Two moves before one frame are merged: the last position wins, and the delta runs from the
    // last reported place, (130 - 100, 40 - 50) = (30, -10).
    InputInjector::TouchMove(3, {110, 50});
    InputInjector::TouchMove(3, {130, 40});
    Frame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, Vector2(130, 40));
    EXPECT_EQ(t.deltaPosition, Vector2(30, -10));
    // The touch began on the first frame and this is the third, so two frames of 0.1 s have
    // passed.
    EXPECT_NEAR(t.deltaTime, 0.2f, 1e-5f);  // since it went down
    Frame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_EQ(t.deltaPosition, Vector2(0, 0));

    // The release comes one pixel further on; that position is reported with Ended rather than as
    // a separate Moved.
    InputInjector::TouchUp(3, {131, 40});
    Frame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_EQ(t.position, Vector2(131, 40));
    // An ended touch is listed for a single frame, then dropped.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, APressAndReleaseBetweenTwoFramesIsNotLost) {
    InputInjector::TouchDown(0, {10, 10});
    InputInjector::TouchMove(0, {12, 10});
    InputInjector::TouchUp(0, {14, 10});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Phase(), TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The release was held back on the first frame, so the touch is seen to begin before it ends.
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Phase(), TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(14, 10));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    // Release then press again of the same finger between frames.
    InputInjector::TouchDown(0, {10, 10});
    Frame();
    InputInjector::TouchUp(0, {10, 10});
    // The new press has to wait: this frame reports the old touch ending, and the next one begins
    // the new touch at (50, 50).
    InputInjector::TouchDown(0, {50, 50});
    Frame();
    EXPECT_EQ(Phase(), TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Phase(), TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 50));
}

TEST_F(InputFixture, TheMouseFollowsTheFirstTouch) {
    // Finger 1 is used to show that being the first touch down matters, not having id 0.
    InputInjector::TouchDown(1, {20, 30});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), Vector3(20, 30, 0));
    InputInjector::TouchMove(1, {25, 30});
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(25, 30, 0));
    InputInjector::TouchUp(1, {26, 31});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(26, 31, 0));  // stays where it was last
}

TEST_F(InputFixture, MultiTouchSwitch) {
    EXPECT_TRUE(Input::multiTouchEnabled());
    InputInjector::TouchDown(0, {10, 10});
    InputInjector::TouchDown(1, {200, 10});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    // Finger 0, the earlier one, is kept and finger 1 disappears without waiting for a frame.
    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(Input::touchCount(), 1);  // at once
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);

    // A new finger while one is down is ignored, up to and including its release.
    InputInjector::TouchDown(2, {300, 300});
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    // The tracked finger lifts first, yet the releases of 2 and 1 must not show up as touches of
    // their own.
    InputInjector::TouchUp(0, {10, 10});
    InputInjector::TouchUp(2, {300, 300});
    InputInjector::TouchUp(1, {200, 10});
    Frame();
    EXPECT_EQ(Phase(), TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // Once all are up, the next finger is the one tracked.
    InputInjector::TouchDown(5, {1, 1});
    InputInjector::TouchDown(6, {2, 2});
    Frame();
    // Two fingers went down together, and the one injected first is kept.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
    EXPECT_EQ(Input::touches().size(), 1u);
}

TEST_F(InputFixture, TapCountCountsQuickTapsAtTheSamePlace) {
    // Down and up go in together, so a tap takes two frames: the count is read on the first, while
    // the touch is Began, and the second uses up the release.
    auto tap = [&](Vector2 at) {
        InputInjector::TouchDown(0, at);
        InputInjector::TouchUp(0, at);
        Frame();
        const int count = Input::GetTouch(0).tapCount;
        Frame();  // the release
        return count;
    };
    EXPECT_EQ(tap({100, 100}), 1);
    // A few pixels off still counts as the same place; 300 pixels away starts again at 1.
    EXPECT_EQ(tap({105, 98}), 2);
    EXPECT_EQ(tap({100, 100}), 3);
    EXPECT_EQ(tap({400, 100}), 1);  // elsewhere
    engine.RunFrames(4);            // 0.4 s later
    EXPECT_EQ(tap({400, 100}), 1);
    engine.RunFrames(2);  // 0.2 s: still quick
    // Two idle frames keep the series going while four end it, so the time limit lies between the
    // two.
    EXPECT_EQ(tap({400, 100}), 2);
}

TEST_F(InputFixture, KeyEdgesAndHolding) {
    InputInjector::KeyDown(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    // A second down for a key already held must not raise GetKeyDown again.
    InputInjector::KeyDown(KeyCode::Escape);  // auto-repeat: no new edge
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    InputInjector::KeyUp(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKey());

    // Down and up before one frame: down on one frame, up on the next.
    InputInjector::KeyDown(KeyCode::Space);
    InputInjector::KeyUp(KeyCode::Space);
    InputInjector::KeyDown(KeyCode::A);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    // Space has its release put off to this frame, while A had none and stays held.
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputFixture, TypedTextLastsOneFrame) {
    InputInjector::Text("ab");
    // A multi-byte UTF-8 character is appended after the earlier text, byte for byte.
    InputInjector::Text("\xC3\xA9");
    Frame();
    EXPECT_EQ(Input::inputString(), "ab\xC3\xA9");
    Frame();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputFixture, CancelEndsATouchAndBadIndexIsLogged) {
    InputInjector::TouchDown(0, {1, 1});
    Frame();
    InputInjector::TouchCancel(0);
    Frame();
    EXPECT_EQ(Phase(), TouchPhase::Canceled);
    // A cancelled touch also releases the mouse button, so code that waits for the button to come
    // up is not left hanging.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // Capturing starts before the bad call so that its message is caught.
    LogCapture log;
    // A bad index gives a default touch, whose finger id is 0 and so looks like a real one; check
    // touchCount first.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(log.Contains("no touch at index 0"));
    InputInjector::TouchMove(9, {1, 1});  // a finger never pressed
    InputInjector::TouchUp(9, {1, 1});
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// Uses plain TEST rather than the fixture, because the fixture would create an engine.
TEST(InputWithoutEngine, ReadsAsNothingAndDropsInjectedInput) {
    LogCapture log;
    InputInjector::KeyDown(KeyCode::Return);
    EXPECT_TRUE(log.Contains("no running engine"));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
}

TEST(InputPerEngine, EachEngineStartsClean) {
    {
        // The inner block destroys this engine, with its finger still down and multi-touch off,
        // before the second one is made.
        Engine first;
        Input::SetMultiTouchEnabled(false);
        InputInjector::TouchDown(0, {1, 1});
        first.Step();
        EXPECT_EQ(Input::touchCount(), 1);
    }
    Engine second;
    EXPECT_TRUE(Input::multiTouchEnabled());
    // A step is taken so that an event left over from the first engine would have a chance to
    // appear.
    second.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}
