// The seven boss levels of the first themes played headless from the home
// page: the boss is loaded before the run, drives ahead and is beaten by the
// player's hits; the run ends won with the level's gems. One run is lost to
// the boss.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "RunFixture.h"
#include "data/config/BossTemplate.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Json.h"
#include "engine/net/WebRequestManager.h"
#include "engine/physics/Collider.h"
#include "engine/platform/DelayedWorker.h"
#include "engine/scene/Addressables.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Time.h"
#include "hud/GameWorldGemResultPanel.h"
#include "world/Boss.h"
#include "world/Driver.h"

namespace {

// A boss of no particular kind: the base behaviour only. Stands in for a kind
// whose own class is not in this build.
class PlainTestBoss : public Boss {
public:
    static void Declare(engine::ComponentDecl<PlainTestBoss>& d) { d.Name("PlainTestBoss").Base<Boss>(); }
};

struct LevelCase {
    const char* name;
    int playTimes;  // completed normal levels before it
    const char* level;
    const char* boss;
};

bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class BossLevelTest : public RunFixture {
protected:
    void SetUp() override {
        // The stand-ins answer by game time, as in the automatic player's
        // runs: a slow build (the sanitizers) sees the same frames.
        engine::DelayedWorker::UseSteppedClock(true);
        engine::WebRequestManager::SettleEveryPoll(true);
        RunFixture::SetUp();
        engine_->AddHook(engine::Engine::HookPoint::FrameStart,
                         [] { engine::DelayedWorker::StepTo(engine::Time::unscaledTimeAsDouble()); });
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("moto-bosslevel-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        savedRoots_ = engine::AssetPaths::Roots();
        std::vector<std::filesystem::path> roots = savedRoots_;
        roots.push_back(dir_);  // behind the game's own: only what is not shipped
        engine::AssetPaths::SetRoots(roots);
        for (const auto& row : BossTemplate::Lis()) WriteStandIn(row->prefabPath, true);
        WriteStandIn("Entities/Boss/rocket", false);
        WriteStandIn("Entities/Boss/XueBao", false);
        engine::PrefabLibrary::UnloadAll();
        engine::Addressables::ReloadCatalogue();
        Boss::bossGoDict().clear();
        for (int t = 0; t < static_cast<int>(BossType::Quantity); ++t) {
            const auto type = static_cast<BossType>(t);
            if (Boss::HasKind(type)) continue;
            Boss::RegisterKind<PlainTestBoss>(type);
            standIns_.push_back(type);
        }
    }
    void TearDown() override {
        for (BossType type : standIns_) Boss::UnregisterKind(type);
        RunFixture::TearDown();
        Boss::bossGoDict().clear();
        engine::PrefabLibrary::UnloadAll();
        engine::AssetPaths::SetRoots(savedRoots_);
        engine::Addressables::ReloadCatalogue();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        engine::DelayedWorker::UseSteppedClock(false);
        engine::WebRequestManager::SettleEveryPoll(false);
    }
    void WriteStandIn(const std::string& path, bool boss) {
        const std::filesystem::path file = dir_ / (path + ".prefab");
        std::filesystem::create_directories(file.parent_path());
        engine::Json children = engine::Json::array();
        if (boss)
            for (const char* name : {"attackTarget", "flyTextTarget", "trail"})
                children.push_back({{"name", name}, {"position", {0, 1.5, 0}}});
        const std::string name = path.substr(path.rfind('/') + 1);
        std::ofstream(file) << engine::Json{{"name", name}, {"components", engine::Json::array()}, {"children", children}}.dump();
    }

    // Closes what the home page offers before the run (closing a trial offer
    // loads the page again) and waits for the page the run starts from.
    void CloseOffers() {
        for (int tries = 0; tries < 4; ++tries) {
            const auto close = AutoPlayerScreen::Find("close");
            if (!close) break;
            Tap(close->centre);
            ASSERT_TRUE(StepUntil(HomePage, 600));
            engine_->RunFrames(30);
        }
    }

    // Rides just into the run, the boss close behind; an offer that comes up
    // late and reloads the page when closed makes it ride again on the new page.
    // Waits for the gem result, closing the box of completed tasks that may
    // stand before it (a task the run finished, as a player would).
    bool GemResultShown() {
        return StepUntil(
            [this] {
                if (engine::FindObjectOfType<GameWorldGemResultPanel>()) return true;
                if (const auto close = AutoPlayerScreen::Find("close")) Tap(close->centre);
                return false;
            },
            600);
    }

    GameScene* RideIntoTheRun() {
        for (int tries = 0; tries < 5; ++tries) {
            const GameScene* before = Scene();  // compared, never read once the page is gone
            RideUntil([] { return Scene() && Scene()->map() && Scene()->map()->gameProgress > 0.005f; }, 60 * 30);
            if (before && before == Scene() && Scene()->host) return Scene();
            if (!StepUntil(HomePage, 600)) return nullptr;
            CloseOffers();  // what the page offered again after loading
            if (::testing::Test::HasFatalFailure()) return nullptr;
        }
        return nullptr;
    }

    // The last level's boss run under way, the home page's offers closed.
    void RideTheLastBossLevel(GameScene*& scene, MotorcycleHost*& motor) {
        ASSERT_NO_FATAL_FAILURE(HomePageAt(41));
        ASSERT_NO_FATAL_FAILURE(CloseOffers());
        scene = RideIntoTheRun();
        ASSERT_TRUE(scene);
        ASSERT_TRUE(scene->boss);
        motor = scene->host.get();
        ASSERT_TRUE(motor);
    }

    void HomePageAt(int playTimes) {
        engine::PlayerPrefs::SetInt("gamePlayTimes", playTimes);
        engine::PlayerPrefs::Save();
        ThemeManager::ResetForTests();
        ASSERT_NO_FATAL_FAILURE(StartToHomePage());
    }

    // Rides with the finger down and, every half second, lands a hit of a
    // tenth of the boss's hit points for the player, until the boss is
    // beaten; checks every frame that nothing went to NaN.
    void RideAndBeat(int frames) {
        GameScene* s = Scene();
        int frame = 0;
        RideUntil(
            [&] {
                ++frame;
                Boss* boss = s->boss.get();
                MotorcycleHost* motor = s->host.get();
                if (motor) {
                    EXPECT_TRUE(Finite(motor->transform()->position())) << "frame " << frame;
                }
                if (!boss) return true;
                EXPECT_TRUE(Finite(boss->transform()->position())) << "frame " << frame;
                if (frame % 30 == 0 && boss->alive() && boss->templateRow)
                    boss->TakeDamage(std::max(1, boss->templateRow->maxHP / 10), motor, false);
                return false;
            },
            frames);
    }

    std::filesystem::path dir_;
    std::vector<std::filesystem::path> savedRoots_;
    std::vector<BossType> standIns_;
};

class BossLevelWinTest : public BossLevelTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(BossLevelWinTest, TheBossIsBeatenAndTheRunPaysTheLevelsGems) {
    const LevelCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(HomePageAt(c.playTimes));
    GameScene* scene = Scene();
    ASSERT_EQ(scene->currentLevel->key, c.level);
    ASSERT_TRUE(GameScene::IsBossLevel());
    ASSERT_TRUE(scene->boss) << "the boss of " << c.level << " was not made";
    EXPECT_EQ(scene->boss->templateRow->key, c.boss);
    EXPECT_EQ(scene->boss->target.get(), scene->host->transform());
    const int gems = GameManager::gem();
    int deaths = 0;
    scene->boss->onDeath.Add([&] { ++deaths; });
    RideAndBeat(60 * 60);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(scene->isCompleted);
    ASSERT_TRUE(StepUntil([] { return engine::FindObjectOfType<GameWorldGemResultPanel>() != nullptr; }, 600));
    GameWorldGemResultPanel* panel = engine::FindObjectOfType<GameWorldGemResultPanel>();
    EXPECT_EQ(panel->gemCount(), scene->currentLevel->gemReward);
    engine_->RunFrames(60 * 3);
    panel->OnClickNoThanks();
    EXPECT_EQ(GameManager::gem(), gems + scene->currentLevel->gemReward);
    // Home again (the next level may first offer a trial item, so no motorcycle yet).
    ASSERT_TRUE(StepUntil(
        [&] {
            return ThemeManager::Instance().playTimes == c.playTimes + 1 && !LoadingScene::Loading() && Scene() &&
                   !Scene()->isGamePlaying && !engine::FindObjectOfType<GameWorldGemResultPanel>();
        },
        60 * 20));
    EXPECT_NE(Scene()->currentLevel->key, c.level);
}

INSTANTIATE_TEST_SUITE_P(FirstThemes, BossLevelWinTest,
                         ::testing::Values(LevelCase{"car", 5, "106", "b106"}, LevelCase{"copter", 11, "206", "b206"},
                                           LevelCase{"beast", 17, "306", "b306"}, LevelCase{"tank", 23, "406", "b406"},
                                           LevelCase{"drone", 29, "506", "b506"},
                                           LevelCase{"fighter", 35, "606", "b606"},
                                           LevelCase{"dragon", 41, "706", "b706"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossLevelTest, ARunLostToTheBossOffersTheContinuePanel) {
    ASSERT_NO_FATAL_FAILURE(HomePageAt(5));
    GameScene* scene = Scene();
    ASSERT_TRUE(scene->boss);
    RideUntil([] { return Scene()->map()->gameProgress > 0.05f; }, 60 * 30);
    MotorcycleHost* motor = scene->host.get();
    ASSERT_TRUE(motor);
    motor->BeAttacked(motor->HP + 10, scene->boss.get());
    ASSERT_TRUE(StepUntil([] { return engine::FindObjectOfType<GameWorldDeadPanel>() != nullptr; }, 600));
    EXPECT_EQ(scene->deathType, "BOSS");
    EXPECT_FALSE(scene->isCompleted);
    ASSERT_TRUE(scene->boss);
    EXPECT_TRUE(scene->boss->alive());
}

// The boss and the rider go down together: whichever falls first, the win
// stands and only the result is offered, with the game running on.
TEST_F(BossLevelTest, ABossBeatenWhileTheRiderGoesDownWinsTheRun) {
    GameScene* scene = nullptr;
    MotorcycleHost* motor = nullptr;
    ASSERT_NO_FATAL_FAILURE(RideTheLastBossLevel(scene, motor));
    motor->BeAttacked(motor->HP + 10, scene->boss.get());
    ASSERT_TRUE(scene->isDying);
    engine_->RunFrames(10);
    ASSERT_TRUE(scene->boss);
    scene->boss->TakeDamage(scene->boss->HP + 10, scene->host.get(), false);  // a rocket still in flight
    EXPECT_TRUE(scene->isCompleted);
    ASSERT_TRUE(GemResultShown());
    engine_->RunFrames(60 * 2);
    EXPECT_EQ(engine::FindObjectOfType<GameWorldDeadPanel>(), nullptr);
    EXPECT_GT(engine::Time::timeScale(), 0.0f);
}

TEST_F(BossLevelTest, AWonRunIsNotLostToAShotStillInFlight) {
    GameScene* scene = nullptr;
    MotorcycleHost* motor = nullptr;
    ASSERT_NO_FATAL_FAILURE(RideTheLastBossLevel(scene, motor));
    scene->boss->TakeDamage(scene->boss->HP + 10, motor, false);
    ASSERT_TRUE(scene->isCompleted);
    motor->BeAttacked(motor->HP + 10, nullptr);
    EXPECT_FALSE(scene->isDying);
    ASSERT_TRUE(GemResultShown());
    engine_->RunFrames(60 * 2);
    EXPECT_EQ(engine::FindObjectOfType<GameWorldDeadPanel>(), nullptr);
}

TEST_F(BossLevelTest, ARocketPickedUpOnTheRoadFliesToTheBossAndTakesItsShare) {
    ASSERT_NO_FATAL_FAILURE(HomePageAt(5));
    GameScene* scene = Scene();
    ASSERT_TRUE(scene->boss);
    engine::Ref<Boss> boss = scene->boss;
    const int rocketDamage = boss->templateRow->RocketDamage();
    ASSERT_GT(rocketDamage, 0);
    engine::Collider* pickup = nullptr;
    RideUntil(
        [&] {
            for (engine::Collider* c : engine::FindObjectsOfType<engine::Collider>())
                if (c->gameObject()->layer() == 16 && c->isTrigger() && !c->gameObject()->IsDestroying()) pickup = c;
            return pickup != nullptr;
        },
        60 * 20);
    ASSERT_NE(pickup, nullptr) << "the boss laid no rocket";
    EXPECT_FLOAT_EQ(std::abs(pickup->transform()->position().x), 0.5f * boss->templateRow->halfRoadWidth);
    ASSERT_TRUE(boss);
    const int hp = boss->HP;
    ASSERT_TRUE(scene->host && scene->host->driver());
    const bool armed = scene->host->driver()->weaponVisiable();
    scene->OnGetRocket(pickup);
    EXPECT_TRUE(scene->hasRocket);
    engine_->RunFrames(60 * 4);
    ASSERT_TRUE(boss);
    EXPECT_EQ(hp - boss->HP, rocketDamage);
    EXPECT_FALSE(scene->hasRocket);
    ASSERT_TRUE(scene->host && scene->host->driver());
    EXPECT_EQ(scene->host->driver()->weaponVisiable(), armed);  // its weapon back in hand
    EXPECT_EQ(boss->transform()->Find("warheadRoot"), nullptr);
}

}  // namespace
