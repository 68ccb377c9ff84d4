/*
 * Runs the real game without a window for the race benchmarks, from splash to home page to race,
 * fed by injected touches. The constructor gives the process a private data directory, scripted
 * platform clients and a fresh engine, and the destructor undoes this. ToHomePage must succeed
 * before StartRun; after that the caller alternates Steer and Frame and asks RunOver. Much of the
 * game's state is static, so only one session should exist at a time.
 */
#include "RaceSession.h"

#include <algorithm>
#include <random>
#include <system_error>
#include <vector>

#include "app/GameApplication.h"
#include "app/GameScenes.h"
#include "app/SplashNode.h"
#include "base/EventController.h"
#include "base/PlatformBridge.h"
#include "data/config/ConfigManager.h"
#include "data/config/LevelTemplate.h"
#include "data/config/PublishSettingData.h"
#include "data/state/ChallengeManager.h"
#include "data/state/GameManager.h"
#include "data/state/ShopManager.h"
#include "data/state/ThemeManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/graphics/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/CrashReport.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/SocialSignIn.h"
#include "engine/run/EngineAreas.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/LoadingScene.h"
#include "hud/GameWorldDeadPanel.h"
#include "hud/GameWorldResultPanel.h"
#include "services/MoreGameManager.h"
#include "services/SDKController.h"
#include "tests/support/ScriptedPlatformClients.h"
#include "world/GameScene.h"
#include "world/GameWorldMap.h"
#include "world/MotorcycleAI.h"
#include "world/MotorcycleHost.h"

namespace {

GameScene* Scene() { return GameScene::Current(); }

// The scene alone is not enough: the player's motorcycle must exist, the run must not have begun
// and the loading screen must be gone.
bool HomePage() {
    GameScene* s = Scene();
    return s && s->host && !s->isGamePlaying && !LoadingScene::Loading();
}

// Looks the splash up afresh on each call, so it is simply false while the object or its component
// does not exist.
bool StartPageShown() {
    engine::GameObject* go = engine::GameObject::Find("SplashNode");
    SplashNode* splash = go ? go->GetComponent<SplashNode>() : nullptr;
    return splash && splash->startPageShown();
}

}  // namespace

// The order matters: the data path and preferences are set first, then old static state is
// cleared, and only then are the settings and clients installed that the reset might otherwise
// wipe. The engine and its scenes come last.
RaceSession::RaceSession(Options options) : options_(options) {
    engine::Debug::SetQuiet(true);  // the game's log would drown the figures
    std::random_device rd;
    // A random suffix gives each session its own directory, so saved progress from one run cannot
    // shape the next.
    dir_ = std::filesystem::temp_directory_path() / ("moto-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
    engine::Application::SetPersistentDataPath(dir_.string());
    engine::PlayerPrefs::Open(dir_ / "prefs.sqlite");
    ResetProcessState();
    PublishSettingSO so;
    so.channelType = ChannelType::Taptap;  // no privacy notice on this channel
    so.levelRepeat = options_.levelRepeat;
    PublishSettingData::SetForTests(so);
    engine::TapTapClient::Install(std::make_shared<moto_test::ScriptedTapTap>());
    engine::TapCompliance::Install(std::make_shared<moto_test::ScriptedCompliance>());
    engine::AdMediationClient::Install(std::make_shared<moto_test::ScriptedAds>());
    SDKController::settings().url = "http://127.0.0.1:9";
    // Each step is one sixtieth of a second of game time, however long it takes to compute. The
    // seed comes from the options.
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, options_.seed});
    engine::RegisterEngineAreas();
    RegisterGameScenes();
    engine::Screen::SetResolution(720, 1280, false);
}

// The engine goes first, while the clients and preferences its objects may use are still there.
// The preferences are closed before their directory is deleted.
RaceSession::~RaceSession() {
    engine_.reset();
    ResetProcessState();
    PublishSettingData::ResetForTests();
    engine::TapTapClient::ResetForTests();
    engine::TapCompliance::ResetForTests();
    engine::AdMediationClient::ResetForTests();
    engine::PlayerPrefs::Close();
    engine::Application::SetPersistentDataPath("");
    std::error_code ec;
    // The overload with an error code does not throw on a failed removal, which matters in a
    // destructor.
    std::filesystem::remove_all(dir_, ec);
    engine::Debug::SetQuiet(false);
}

// Called at both ends of a session, so a session neither inherits static state nor leaves any
// behind. A new static that a race changes needs its reset here, or later benchmarks will depend
// on earlier ones.
void RaceSession::ResetProcessState() {
    GameManager::ResetForTests();
    EventController::ClearForTests();
    PlatformBridge::ResetForTests();
    MoreGameManager::ResetForTests();
    engine::Analytics::ResetForTests();
    engine::CrashReport::ResetForTests();
    engine::LocalNotifications::ResetForTests();
    engine::SocialSignIn::ResetForTests();
    engine::AudioListener::SetVolume(1.0f);
    GameApplication::StartupScene() = "GameScene";
    GameApplication::Language().reset();
    ConfigManager::ResetForTests();
    ConfigManager::SetTextSourceForTests(nullptr);
    SDKController::ResetForTests();
    GameScene::ResetStaticsForTests();
    LoadingScene::ResetForTests();
    ThemeManager::ResetForTests();
    ShopManager::ResetForTests();
    ChallengeManager::ResetForTests();
}

// Asks before each step, so a condition that already holds costs no frame, and once more after the
// last step. Being a plain function pointer, done cannot be a lambda that captures.
bool RaceSession::StepUntil(bool (*done)(), int frames) {
    for (int i = 0; i < frames && !done(); ++i) engine_->Step();
    return done();
}

// Press and release fall in separate frames, so the game sees the finger down for one whole frame.
void RaceSession::Tap(float x, float y) {
    engine::InputInjector::TouchDown(0, engine::Vector2(x, y));
    engine_->Step();
    engine::InputInjector::TouchUp(0, engine::Vector2(x, y));
    engine_->Step();
}

// Drives the start-up as a player would, waiting at most 900 frames for the start page and 600 for
// the home page. False means one of the waits ran out.
bool RaceSession::ToHomePage() {
    InstantiateSplash();
    engine::GameObject::Create("GameApplication")->AddComponent<GameApplication>();
    if (!StepUntil(StartPageShown, 900)) return false;
    // Stands in for the login's answer: the success event is raised directly.
    EventController::sdkLoginResultEvent().Invoke(true);
    engine_->RunFrames(10);  // the start button's enabled fade
    Tap(360, 250);
    if (!StepUntil(HomePage, 600)) return false;
    // A negative count keeps the level's own riders; 0 removes them all.
    if (options_.aiRiders >= 0) SetRiders(options_.aiRiders);
    return true;
}

// Brings the number of AI riders to count, which must not be negative. It does nothing without a
// map and a current level.
void RaceSession::SetRiders(int count) {
    GameScene* scene = Scene();
    GameWorldMap* map = scene ? scene->map() : nullptr;
    if (!map || !scene->currentLevel) return;
    std::vector<MotorcycleAI*> ai;
    // Collected into a separate list first, so no rider is destroyed while players() is being
    // walked. The player is not a MotorcycleAI and is passed over.
    for (const auto& rider : map->players())
        if (auto* a = dynamic_cast<MotorcycleAI*>(rider.get())) ai.push_back(a);
    // Fewer: the last ones on the grid leave; more: the level's rows again,
    // each on a free lane of a further grid row.
    for (size_t i = static_cast<size_t>(count); i < ai.size(); ++i) engine::Object::DestroyImmediate(ai[i]->gameObject());
    const auto& rows = scene->currentLevel->aiList;
    // The list keeps its length after the removals, so this is zero or less whenever riders were
    // taken away. With 3 riders and a count of 8 it is 5.
    const int missing = count - static_cast<int>(ai.size());
    if (missing <= 0 || rows.empty()) return;
    const auto places = map->StartGridPlaces(static_cast<size_t>(count));
    int made = 0;
    // Empty places are skipped, so fewer riders than asked for may be added when the grid runs
    // short. Callers wanting the true number should use Riders.
    for (size_t i = 0; i < places.size() && made < missing; ++i) {
        if (!places[i]) continue;
        // The level's rows are used in turn: with 3 rows, the fourth new rider takes row 0 again.
        // A failed Create does not count as made.
        if (MotorcycleAI* rider = MotorcycleAI::Create(map, rows[static_cast<size_t>(made) % rows.size()])) {
            rider->transform()->SetPosition(*places[i]);
            ++made;
        }
    }
}

// Presses the finger down and leaves it there, as Steer only moves it. The clock for RunSeconds
// starts after the frame that sees the touch.
void RaceSession::StartRun() {
    fingerX_ = 360;
    engine::InputInjector::TouchDown(0, engine::Vector2(fingerX_, 400));
    engine_->Step();
    frame_ = 0;
    runStart_ = engine::Time::timeAsDouble();
}

// Every tenth call, moves the finger against the motorcycle's distance from the road's middle, x =
// 0. At x = 2 the finger goes from 360 to 352. The clamp keeps it 40 pixels inside the 720 wide
// screen.
void RaceSession::Steer() {
    GameScene* s = Scene();
    MotorcycleHost* motor = s ? s->host.get() : nullptr;
    if (motor && frame_ % 10 == 0) {
        const float off = motor->transform()->position().x;
        fingerX_ = std::clamp(fingerX_ - off * 4, 40.0f, 680.0f);
        engine::InputInjector::TouchMove(0, engine::Vector2(fingerX_, 400));
    }
    ++frame_;
}

void RaceSession::Frame() { engine_->Step(); }

bool RaceSession::RunOver() const {
    return engine::FindObjectOfType<GameWorldResultPanel>() != nullptr ||
           engine::FindObjectOfType<GameWorldDeadPanel>() != nullptr;
}

// Counts everyone in players(), not just the AI riders that SetRiders handles.
int RaceSession::Riders() const {
    GameScene* s = Scene();
    GameWorldMap* map = s ? s->map() : nullptr;
    return map ? static_cast<int>(map->players().size()) : 0;
}

// Game time rather than processor time, so a slow machine measures the same stretch of race.
float RaceSession::RunSeconds() const { return static_cast<float>(engine::Time::timeAsDouble() - runStart_); }

// Zero also means that there is no motorcycle, so a caller cannot tell that from a start at z = 0.
float RaceSession::HostZ() const {
    GameScene* s = Scene();
    return s && s->host ? s->host->transform()->position().z : 0.0f;
}
