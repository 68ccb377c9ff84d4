// The whole game headless, by injected touches on a 720 × 1280 screen: the
// splash, the start button, the home page, a run of level 101 to its finish
// line and the result, and back to the home page with the play count
// advanced and the rewards stored. A second run dies, continues and finishes.
// The finger is the automatic player's: it steers by what the rider sees.
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/LiteFSMState.h"

namespace {

class RunEndToEndTest : public RunFixture {};

TEST_F(RunEndToEndTest, Level101FromTheSplashToTheResultAndHome) {
    ASSERT_NO_FATAL_FAILURE(StartToHomePage());
    ASSERT_EQ(Scene()->currentLevel->key, "101");
    const int coins = GameManager::coin();
    RideAsTheAutoPlayer([] { return engine::FindObjectOfType<GameWorldResultPanel>() != nullptr; }, 60 * 240);
    ASSERT_NO_FATAL_FAILURE(CollectAndGoHome());
    EXPECT_EQ(ThemeManager::Instance().playTimes, 1);
    EXPECT_GT(GameManager::coin(), coins);
    CrashAndRestart();  // the rewards and the play count were saved
    EXPECT_GT(GameManager::coin(), coins);
}

TEST_F(RunEndToEndTest, ARunThatDiesContinuesAndFinishes) {
    ASSERT_NO_FATAL_FAILURE(StartToHomePage());
    RideAsTheAutoPlayer([] { return Scene()->map()->gameProgress > 0.2f; }, 60 * 60);
    GameScene* scene = Scene();
    ASSERT_TRUE(scene->host);
    scene->host->Death(0);  // a fatal strike
    scene->TriggerFailed("car");
    ASSERT_TRUE(StepUntil([] { return engine::FindObjectOfType<GameWorldDeadPanel>() != nullptr; }, 600));
    engine_->RunFrames(40);  // the panel's buttons scale in
    Tap(engine::Vector2(360, 640));  // continue
    ASSERT_TRUE(StepUntil([&] { return scene->continueTimes == 1; }, 60));
    RideAsTheAutoPlayer([] { return engine::FindObjectOfType<GameWorldResultPanel>() != nullptr; }, 60 * 240);
    ASSERT_NO_FATAL_FAILURE(CollectAndGoHome());
    EXPECT_EQ(ThemeManager::Instance().playTimes, 1);
}

// A bare-handed hit throws the rider sideways out of control, and the game
// puts the steering goal where the rider lands: the finger's drags no longer
// say where the motorcycle goes. The rider sees it adrift and takes hold
// again, without waiting for its habitual fresh hold.
TEST_F(RunEndToEndTest, ARiderKnockedOffItsLineTakesHoldAgainAndSteersBack) {
    ASSERT_NO_FATAL_FAILURE(StartToHomePage());
    int knocked = -1;
    int frame = 0;
    float worstOff = 0;
    RideAsTheAutoPlayer([&] { return knocked >= 0 && frame > knocked + 150; }, 60 * 60,
              [&](AutoPlayerRider& rider) {
                  ++frame;
                  GameScene* s = Scene();
                  MotorcycleHost* motor = s ? s->host.get() : nullptr;
                  if (!motor || !s->map()) return;
                  if (knocked < 0 && s->map()->gameProgress > 0.05f) {
                      knocked = frame;
                      motor->liteFSM.SetNextState("outControl");
                      engine::Rigidbody* body = motor->mainRigidbody();
                      const float x = motor->transform()->position().x;
                      body->SetVelocity(body->velocity() + engine::Vector3(x > 0 ? -12.0f : 12.0f, 0, 0));
                  }
                  if (knocked >= 0 && frame > knocked + 90)
                      worstOff = std::max(worstOff, std::abs(motor->transform()->position().x - rider.laneX()));
              },
              1000000);
    ASSERT_GE(knocked, 0) << "the run did not get under way";
    EXPECT_FALSE(engine::FindObjectOfType<GameWorldDeadPanel>());
    EXPECT_LT(worstOff, 0.6f) << "the motorcycle went on elsewhere than the lane its rider steers to";
}

}  // namespace
