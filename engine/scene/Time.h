/*
 * Keeps one static set of clock values that game code reads through Time. The engine writes them
 * through state(), which bypasses the checks in the setters.
 */
#pragma once
#include <cstdint>

namespace engine {

// The engine clock, read by game code. Values are set by the running Engine.
struct TimeState {
    // Running totals are doubles because a float gets coarse as it grows: near 100000 seconds its
    // steps are about 0.008 s, half a frame at 60 fps. The float getters narrow only on reading.
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double realtime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.3333333f;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float time() { return static_cast<float>(s_.time); }
    static double timeAsDouble() { return s_.time; }
    static float deltaTime() { return s_.deltaTime; }
    static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
    static double unscaledTimeAsDouble() { return s_.unscaledTime; }
    static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
    static float timeScale() { return s_.timeScale; }
    // A negative scale becomes 0, so scaled time can stop but not run backwards.
    static void SetTimeScale(float scale) { s_.timeScale = scale < 0.0f ? 0.0f : scale; }
    static float fixedDeltaTime() { return s_.fixedDeltaTime; }
    // A step of zero or less falls back to the default, since fixed steps of no length would never
    // advance the clock.
    static void SetFixedDeltaTime(float dt) { s_.fixedDeltaTime = dt > 0.0f ? dt : 0.02f; }
    static float fixedTime() { return static_cast<float>(s_.fixedTime); }
    static float fixedUnscaledTime() { return static_cast<float>(s_.fixedTime); }
    static int frameCount() { return static_cast<int>(s_.frameCount); }
    static float realtimeSinceStartup() { return static_cast<float>(s_.realtime); }
    static double realtimeSinceStartupAsDouble() { return s_.realtime; }
    static float maximumDeltaTime() { return s_.maximumDeltaTime; }
    static void SetMaximumDeltaTime(float dt) { s_.maximumDeltaTime = dt; }
    static bool inFixedTimeStep() { return s_.inFixedStep; }

    static TimeState& state() { return s_; }
    // Also restores the time scale and step lengths to their defaults.
    static void Reset() { s_ = TimeState{}; }

private:
    static inline TimeState s_{};
};

}  // namespace engine
