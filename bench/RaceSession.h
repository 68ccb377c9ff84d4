#pragma once
// The whole game headless for the race benchmarks, as the end-to-end run
// plays it: a fresh data folder and store, the splash, the start button, the
// home page, then a run of one level driven by injected touches (hold the
// finger down and steer toward the middle of the road) until it ends.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

class RaceSession {
public:
    struct Options {
        int levelRepeat = 1;  // the level's segments and units laid this many times end to end
        int aiRiders = -1;    // AI riders on the grid; -1 keeps the level's own
        uint32_t seed = 7;
    };

    explicit RaceSession(Options options);
    ~RaceSession();
    RaceSession(const RaceSession&) = delete;
    RaceSession& operator=(const RaceSession&) = delete;

    // Splash, login, start button, home page; false when any stage stalls.
    bool ToHomePage();
    // The first touch: the run begins with the next frame.
    void StartRun();
    // One frame of the run with the steering that precedes it; not timed
    // inside, so the caller can time exactly the engine's frame.
    void Steer();
    void Frame();
    // The run has ended: finished (a result panel), or a death panel is up.
    bool RunOver() const;
    // Riders on the track, the player's included.
    int Riders() const;
    // How far the player's motorcycle got (world z): equal figures from two
    // builds show they played the same race.
    float HostZ() const;
    // The time, in game seconds, since the run began.
    float RunSeconds() const;
    engine::Engine& engine() { return *engine_; }

private:
    void ResetProcessState();
    bool StepUntil(bool (*done)(), int frames);
    void Tap(float x, float y);
    void SetRiders(int count);

    Options options_;
    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
    float fingerX_ = 360;
    int frame_ = 0;
    double runStart_ = 0;
};
