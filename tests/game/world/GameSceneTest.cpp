// The game scene on its layout with the shipped tables: each mode's set-up,
// the home page by play count, touch steering, the run start, the time
// scale over a run, the combo banner, the end of a run and revival.
#include "activities/TaskBox.h"
#include <cmath>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "data/config/CombKillTemplate.h"
#include "data/config/LevelTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/render/VignetteEffect.h"
#include "framework/CustomButton.h"
#include "framework/UGUIEvent.h"
#include "hud/DragToControlPanel.h"
#include "hud/GameWorldDeadPanel.h"
#include "hud/GameWorldGemResultPanel.h"
#include "hud/GameWorldOneLifeDeadPanel.h"
#include "hud/GameWorldResultPanel.h"
#include "hud/PausePage.h"
#include "world/GameWorldMap.h"
#include "world/MapUnitJumpPlatform.h"
#include "world/MotorcycleHost.h"

namespace {

using Mode = GameScene::SceneMode;

class GameSceneTest : public GameSceneFixture {
protected:
    engine::PointerEventData Pointer(float x, float y = 400) {
        engine::PointerEventData ped;
        ped.position = engine::Vector2(x, y);
        return ped;
    }
    void Touch(GameScene* scene, float x) {
        auto ped = Pointer(x);
        scene->OnScreenTouchBegin(ped);
    }
    void Drag(GameScene* scene, float x) {
        auto ped = Pointer(x);
        scene->OnScreenDrag(ped);
    }
    // Runs frames for `seconds` of real (unscaled) time.
    void RealSeconds(float seconds) {
        // Unscaled time keeps running at time scale 0, so the loop also ends in a frozen scene,
        // where a wait on scaled time would hang. Half a second is about 30 frames of 1/60 s; the
        // small margin keeps float rounding from adding one more.
        const float end = engine::Time::unscaledTime() + seconds;
        while (engine::Time::unscaledTime() < end - 1e-4f) engine_->Step();
    }
    bool Active(GameScene* scene, const char* name) { return scene->children().IsActive(name); }
};

struct ModeCase {
    const char* name;
    Mode mode;
    bool mainPage, setting, back;
};

class GameSceneModes : public GameSceneTest, public ::testing::WithParamInterface<ModeCase> {};

// Compares the loaded scene with the level it chose. The health bar, absent on bonus levels, and
// the gem reward are checked against that level's own data, not against fixed numbers.
TEST_P(GameSceneModes, EachModeSetsUpItsScreenAndMotorcycle) {
    const ModeCase& c = GetParam();
    // The challenge state and the chosen boss level live outside the scene and have to be in place
    // before Load, because the set-up runs inside it.
    if (c.mode == Mode::challenge) ChallengeManager::instance().Start();
    if (c.mode == Mode::challenge_boss) {
        ChallengeBossPanel::CurLevelTemplate() = LevelTemplate::Tem("711");
        ChallengeBossPanel::CurBossThemeTemplate() = ThemeTemplate::Tem("theme01");
    }
    GameScene* scene = Load(c.mode);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->currentLevel);
    EXPECT_TRUE(scene->host);
    EXPECT_EQ(Active(scene, "MainPage"), c.mainPage);
    EXPECT_EQ(scene->CornerButtonShown("setting"), c.setting);
    EXPECT_EQ(scene->CornerButtonShown("back"), c.back);
    EXPECT_EQ(GameScene::IsBossLevel(), scene->currentLevel->type == LevelType::boss);
    EXPECT_EQ(scene->hpbar.get() != nullptr, scene->currentLevel->type != LevelType::bonus);
    EXPECT_EQ(scene->gemRewardCount, scene->currentLevel->gemReward);
}

INSTANTIATE_TEST_SUITE_P(Modes, GameSceneModes,
                         ::testing::Values(ModeCase{"Normal", Mode::normal, true, true, false},
                                           ModeCase{"OneLife", Mode::challenge, false, false, true},
                                           ModeCase{"StarWar", Mode::newyear, false, false, true},
                                           ModeCase{"ChallengeBoss", Mode::challenge_boss, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Multiplying the pitch on the right turns the camera about its own x axis. The comparison uses
// the angle between the rotations, because a quaternion and its negative are the same rotation
// though their components differ.
TEST_F(GameSceneTest, StarWarPitchesTheCameraUpByTenDegrees) {
    GameScene* normal = Load(Mode::normal);
    const engine::Quaternion home = normal->children().GetTransform("MainCamera")->localRotation();
    GameScene* starWar = Load(Mode::newyear);
    const engine::Quaternion pitched = starWar->children().GetTransform("MainCamera")->localRotation();
    const engine::Quaternion expected = home * engine::Quaternion::Euler(-10, 0, 0);
    EXPECT_NEAR(engine::Quaternion::Angle(pitched, expected), 0.0f, 0.01f);
}

struct HomeCase {
    const char* name;
    int playTimes;
    bool challengeShown, taskDot, taskBoxOpened;
};

class GameSceneHomePage : public GameSceneTest, public ::testing::WithParamInterface<HomeCase> {};

// Play count 0 shows neither the extra buttons nor the dot; 1 brings the buttons and a dot under
// the task button; at 3 the dot is gone. The task panel flag is static, so it outlives a scene.
TEST_P(GameSceneHomePage, FirstHomePageOfTheProcessByPlayCount) {
    const HomeCase& c = GetParam();
    SetPlayTimes(c.playTimes);
    GameScene* scene = Load();
    ASSERT_NE(scene, nullptr);
    Steps(5);  // the red dot's load
    EXPECT_EQ(Active(scene, "challengeBtn"), c.challengeShown);
    EXPECT_EQ(Active(scene, "newyearBtn"), c.challengeShown);
    engine::Transform* task = scene->children().GetTransform("taskBtn");
    EXPECT_EQ(OrukUtils::FindGameObjectByName(task->gameObject(), "HomeDotHint") != nullptr, c.taskDot);
    EXPECT_EQ(GameScene::HasDisplayTaskPanel(), c.playTimes > 0);
    EXPECT_TRUE(scene->host);
    if (c.challengeShown && !scene->activeChallengeBtn) {
        const auto* image = scene->ChildComponent<engine::Image>("challengeBtn");
        EXPECT_EQ(image->color, engine::Color(0.5f, 0.5f, 0.5f, 1));  // locked
    }
}

INSTANTIATE_TEST_SUITE_P(PlayCounts, GameSceneHomePage,
                         ::testing::Values(HomeCase{"VeryFirstRun", 0, false, false, false},
                                           HomeCase{"OneFinishedRun", 1, true, true, false},
                                           HomeCase{"ThreeFinishedRuns", 3, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The last trial offer is remembered across loads: -1 means none yet, and an offer at play count 2
// records 3. The third load has the same play count, so the value must not change. Whether the
// second page offers at all depends on the level's recommendation, hence the two accepted
// outcomes.
TEST_F(GameSceneTest, LaterHomePagesOfTheProcessOfferTheTrialOncePerPlayCount) {
    SetPlayTimes(2);
    Load();
    EXPECT_TRUE(GameScene::HasDisplayTaskPanel());
    EXPECT_EQ(GameScene::LastShowTrialLevel(), -1);  // the first home page opened the task box instead
    GameScene* second = Load();
    const bool offers = second->currentLevel->EffectiveRecommend() != RecommendType::empty;
    EXPECT_EQ(GameScene::LastShowTrialLevel(), offers ? 3 : -1);
    Load();  // dying and coming back without finishing: no second offer
    EXPECT_EQ(GameScene::LastShowTrialLevel(), offers ? 3 : -1);
}

// Dragging is relative. Touching down drops the old goal of 5 and starts from the motorcycle's own
// x; 360 of 720 pixels to the left then move the goal by -360 / 720 * 16 = -8. The second drag, at
// the same pixel, adds nothing because it is measured from the first.
TEST_F(GameSceneTest, TouchDownRestartsTheGoalAtTheMotorcycleAndDragsScaleByScreenWidth) {
    GameScene* scene = Load();
    ASSERT_TRUE(scene->host);
    MotorcycleHost* motor = scene->host.get();
    motor->targetX = 5;  // a goal far from the lane
    Touch(scene, 600);
    EXPECT_FLOAT_EQ(motor->targetX, motor->transform()->position().x);
    EXPECT_TRUE(motor->isDrive);
    EXPECT_FALSE(motor->isIdlingDrive);
    const float start = motor->targetX;
    Drag(scene, 600 - 360);  // half of the 720-pixel screen to the left
    EXPECT_NEAR(motor->targetX, start - 8, 1e-4f);
    Drag(scene, 600 - 360);  // no motion since the last point
    EXPECT_NEAR(motor->targetX, start - 8, 1e-4f);
    auto up = Pointer(240);
    // Lifting the finger leaves the motorcycle driving and switches it to idling.
    scene->OnScreenTouchEnd(up);
    EXPECT_TRUE(motor->isDrive);
    EXPECT_TRUE(motor->isIdlingDrive);
}

// Two touches come with no frame between them and a third after the start, so both an immediate
// repeat and a late touch must leave the count at 1.
TEST_F(GameSceneTest, OnlyTheFirstTouchStartsTheRun) {
    GameScene* scene = Load();
    Touch(scene, 360);
    Touch(scene, 100);
    Steps(2);
    Touch(scene, 500);
    EXPECT_EQ(scene->playGameCount, 1);
    EXPECT_TRUE(scene->isGamePlaying);
    EXPECT_TRUE(scene->map()->isPlaying());
    EXPECT_FALSE(Active(scene, "MainPage"));
    EXPECT_FALSE(scene->CornerButtonShown("setting"));
    EXPECT_TRUE(scene->CornerButtonShown("pause"));
}

// The upper check is built from the real table size, so it holds when rows are added; an empty
// table has no last row and stops the test first.
TEST_F(GameSceneTest, ComboBannerRowIsClampedToTheTable) {
    GameScene* scene = Load();
    const int rows = static_cast<int>(CombKillTemplate::Dic().rows().size());
    ASSERT_GT(rows, 0);
    scene->ShowCombKill(1);
    EXPECT_EQ(scene->lastCombKillRow, 0);
    scene->ShowCombKill(rows + 4);
    EXPECT_EQ(scene->lastCombKillRow, rows - 1);
}

// ---- the time scale over a run ------------------------------------------------------

struct Sample {
    float at;  // real seconds after the moment
    float scale;
};
// One moment of a run and the time scales expected after it. Sample times count from the moment,
// not from the sample before, and must rise, because the test waits for the difference between
// neighbours.
struct TimeScaleCase {
    const char* name;
    std::function<void(GameScene*)> moment;
    std::vector<Sample> samples;
};

class GameSceneTimeScale : public GameSceneTest, public ::testing::WithParamInterface<TimeScaleCase> {};

// A sample at 0 is read before a frame passes and shows what the moment set at once; later ones
// show the hold and the way back to 1. The waits use real time, since the scale under test would
// stretch scaled ones.
TEST_P(GameSceneTimeScale, FollowsTheTableOfTheRun) {
    const TimeScaleCase& c = GetParam();
    SetPlayTimes(0);
    GameScene* scene = Load();
    Touch(scene, 360);
    Steps(2);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    c.moment(scene);
    float elapsed = 0;
    for (const Sample& s : c.samples) {
        RealSeconds(s.at - elapsed);
        elapsed = s.at;
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(s.at));
        EXPECT_NEAR(engine::Time::timeScale(), s.scale, 0.03f);
    }
}

// The first attack still holds 0.15 at 1.9 s, is halfway at 2.15 s with (0.15 + 1) / 2 = 0.575 and
// is back at 1 by 2.4 s. Death follows the same shape from 0.25, with (0.25 + 1) / 2 = 0.625 at
// 0.65 s.
INSTANTIATE_TEST_SUITE_P(
    Moments, GameSceneTimeScale,
    ::testing::Values(
        TimeScaleCase{"Pause", [](GameScene* s) { s->OnClickPause(); }, {{0.0f, 0}, {1.0f, 0}}},
        TimeScaleCase{"ResumeAfterPause",
                      [](GameScene* s) {
                          // Closing the page does not restore the speed at once: the scale is
                          // still 0 right after the touch and climbs from there, passing one half
                          // at 0.15 s.
                          s->OnClickPause();
                          if (auto* page = engine::FindObjectOfType<PausePage>()) page->Close();
                          engine::PointerEventData ped;
                          ped.position = engine::Vector2(360, 400);
                          s->OnScreenTouchBegin(ped);
                      },
                      {{0.0f, 0}, {0.15f, 0.5f}, {0.35f, 1}}},
        TimeScaleCase{"FirstAttackOfTheVeryFirstRun", [](GameScene* s) { s->OnHostTriggerAttack(); },
                      {{0.0f, 0.15f}, {1.9f, 0.15f}, {2.15f, 0.575f}, {2.4f, 1}}},
        // The kill's tween is started before the instant 0.15, and starts from it.
        TimeScaleCase{"AIRiderKilled",
                      [](GameScene* s) {
                          GameManager::SetTimeScale(1, 1, 0);
                          engine::Time::SetTimeScale(0.15f);
                          (void)s;
                      },
                      {{0.0f, 0.15f}, {0.5f, 0.575f}, {1.05f, 1}}},
        TimeScaleCase{"Death", [](GameScene* s) { s->TriggerFailed("car"); },
                      {{0.0f, 0.25f}, {0.45f, 0.25f}, {0.65f, 0.625f}, {0.85f, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Counterpart of the resume case: with no pause or revival pending, a touch must leave the time
// scale alone. The same ramp started here would reach 1 within the half second waited.
TEST_F(GameSceneTest, TouchesWithoutPauseOrRevivalDoNotCutSlowMotionShort) {
    GameScene* scene = Load();
    Touch(scene, 360);
    engine::Time::SetTimeScale(0.15f);
    Touch(scene, 200);
    RealSeconds(0.5f);
    EXPECT_NEAR(engine::Time::timeScale(), 0.15f, 1e-4f);
}

// ---- the end of a run ------------------------------------------------------------------

TEST_F(GameSceneTest, TwoFatalContactsInOneFrameOpenOneContinuePanel) {
    GameScene* scene = Load();
    Touch(scene, 360);
    // No frame runs between the two calls, so the first has to mark the run as failed before it
    // returns; the second then changes neither the cause nor the number of panels.
    scene->TriggerFailed("car");
    scene->TriggerFailed("walker");
    EXPECT_EQ(scene->deathType, "car");
    ASSERT_TRUE(StepUntil([] { return engine::FindObjectOfType<GameWorldDeadPanel>() != nullptr; }, 600));
    // Gives a late second panel time to appear before the count.
    Steps(10);
    EXPECT_EQ(engine::FindObjectsOfType<GameWorldDeadPanel>().size(), 1u);
}

TEST_F(GameSceneTest, DeathDuringBulletTimeClosesIt) {
    GameScene* scene = Load();
    Touch(scene, 360);
    auto* surface = scene->ChildComponent<UGUIEvent>("WholeScreenEvent");
    ASSERT_NE(surface, nullptr);
    scene->isBulletTiming = true;  // a rocket jump's hang time with its tap bound
    surface->onPointerDown.Add(scene, &GameScene::OnScreenTouchInHangTime);
    scene->SetVignettingActive(true, 0.3f);
    // The flag and the listeners are checked with no frame in between, so TriggerFailed itself
    // must clear them; a tap left bound would still react after death. The vignette gets half a
    // second of real time to go off.
    scene->TriggerFailed("AI");
    EXPECT_FALSE(scene->isBulletTiming);
    EXPECT_EQ(surface->onPointerDown.Count(), 0u);  // neither the run's touches nor the tap
    RealSeconds(0.5f);
    EXPECT_FALSE(scene->ChildComponent<engine::VignetteEffect>("MainCamera")->enabled());
}

// The click brings the motorcycle back with fever on but leaves the scene paused with the drag
// hint shown; the next touch ends both. The three seconds of waiting show that time does not
// restart by itself.
TEST_F(GameSceneTest, ContinueRevivesFrozenUntilTheNextTouch) {
    GameScene* scene = Load();
    Touch(scene, 360);
    Steps(30);
    scene->TriggerFailed("AI");
    ASSERT_TRUE(StepUntil([] { return engine::FindObjectOfType<GameWorldDeadPanel>() != nullptr; }, 600));
    bool followed = false;
    // Added after the death, so that it hears the revival's own call; passing false means follow
    // again.
    EventController::stopFollowCameraEvent().Add([&](bool stop) { followed = !stop; });
    engine::FindObjectOfType<GameWorldDeadPanel>()->OnClickContinue();
    Steps(1);
    EXPECT_EQ(scene->continueTimes, 1);
    EXPECT_TRUE(scene->gamePause);
    EXPECT_TRUE(scene->isContinue);
    EXPECT_TRUE(followed);  // the follow camera follows again after every revival
    EXPECT_TRUE(DragToControlPanel::shown());
    ASSERT_TRUE(scene->host);
    EXPECT_TRUE(scene->host->isFever());
    RealSeconds(3);
    EXPECT_NEAR(engine::Time::timeScale(), 0, 0.01f);  // frozen
    Touch(scene, 360);
    RealSeconds(0.4f);
    EXPECT_NEAR(engine::Time::timeScale(), 1, 0.01f);
    EXPECT_FALSE(scene->gamePause);
    EXPECT_FALSE(DragToControlPanel::shown());
}

// The nearest platform counts in either direction along z, and the revival point lies 35 before
// it. Death at 120 is 20 from the platform at 100 and 180 from the one at 300, giving 100 - 35 =
// 65; death at 260 is nearer to 300 and gives 265. x is kept and y becomes 0; without a platform z
// is kept too.
TEST_F(GameSceneTest, DeathZoneRevivalStandsBeforeTheNearestJumpPlatform) {
    GameScene* scene = Load();
    struct Case {
        const char* name;
        std::vector<float> platforms;
        engine::Vector3 death;
        engine::Vector3 revival;
    } cases[] = {
        {"NearestOfTwo", {100, 300}, {1.5f, -3, 120}, {1.5f, 0, 65}},
        {"AheadIsNearer", {100, 300}, {-2, -3, 260}, {-2, 0, 265}},
        {"NoPlatform", {}, {2, -3, 80}, {2, 0, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::GameObject*> made;
        for (float z : c.platforms) {
            auto* go = engine::GameObject::Create("jump", scene->transform());
            go->AddComponent<MapUnitJumpPlatform>();
            go->transform()->SetPosition(engine::Vector3(0, 0, z));
            made.push_back(go);
        }
        const engine::Vector3 at = scene->DeathZoneRevivalPoint(c.death, c.death.x);
        EXPECT_NEAR(at.x, c.revival.x, 1e-4f);
        EXPECT_NEAR(at.y, c.revival.y, 1e-4f);
        EXPECT_NEAR(at.z, c.revival.z, 1e-4f);
        // Destroyed at once, because no frame passes before the next case searches for platforms.
        for (auto* go : made) engine::Object::DestroyImmediate(go);
    }
}

struct RouteCase {
    const char* name;
    const char* levelKey;
    bool gemResult;
};

class GameSceneResultRouting : public GameSceneTest, public ::testing::WithParamInterface<RouteCase> {};

// The level has to be set before Load, which builds the scene from it. Both panels are checked, so
// opening the wrong one beside the right one fails too.
TEST_P(GameSceneResultRouting, NormalModeFinishOpensThePanelOfTheLevelType) {
    const RouteCase& c = GetParam();
    ThemeManager::Instance().currentLevel = LevelTemplate::Tem(c.levelKey);
    ASSERT_TRUE(ThemeManager::Instance().currentLevel);
    GameScene* scene = Load();
    Touch(scene, 360);
    Steps(10);
    scene->OnGameCompleted();
    const auto panelUp = [] {
        return engine::FindObjectOfType<GameWorldResultPanel>() || engine::FindObjectOfType<GameWorldGemResultPanel>();
    };
    // A daily task the run completed is paid in its box first; closing it goes on.
    StepUntil([&] { return panelUp() || engine::FindObjectOfType<TaskBox>(); });
    // With the box still open the result would not come. The outcome of the first wait is not
    // checked, because the next one decides.
    if (TaskBox* box = engine::FindObjectOfType<TaskBox>()) box->Close();
    ASSERT_TRUE(StepUntil(panelUp));
    EXPECT_EQ(engine::FindObjectOfType<GameWorldGemResultPanel>() != nullptr, c.gemResult);
    EXPECT_EQ(engine::FindObjectOfType<GameWorldResultPanel>() != nullptr, !c.gemResult);
}

INSTANTIATE_TEST_SUITE_P(LevelTypes, GameSceneResultRouting,
                         ::testing::Values(RouteCase{"NormalLevel", "101", false}, RouteCase{"BonusLevel", "103", true},
                                           RouteCase{"BossLevel", "106", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// No engine step lies between the press and CrashAndRestart here, so the press itself has to store
// both the flag and the 50 gems. The gems are compared with the count read beforehand, whatever
// the starting balance is.
TEST_F(GameSceneTest, DesktopRewardWritesItsSavedFlagBeforeTheGems) {
    GameScene* scene = Load();
    const int gems = GameManager::gem();
    scene->OnPressDesktop();
    CrashAndRestart();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameScene::kDesktopKey), 1);
    EXPECT_EQ(GameManager::gem(), gems + 50);
    EXPECT_FALSE(Active(scene, "desktopBtn"));
}

}  // namespace
