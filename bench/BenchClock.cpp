/*
 * Measures thread processor time and turns a series of frame times into benchmark counters. Report
 * sorts its own copy of the samples through Percentile, times the reference workload in the same
 * run and divides by it. The only state kept between calls is the reference table, filled on first
 * use.
 */
#include "BenchClock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>

namespace {

constexpr double kFrameMicros = 1e6 / 60.0;  // one frame of real time at 60 frames a second

// A fixed mix of dependent loads and arithmetic over a table that fits in
// the second-level cache; the result keeps the compiler from dropping it.
uint32_t ReferenceWork() {
    // Must stay a power of two: the walk wraps its index with the mask kSize - 1.
    constexpr uint32_t kSize = 1u << 16;  // 65536 × 4 bytes
    // Filled once, on the first call. That call therefore takes longer, which the median of 31
    // runs in ReferenceMicros absorbs.
    static std::vector<uint32_t> table = [] {
        std::vector<uint32_t> t(kSize);
        uint32_t x = 12345;
        for (auto& v : t) {
            x = x * 1664525u + 1013904223u;
            v = x;
        }
        return t;
    }();
    uint32_t index = 0;
    uint32_t acc = 0;
    for (int i = 0; i < 10000; ++i) {
        const uint32_t v = table[index];
        acc += v ^ (acc >> 3);
        // The next index needs the value just loaded, so the loads must follow one another.
        index = (v + acc) & (kSize - 1);
    }
    return acc;
}

}  // namespace

double BenchClock::ThreadCpuMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

double BenchClock::LoadAverage() {
    std::ifstream in("/proc/loadavg");
    double load = -1;
    // A file that cannot be opened and text that is not a number both end here.
    if (!(in >> load)) return -1;
    return load;
}

double BenchClock::ReferenceMicros() {
    std::vector<double> runs;
    for (int i = 0; i < 31; ++i) {
        const double start = ThreadCpuMicros();
        benchmark::DoNotOptimize(ReferenceWork());
        runs.push_back(ThreadCpuMicros() - start);
    }
    return Percentile(runs, 0.5);
}

// Interpolates between the two nearest samples and reorders the caller's vector; fraction must lie
// in 0 to 1. For 10, 20, 30, 40 at 0.5, at = 1.5, so the result is halfway between 20 and 30: 25.
// No samples give 0.
double BenchClock::Percentile(std::vector<double>& samples, double fraction) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const double at = fraction * static_cast<double>(samples.size() - 1);
    const size_t below = static_cast<size_t>(std::floor(at));
    // Held to the last sample, so fraction 1 does not read past the end.
    const size_t above = std::min(below + 1, samples.size() - 1);
    const double t = at - static_cast<double>(below);
    return samples[below] * (1 - t) + samples[above] * t;
}

void BenchClock::Report(benchmark::State& state, std::vector<double> frameMicros) {
    const double reference = ReferenceMicros();
    const double median = Percentile(frameMicros, 0.5);
    const double p99 = Percentile(frameMicros, 0.99);
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    state.counters["frames"] = static_cast<double>(frameMicros.size());
    state.counters["ref_us"] = reference;
    // A zero reference or median gives 0 here and below instead of a division by zero.
    state.counters["median_per_ref"] = reference > 0 ? median / reference : 0;
    state.counters["p99_per_ref"] = reference > 0 ? p99 / reference : 0;
    state.counters["x_realtime"] = median > 0 ? kFrameMicros / median : 0;
    state.counters["load1"] = LoadAverage();
}
