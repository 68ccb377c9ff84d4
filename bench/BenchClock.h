#pragma once
// What the race benchmarks share: the thread's processor clock, the
// machine's load, a fixed reference workload to divide by (so figures from
// different machines compare), and the median and 99th percentile of a
// series of frame times.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

class BenchClock {
public:
    // Processor time of the calling thread, in microseconds.
    static double ThreadCpuMicros();
    // The one-minute load average, or -1 when it cannot be read.
    static double LoadAverage();
    // The median processor time of the fixed reference workload (a walk of
    // a 256 KiB table with dependent loads and arithmetic), in microseconds.
    static double ReferenceMicros();
    // The value at `fraction` (0.5 median, 0.99) of `samples` (sorted here).
    static double Percentile(std::vector<double>& samples, double fraction);
    // Median, 99th percentile, frame count, load, reference and their ratios
    // as the benchmark's counters.
    static void Report(benchmark::State& state, std::vector<double> frameMicros);
};
