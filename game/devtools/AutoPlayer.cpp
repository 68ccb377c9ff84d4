/*
 * Plays one run of the game by itself, from the splash to the result and back home, and puts out
 * one report line. Attach hooks Frame to the end of each engine frame; Frame applies the failure
 * checks and then lets the current phase act, usually boot, home, riding, ended and done. The
 * phases share a frame counter, reset on each change, and a cooldown after each tap. Finish and
 * Fail both end in the same place: the report is written once and the application quits.
 */
#include "devtools/AutoPlayer.h"

#include <cmath>
#include <ctime>
#include <cstdio>

#include "activities/ChallengeBossItem.h"
#include "data/config/ThemeTemplate.h"
#include "devtools/AutoPlayerLevels.h"
#include "devtools/AutoPlayerScreen.h"
#include "devtools/AutoPlayerStoreCheck.h"
#include "data/config/LevelTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/ThemeManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/DelayedWorker.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/CustomButton.h"
#include "framework/LiteFSMState.h"
#include "framework/LoadingScene.h"
#include "engine/ui/RectTransform.h"
#include "hud/GameWorldDeadPanel.h"
#include "hud/GameWorldOneLifeDeadPanel.h"
#include "world/GameScene.h"
#include "world/GameSceneRules.h"
#include "world/Motorcycle.h"
#include "world/MotorcycleHost.h"

namespace {

constexpr int kFinger = 0;
constexpr double kBootBound = 90;     // game seconds to reach the home page
constexpr float kPanelBound = 180;    // unscaled seconds from a run's end to the home page
constexpr int kStartEvery = 600;      // frames: the start button is pressed on a multiple of this
constexpr long kSettle = 90;          // frames the home page is looked at before the first touch
constexpr long kMissingBound = 60 * 30;  // frames off the road after a missing layout with no step on
constexpr const char* kSurface = "WholeScreenEvent";

// The end panels' buttons, in the order the player presses them ("close":
// the box of completed tasks before the continue offer or the result).
constexpr const char* kEndButtons[] = {"nothanks", "nothanksBtn", "confirm", "confirmBtn", "@12005", "close"};  // "@12005": the boss-defeated panel takes its reward once there
// Buttons that close a popup on the home page.
constexpr const char* kCloseButtons[] = {"closeBtn", "CloseBtn", "close", "Close", "closeButton", "btnClose",
                                         "backBtn", "okBtn", "confirmBtn", "agreeBtn", "AgreeButton"};

// Processor time, not time on the clock; only differences between two calls are used.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool HomeReady(const GameScene* scene) {
    // A play count of 0 tells a freshly loaded scene from one whose run is already over.
    return scene && scene->host && !scene->isGamePlaying && scene->playGameCount == 0 && !LoadingScene::Loading();
}

float ScreenWidth() { return static_cast<float>(std::max(engine::Screen::width(), 1)); }
float ScreenHeight() { return static_cast<float>(std::max(engine::Screen::height(), 1)); }

}  // namespace

// The rider's callbacks capture this, so the object has to stay at its address for as long as the
// rider is used.
AutoPlayer::AutoPlayer(AutoPlayerOptions options, Output output)
    : options_(std::move(options)), output_(std::move(output)), rider_({}, {[this] { return CloseAPopup(); }, [this](const char* name) { return PressNamed(name); }}) {
    run_.level = options_.level;
    run_.mode = options_.mode;
    rider_.SetVerbose(options_.verbose);
    // The default output flushes at once, because the application is told to quit right after the
    // line.
    if (!output_) output_ = [](const std::string& line) {
        std::fprintf(stdout, "%s\n", line.c_str());
        std::fflush(stdout);
    };
}

AutoPlayer::~AutoPlayer() {
    // The listener and the frame hook capture this and would otherwise be called on a destroyed
    // object.
    if (logListener_) engine::Debug::RemoveListener(logListener_);
    if (engine::Engine* e = engine::Engine::Current()) {
        if (hook_) e->RemoveHook(hook_);
        if (clockHook_) e->RemoveHook(clockHook_);
    }
}

void AutoPlayer::Attach() {
    cpuStart_ = CpuSeconds();
    logListener_ = engine::Debug::AddListener([this](engine::LogType type, const std::string& message) {
        if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
        // Errors logged after the report, such as during shutdown, no longer count.
        if (phase_ == Phase::done) return;
        if (firstError_.empty()) firstError_ = message;
        if (std::string layout = AutoPlayerScreen::MissingLayout(message); !layout.empty()) {
            // Unlike firstError_, the latest missing layout replaces the one before; Watch uses
            // its frame and phase to judge whether play has stopped there.
            missingLayout_ = std::move(layout);
            missingFrame_ = frame_;
            missingPhase_ = phase_;
        }
    });
    engine::Engine* e = engine::Engine::Current();
    // Without an engine there is no frame hook, so nothing is played or reported.
    if (!e) return;
    hook_ = e->AddHook(engine::Engine::HookPoint::EndOfFrame, [this] { Frame(); });
    // With a stepped clock, delayed work is moved on to the game's own time at the start of each
    // frame, so it keeps pace with the frames.
    if (engine::DelayedWorker::steppedClock())
        clockHook_ = e->AddHook(engine::Engine::HookPoint::FrameStart,
                                [] { engine::DelayedWorker::StepTo(engine::Time::unscaledTimeAsDouble()); });
}

double AutoPlayer::GameSeconds() const { return engine::Time::unscaledTimeAsDouble(); }

void AutoPlayer::Frame() {
    if (done()) return;
    ++frame_;
    ++phaseFrame_;
    if (phase_ == Phase::riding) ++run_.frames;
    Watch();
    NotePhase();
    // Watch may just have failed the run, in which case no phase may act any more.
    if (done()) return;
    // Riding comes before the cooldown test, so the rider is called every frame even after a tap.
    if (phase_ == Phase::riding) {
        if (GameScene* scene = GameScene::Current()) Ride(*scene);
        else Fail("the game scene went away during the run");
        return;
    }
    // Only the phase's action is held back; phaseFrame_ keeps counting, so time limits include the
    // cooldown.
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    switch (phase_) {
        case Phase::boot: Boot(); break;
        case Phase::home: Home(); break;
        case Phase::riding: break;
        case Phase::ended: Ended(); break;
        case Phase::returning: Returning(); break;
        case Phase::done: break;
    }
}

// ---- checks every frame ----------------------------------------------------------

void AutoPlayer::Watch() {
    // A logged error fails the run, which still plays on to its end.
    if (!firstError_.empty() && run_.failure.empty()) run_.failure = "logged error: " + firstError_;
    // Everything below runs on every fifth frame. The 300-frame trace still appears, as 300 is a
    // multiple of 5.
    if (frame_ % 5 != 0) return;
    for (const Motorcycle* m : engine::FindObjectsOfType<Motorcycle>())
        if (!Finite(m->transform()->position()))
            return Fail("a motorcycle's position is not finite (" + m->gameObject()->name + ")");
    if (options_.verbose && phase_ == Phase::riding && frame_ % 300 == 0)
        if (const GameScene* scene = GameScene::Current(); scene && scene->host) {
            const engine::Vector3 p = scene->host->transform()->position();
            std::fprintf(stderr, "autoplay: run frame %ld at %.1f %.1f %.1f lane %.1f goal %.1f finger %.0f target %.2f last %.0f state %s\n", run_.frames,
                         p.x, p.y, p.z, rider_.laneX(), rider_.goalX(), rider_.finger().x, scene->host->targetX, scene->lastTouchScreenPoint.x,
                         scene->host->liteFSM.CurState() ? scene->host->liteFSM.CurState()->Name.c_str() : "-");
        }
    // runStart_ is set once, when the ride begins, so the limit covers the whole run including
    // continues.
    if (phase_ == Phase::riding && GameSeconds() - runStart_ > options_.hangSeconds)
        return Fail("hang: the run neither ended nor died within " + std::to_string(options_.hangSeconds) +
                    " game seconds");
    // Off the road, a screen the game asked for and could not show is where
    // the way stops when nothing moves on after it: say so at once.
    if (!missingLayout_.empty() && phase_ != Phase::riding && phase_ == missingPhase_ &&
        missingFrame_ + 1 >= notedFrame_ && frame_ - missingFrame_ > kMissingBound)
        return Fail("missing screen: \"" + missingLayout_ + "\" has no layout and the way on stops there");
}

void AutoPlayer::NotePhase() {
    if (phase_ == notedPhase_) return;
    const double cpu = CpuSeconds();
    if (options_.verbose) {
        // Indexed by the phase's number, so the names must keep the order of the Phase values.
        static constexpr const char* kNames[] = {"boot", "home", "riding", "ended", "returning", "done"};
        std::fprintf(stderr, "autoplay: %s took %ld frames, %.2f cpu s\n", kNames[static_cast<int>(notedPhase_)],
                     frame_ - notedFrame_, cpu - notedCpu_);
    }
    // From here on, notedFrame_ is the first frame of the new phase, which Watch relies on.
    notedPhase_ = phase_;
    notedFrame_ = frame_;
    notedCpu_ = cpu;
}

// ---- touches -------------------------------------------------------------------

void AutoPlayer::Press(engine::Vector2 at) {
    // Down and up are injected together as a tap, and the phases then wait six frames so the game
    // can react before the screen is read again.
    engine::InputInjector::TouchDown(kFinger, at);
    engine::InputInjector::TouchUp(kFinger, at);
    cooldown_ = 6;
}

// True means that a button was found and tapped, not that the tap had an effect; callers take it
// as this frame's action being used up.
bool AutoPlayer::PressNamed(const char* name) {
    const auto button = AutoPlayerScreen::Find(name);
    if (!button) return false;
    if (options_.verbose) {
        std::fprintf(stderr, "autoplay: press %s\n", name);
        Dump();
    }
    Press(button->centre);
    return true;
}

bool AutoPlayer::CloseAPopup() {
    // Taps at most one button per call, the first found in list order, so stacked popups close
    // over several calls.
    for (const char* name : kCloseButtons)
        if (PressNamed(name)) return true;
    return false;
}

void AutoPlayer::Dump() const {
    const GameScene* scene = GameScene::Current();
    std::fprintf(stderr, "autoplay: frame %ld scene %s%s playing %d plays %d loading %d buttons:", frame_,
                 scene ? "yes" : "none", scene && runScene_.get() == scene ? " (the run's)" : "",
                 scene && scene->isGamePlaying ? 1 : 0, scene ? scene->playGameCount : -1, LoadingScene::Loading() ? 1 : 0);
    // In the output, A or a is active or inactive in the hierarchy, E or e enabled or not,
    // followed by the centre, the scale after s, and top1 when the button is uppermost at its
    // centre.
    for (const CustomButton* b : engine::FindObjectsOfType<CustomButton>(true)) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(b->transform());
        const engine::Vector2 c = rect ? AutoPlayerScreen::ScreenCentre(rect) : engine::Vector2();
        std::fprintf(stderr, " %s[%s%s %.0f,%.0f s%.2f top%d]", b->gameObject()->name.c_str(),
                     b->gameObject()->activeInHierarchy() ? "A" : "a", b->isActiveAndEnabled() ? "E" : "e", c.x, c.y,
                     b->transform()->lossyScale().x, AutoPlayerScreen::OnTop(b->gameObject(), c) ? 1 : 0);
    }
    std::fprintf(stderr, "\n");
}

// ---- from the splash to the home page --------------------------------------------

bool AutoPlayer::PrepareProgress(const std::string& mode, const std::string& level, std::string& why) {
    return AutoPlayerLevels::Prepare(mode, level, why);
}

void AutoPlayer::Boot() {
    if (GameSceneBound()) return;
    // Progress is prepared once, as soon as the configuration is there and before the start button
    // is tapped, so the game goes on with the requested level in place.
    if (!prepared_ && GameManager::config()) {
        prepared_ = true;
        std::string why;
        if (!options_.level.empty() && !PrepareProgress(options_.mode, options_.level, why)) return Fail(why);
    }
    if (!prepared_) return;
    if (HomeReady(GameScene::Current())) {
        phase_ = Phase::home;
        phaseFrame_ = 0;
        return;
    }
    if (options_.verbose && phaseFrame_ % 300 == 0) Dump();
    // The start button is pressed on a round frame and the random source
    // starts over there: from then on the game runs frame by frame the same
    // however long the services took to let the button on.
    if (const auto start = AutoPlayerScreen::Find("StartButton")) {
        // A button first seen at frame 1234 is tapped at 1800, the next multiple of 600.
        if (engine::Time::frameCount() % kStartEvery != 0) return;
        engine::Random::InitState(options_.seed);
        Press(start->centre);
        return;
    }
    // Reached only while no start button is found, so popups are not closed during the wait for
    // the round frame.
    if (phaseFrame_ % 30 == 0) CloseAPopup();
}

bool AutoPlayer::GameSceneBound() {
    // Measured from the zero of the game's clock. True means the run has just been failed and Boot
    // must stop.
    if (GameSeconds() <= kBootBound) return false;
    Fail("the home page did not come within " + std::to_string(static_cast<int>(kBootBound)) + " seconds");
    return true;
}

void AutoPlayer::Home() {
    GameScene* scene = GameScene::Current();
    if (!HomeReady(scene)) {
        // Half a minute at 60 frames a second. The page may be away for a while, as when EnterMode
        // loads the mode's scene.
        if (phaseFrame_ > 60 * 30) Fail("the home page went away before the run");
        return;
    }
    // When no level was asked for, the one on offer is taken and checked against from then on.
    if (run_.level.empty() && scene->currentLevel) run_.level = scene->currentLevel->key;
    // Repeats until the scene is no longer in normal mode; the level check below then applies to
    // the mode's own scene.
    if (options_.mode != "normal" && GameScene::sceneMode() == GameScene::SceneMode::normal) return EnterMode();
    if (!scene->currentLevel || scene->currentLevel->key != run_.level)
        return Fail("the home page offers level " + (scene->currentLevel ? scene->currentLevel->key : "none") +
                    ", not " + run_.level);
    // Each popup closed uses up this frame, so the touch that starts the run waits until none is
    // found.
    if (CloseAPopup()) return;
    if (phaseFrame_ < kSettle) return;
    // Fractions of the screen, tried in order, since something may cover one of them.
    const engine::Vector2 spots[] = {{0.5f, 0.3f}, {0.5f, 0.45f}, {0.3f, 0.35f}, {0.7f, 0.35f}, {0.5f, 0.6f}};
    for (const engine::Vector2& s : spots) {
        const engine::Vector2 at(s.x * ScreenWidth(), s.y * ScreenHeight());
        if (!AutoPlayerScreen::Free(at, kSurface)) continue;
        // Balances and play count are taken before the touch; Finish and CheckStore measure the
        // run against them.
        coinsBefore_ = GameManager::coin();
        gemsBefore_ = GameManager::gem();
        playTimesBefore_ = ThemeManager::Instance().playTimes;
        // Kept so that Ended can tell the scene loaded after the run from this one.
        runScene_ = scene;
        // However long the services took to answer, the race starts from the same random state.
        engine::Random::InitState(options_.seed);
        rider_.Begin(at, scene->host->transform()->position().x);
        runStart_ = GameSeconds();
        phase_ = Phase::riding;
        phaseFrame_ = 0;
        return;
    }
    if (phaseFrame_ > 60 * 30) Fail("no free spot on the home page to touch");
}

std::optional<AutoPlayerScreen::Button> AutoPlayer::ModeStartButton() const {
    const AutoPlayerLevels::ModeButtons buttons = AutoPlayerLevels::ButtonsOf(options_.mode);
    if (!buttons.start) return std::nullopt;
    // Other modes have one start button, so a search of the whole screen is enough.
    if (options_.mode != "challenge_boss") return AutoPlayerScreen::Find(buttons.start);
    // One card per unlocked boss: the one whose levels hold this level.
    for (const ChallengeBossItem* card : engine::FindObjectsOfType<ChallengeBossItem>()) {
        if (!card->theme) continue;
        // The search stays inside the matching card, because each card has a start button of the
        // same name.
        for (const auto& row : card->theme->levelList)
            if (row && row->key == run_.level) return AutoPlayerScreen::FindIn(card->gameObject(), buttons.start);
    }
    return std::nullopt;
}

void AutoPlayer::EnterMode() {
    // As a person: the mode's button on the home page opens its panel, whose
    // start button loads the mode's run.
    if (phaseFrame_ < 20) return;
    const AutoPlayerLevels::ModeButtons buttons = AutoPlayerLevels::ButtonsOf(options_.mode);
    // After 1200 frames the message names the step that got stuck: the panel's start button if the
    // mode button was tapped, otherwise the mode button.
    if (phaseFrame_ > 60 * 20)
        return Fail(std::string(modePanelAsked_ ? "the mode's panel showed no pressable \"" + std::string(buttons.start) + "\""
                                                : "the home page showed no pressable \"" + std::string(buttons.home) + "\""));
    // Looked for before the mode button, so that an open panel is used at once.
    if (const auto start = ModeStartButton()) {
        if (options_.verbose) std::fprintf(stderr, "autoplay: press %s\n", buttons.start);
        Press(start->centre);
        // The count starts over, giving the mode's scene the full waiting time in Home.
        phaseFrame_ = 0;
        modePanelAsked_ = false;
        // Replaces the shorter pause set by Press, as a scene load follows.
        cooldown_ = 30;
        return;
    }
    if (modePanelAsked_) return;  // the panel opens
    if (PressNamed(buttons.home)) {
        modePanelAsked_ = true;
        cooldown_ = 30;
        return;
    }
    if (phaseFrame_ % 30 == 0) CloseAPopup();  // an offer over the home page
}

// ---- the run --------------------------------------------------------------------

bool AutoPlayer::SawDeadPanel() const {
    return engine::FindObjectOfType<GameWorldDeadPanel>() || engine::FindObjectOfType<GameWorldOneLifeDeadPanel>();
}

void AutoPlayer::Ride(GameScene& scene) {
    // Down: the continue offer may wait behind the box of completed tasks.
    if (scene.isCompleted || scene.isDying || SawDeadPanel()) {
        // The finger is lifted before the panels are handled; a touch still held would get in the
        // way of the taps there.
        rider_.Lift();
        // Completion is tested first, so a scene that is both completed and dying counts as won.
        if (scene.isCompleted) {
            completed_ = true;
            run_.time = scene.RunTime();
            // The host's rank starts at 0 and the report's at 1.
            if (scene.host) run_.rank = scene.host->rank + 1;
        } else {
            // Counts each fall, so a run that is continued and lost again reports two.
            ++run_.deaths;
            if (options_.verbose) {
                const engine::Vector3 at = rider_.lastSeen();
                std::fprintf(stderr, "autoplay: died (%s) at z %.1f x %.1f\n", scene.deathType.c_str(), at.z, at.x);
            }
        }
        run_.kills = scene.killPlayerCount + scene.killVehicleCount;
        phase_ = Phase::ended;
        phaseFrame_ = 0;
        // -1 stands for no fresh home scene seen yet.
        phaseSettled_ = -1;
        return;
    }
    if (rider_.gaveUp()) {
        const engine::Vector3 at = scene.host ? scene.host->transform()->position() : engine::Vector3();
        char where[96];
        std::snprintf(where, sizeof where, "stuck at z %.1f x %.1f", at.z, at.x);
        // Ended by the pause page's way out: home as after any run, with the fault kept.
        const std::string why = std::string(where) + ": the rider left the run from the pause page";
        // The newest reason goes in front and an earlier one is kept behind it.
        run_.failure = run_.failure.empty() ? why : why + "; " + run_.failure;
        run_.time = scene.RunTime();
        phase_ = Phase::ended;
        phaseFrame_ = 0;
        phaseSettled_ = -1;
        return;
    }
    rider_.Frame(scene);
}

// ---- the end panels and the way home -------------------------------------------

void AutoPlayer::Ended() {
    // The bound in seconds is turned into frames at 60 a second: 10800.
    if (phaseFrame_ > 60 * kPanelBound) return Fail("stuck at the end of the run");
    if (options_.verbose && phaseFrame_ % 600 == 0) Dump();
    GameScene* scene = GameScene::Current();
    // Home: a fresh game scene, loaded and idle (its motorcycle may wait
    // behind an offer on the page).
    if (scene && (!runScene_ || runScene_.get() != scene) && !scene->isGamePlaying && scene->playGameCount == 0 &&
        !LoadingScene::Loading() && phaseSettled_ < 0)
        phaseSettled_ = phaseFrame_;
    // The new scene has to have been there for more than 30 frames before the run is closed; until
    // then the buttons below are still tapped.
    if (phaseSettled_ >= 0 && phaseFrame_ - phaseSettled_ > 30) return Finish();
    // A higher continue count than the one recorded shows that the offer was accepted. It is
    // recorded at once, so the next death is not taken for a continue.
    if (!completed_ && scene && !SawDeadPanel() && scene->continueTimes > run_.continues) {
        // Continued: back to riding.
        run_.continues = scene->continueTimes;
        phase_ = Phase::riding;
        phaseFrame_ = 0;
        return;
    }
    if (const auto panel = engine::FindObjectOfType<GameWorldDeadPanel>()) {
        const engine::GameObject* ads = nullptr;
        for (const engine::Transform* t : panel->GetComponentsInChildren<engine::Transform>(true))
            if (t->gameObject()->name == "adsIcon") ads = t->gameObject();
        // The offer counts as free when the panel has no ad icon or the icon is hidden; otherwise
        // it is left alone and the loop below declines it.
        const bool free = !ads || !ads->activeInHierarchy();
        if (free && PressNamed("continue")) return;
    }
    for (const char* name : kEndButtons)
        if (PressNamed(name)) return;
    // The prize draw: with nothing else to press, open a box.
    if (PressNamed("node")) return;
    // A box the run's end opened on the way (the task box): closed.
    CloseAPopup();
}

void AutoPlayer::Returning() { Ended(); }

void AutoPlayer::Finish() {
    if (done()) return;
    // A run that fails earlier, while booting or riding, gets no outcome, balances or store check.
    if (phase_ == Phase::ended) {
        run_.outcome = !completed_ ? AutoPlayerReport::Outcome::died
                       : run_.continues > 0 ? AutoPlayerReport::Outcome::continuedAndFinished
                                            : AutoPlayerReport::Outcome::finished;
        run_.coins = GameManager::coin() - coinsBefore_;
        run_.gems = GameManager::gem() - gemsBefore_;
        // Comes after the two differences above, which it adds to the starting balances again.
        CheckStore();
    }
    run_.cpuSeconds = CpuSeconds() - cpuStart_;
    // Set before NotePhase, so the last phase is still logged, and before Quit, so the log
    // listener ignores what follows.
    phase_ = Phase::done;
    NotePhase();
    rider_.Lift();
    output_(AutoPlayerReport::Line(run_));
    engine::Application::Quit();
}

void AutoPlayer::Fail(const std::string& why) {
    if (done()) return;
    run_.failure = run_.failure.empty() ? why : why + "; " + run_.failure;
    // Only a failure on the road needs the time here; Ride stores it for a completed run and for
    // one the rider gave up.
    if (GameScene* scene = GameScene::Current(); scene && phase_ == Phase::riding) run_.time = scene->RunTime();
    Finish();
}

void AutoPlayer::CheckStore() {
    AutoPlayerStoreCheck::Expected expected;
    // Only a won normal level raises the count: 7 becomes 8, while a death or another mode leaves
    // 7.
    expected.playTimes = playTimesBefore_ + (completed_ && run_.mode == "normal" ? 1 : 0);
    // The sum is the balance Finish has just read from the game, so the comparison sets memory
    // against the store.
    expected.coins = coinsBefore_ + run_.coins;
    expected.gems = gemsBefore_ + run_.gems;
    expected.wonWithReward = completed_ && run_.mode == "normal";
    expected.coinsBefore = coinsBefore_;
    expected.gemsBefore = gemsBefore_;
    const std::string problem = AutoPlayerStoreCheck::Compare(expected);
    // A failure noted earlier is kept; a store mismatch is reported only when there is none.
    if (!problem.empty() && run_.failure.empty()) run_.failure = "stored state: " + problem;
}
