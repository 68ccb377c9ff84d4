/*
 * Runs the online-time component inside a started application and compares its running total with
 * the one kept in PlayerPrefs, over a crash, a loss of focus and a second component that begins
 * from a stored value.
 */
#include <gtest/gtest.h>

#include "services/OnlineTime.h"
#include "tests/game/app/AppFixture.h"

class OnlineTimeTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        GameApplication::StartupScene() = "";
        app = StartApplication();
        tracker = app->GetComponent<OnlineTime>();
    }
    GameApplication* app = nullptr;
    OnlineTime* tracker = nullptr;
};

TEST_F(OnlineTimeTest, TicksEveryThirtySecondsAndSavesTheTotal) {
    ASSERT_NE(tracker, nullptr);
    engine_->RunSeconds(31.0f);
    CrashAndRestart();
    // The store holds the total of the 30-second tick: the 31st second was counted after that
    // save, so the crash drops it.
    const float stored = engine::PlayerPrefs::GetFloat(OnlineTime::kTotalOnlineTimeKey);
    EXPECT_NEAR(stored, 30.0f, 0.5f);
    EXPECT_NEAR(app->TotalOnlineTime(), 31.0f, 0.5f);
}

TEST_F(OnlineTimeTest, TimeWithoutFocusIsNotCounted) {
    engine_->RunSeconds(5.0f);
    engine_->SendApplicationFocus(false);
    const float atLoss = engine::PlayerPrefs::GetFloat(OnlineTime::kTotalOnlineTimeKey);
    EXPECT_NEAR(atLoss, 5.0f, 0.5f);
    engine_->RunSeconds(20.0f);  // in the background
    engine_->SendApplicationFocus(true);
    // Counting the 20 background seconds would give about 25 here instead of 5.
    EXPECT_NEAR(tracker->TotalOnlineTime(), atLoss, 0.1f);
}

TEST_F(OnlineTimeTest, StartsFromTheStoredTotal) {
    engine::PlayerPrefs::SetFloat(OnlineTime::kTotalOnlineTimeKey, 100.0f);
    OnlineTime* other = engine::GameObject::Create("t")->AddComponent<OnlineTime>();
    EXPECT_NEAR(other->TotalOnlineTime(), 100.0f, 0.1f);
}
