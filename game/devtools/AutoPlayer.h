#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "devtools/AutoPlayerRider.h"
#include "devtools/AutoPlayerOptions.h"
#include "devtools/AutoPlayerScreen.h"
#include "devtools/AutoPlayerReport.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

class GameScene;

// Plays one level as a person would: only by touches on the screen. It
// presses the start button, touches to start, holds the finger down and
// drags it toward the lane its eyes choose, taps through bullet time,
// presses the end panels' buttons (a free continue is taken, a paid one is
// not) and, back on the home page, checks the stored state against the run
// and reports one line. It reads the scene to decide, never to act.
//
// Once per frame (an end-of-frame hook of the running engine); the touches
// it injects reach the game the next frame. Done when the line is written
// (the application is asked to quit) or a failure was found.
class AutoPlayer {
public:
    using Output = std::function<void(const std::string& line)>;
    explicit AutoPlayer(AutoPlayerOptions options, Output output = {});
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Hooks into the running engine (after the first scene is loaded).
    void Attach();
    // One decision; Attach calls it every frame.
    void Frame();

    bool done() const { return phase_ == Phase::done; }
    const AutoPlayerReport::Run& run() const { return run_; }
    int exitStatus() const { return done() && run_.failure.empty() ? 0 : 1; }

    // Writes the progress a player who reached `level` in `mode` would have
    // (play count, flags for a challenge); false when the level is unknown.
    static bool PrepareProgress(const std::string& mode, const std::string& level, std::string& why);

private:
    enum class Phase { boot, home, riding, ended, returning, done };

    void Boot();
    bool GameSceneBound();
    void Home();
    void EnterMode();
    std::optional<AutoPlayerScreen::Button> ModeStartButton() const;
    void Ride(GameScene& scene);
    void Ended();
    void Returning();
    void Finish();
    void Fail(const std::string& why);
    void Watch();
    void NotePhase();  // with --autoplay-verbose, what each phase cost
    void Dump() const;
    void Press(engine::Vector2 at);
    bool PressNamed(const char* name);
    bool CloseAPopup();
    void CheckStore();
    bool SawDeadPanel() const;
    double GameSeconds() const;

    AutoPlayerOptions options_;
    Output output_;
    AutoPlayerReport::Run run_;
    AutoPlayerRider rider_;
    Phase phase_ = Phase::boot;
    int hook_ = 0;
    int clockHook_ = 0;  // steps the stand-ins' clock by game time
    int logListener_ = 0;
    std::string firstError_;
    std::string missingLayout_;  // the last layout the game could not find
    long missingFrame_ = 0;
    Phase missingPhase_ = Phase::boot;  // in which it was asked for
    long frame_ = 0;
    long phaseFrame_ = 0;
    Phase notedPhase_ = Phase::boot;
    long notedFrame_ = 0;
    double notedCpu_ = 0;
    double cpuStart_ = 0;
    double runStart_ = 0;
    bool prepared_ = false;
    bool modePanelAsked_ = false;  // the home page's mode button was pressed
    bool panelSeen_ = false;
    int coinsBefore_ = 0;
    int gemsBefore_ = 0;
    int playTimesBefore_ = 0;
    engine::Ref<GameScene> runScene_;  // null once the run's scene is gone
    bool completed_ = false;
    int cooldown_ = 0;
    long phaseSettled_ = -1;  // the frame of the end phase the home page came back
};
