// Processor time per frame of a whole race: level 101 played headless from
// the home page's first touch to its result (or a death), with its AI riders,
// every frame timed on the thread's processor clock. The benchmark's time is
// the median frame; the counters give the 99th percentile, the machine's
// load and both divided by a fixed reference workload measured in the same
// run. Also: the cost against track length (the level laid 1, 4 and 16 times
// end to end) and against the number of AI riders, over the race's first 40
// seconds; where the time goes; and the start-up to the home page.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "RaceSession.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FrameProfiler.h"

namespace {

constexpr int kCheckEvery = 30;          // frames between looks for the end panels
constexpr float kWholeRace = 1e9f;       // no bound but the race's end
constexpr float kScalingWindow = 40.0f;  // game seconds measured by the scaling runs
constexpr int kFrameBound = 60 * 60 * 30;

// Plays the run until it ends or `seconds` pass; the processor time of each
// frame, in microseconds. `lastZ` is where the player's motorcycle was last
// seen (a motorcycle wrecked at the end is gone by then).
std::vector<double> TimeRun(RaceSession& race, float seconds, float* lastZ = nullptr) {
    std::vector<double> frames;
    race.StartRun();
    for (int i = 0; i < kFrameBound && race.RunSeconds() < seconds; ++i) {
        if (lastZ && race.HostZ() != 0.0f) *lastZ = race.HostZ();
        if (i % kCheckEvery == 0 && race.RunOver()) break;
        race.Steer();
        const double start = BenchClock::ThreadCpuMicros();
        race.Frame();
        frames.push_back(BenchClock::ThreadCpuMicros() - start);
    }
    return frames;
}

void RunRace(benchmark::State& state, RaceSession::Options options, float seconds) {
    for (auto _ : state) {
        RaceSession race(options);
        if (!race.ToHomePage()) {
            state.SkipWithError("the game did not reach its home page");
            return;
        }
        const int riders = race.Riders();
        float lastZ = 0.0f;
        std::vector<double> frames = TimeRun(race, seconds, &lastZ);
        state.counters["riders"] = riders;
        state.counters["run_s"] = race.RunSeconds();
        state.counters["end_z"] = lastZ;
        std::vector<double> sorted = frames;
        state.SetIterationTime(BenchClock::Percentile(sorted, 0.5) / 1e6);
        BenchClock::Report(state, std::move(frames));
    }
}

void BM_RaceFrame(benchmark::State& state) { RunRace(state, {}, kWholeRace); }
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1);

void BM_RaceFrameTrackLength(benchmark::State& state) {
    RaceSession::Options options;
    options.levelRepeat = static_cast<int>(state.range(0));
    RunRace(state, options, kScalingWindow);
}
BENCHMARK(BM_RaceFrameTrackLength)
    ->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1);

void BM_RaceFrameRiders(benchmark::State& state) {
    RaceSession::Options options;
    options.aiRiders = static_cast<int>(state.range(0));
    RunRace(state, options, kScalingWindow);
}
BENCHMARK(BM_RaceFrameRiders)
    ->Arg(1)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1);

// The group a frame profile label belongs to.
std::string Area(const std::string& label) {
    auto has = [&](const char* s) { return label.find(s) != std::string::npos; };
    if (label == "physics" || has(".FixedUpdate")) return "physics";
    if (has("GameWorldMap") || has("MapUnit") || has("MapBlockBox") || has("CurvedMapController") ||
        has("StampMapRenderer"))
        return "streaming";
    if (has("MotorcycleAI")) return "ai";
    if (label == "animation" || label == "tweens" || has("Animator") || has("Driver") || has("Trail") ||
        has("Particle"))
        return "animation";
    if (label == "ui" || has("GameWorld") || has("Panel") || has("HPBar") || has("Tips") || has("Canvas") ||
        has("Button") || has("TokenBox") || has("Text") || has("Image"))
        return "ui";
    return "scripts";
}

void BM_RaceFrameProfile(benchmark::State& state) {
    for (auto _ : state) {
        RaceSession race({});
        if (!race.ToHomePage()) {
            state.SkipWithError("the game did not reach its home page");
            return;
        }
        engine::FrameProfiler& profiler = race.engine().profiler();
        profiler.Reset();
        profiler.SetEnabled(true);
        const double start = BenchClock::ThreadCpuMicros();
        const std::vector<double> frames = TimeRun(race, kWholeRace);
        const double total = BenchClock::ThreadCpuMicros() - start;
        profiler.SetEnabled(false);
        state.SetIterationTime(total / 1e6 / static_cast<double>(frames.size()));
        std::map<std::string, double> areas;
        double attributed = 0;
        std::fprintf(stderr, "where a race frame's time goes (µs per frame, calls per frame):\n");
        int shown = 0;
        for (const auto& e : profiler.Totals()) {
            const double perFrame = e.seconds * 1e6 / static_cast<double>(frames.size());
            areas[Area(e.label)] += perFrame;
            attributed += perFrame;
            if (shown++ < 25)
                std::fprintf(stderr, "  %-44s %8.2f  %7.2f  %s\n", e.label.c_str(), perFrame,
                             static_cast<double>(e.calls) / static_cast<double>(frames.size()),
                             Area(e.label).c_str());
        }
        for (const auto& [area, us] : areas) state.counters[area + "_us"] = us;
        state.counters["frame_us"] = total / static_cast<double>(frames.size());
        state.counters["unattributed_us"] = total / static_cast<double>(frames.size()) - attributed;
        state.counters["load1"] = BenchClock::LoadAverage();
    }
}
BENCHMARK(BM_RaceFrameProfile)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1);

// From nothing to the home page ready: the engine, the splash, the tables,
// the login, the start button and the game scene with its riders.
void BM_StartToHomePage(benchmark::State& state) {
    for (auto _ : state) {
        const double start = BenchClock::ThreadCpuMicros();
        RaceSession race({});
        const bool home = race.ToHomePage();
        const double spent = BenchClock::ThreadCpuMicros() - start;
        if (!home) {
            state.SkipWithError("the game did not reach its home page");
            return;
        }
        state.SetIterationTime(spent / 1e6);
        state.counters["load1"] = BenchClock::LoadAverage();
        state.counters["per_ref"] = spent / BenchClock::ReferenceMicros();
    }
}
BENCHMARK(BM_StartToHomePage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_ReferenceWorkload(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(BenchClock::ReferenceMicros() / 1e6);
}
BENCHMARK(BM_ReferenceWorkload)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(3);

}  // namespace
