#pragma once
#include <cstdint>

namespace engine {

// The engine's one random number generator (xorshift128, 32-bit), used from
// the main thread. Until InitState is called it starts from a seed taken
// from the system at first use; after InitState(seed) the sequence of every
// draw below is the same on every run and every device.
class Random {
public:
    static void InitState(uint32_t seed);

    // Uniform in [0, 1).
    static float value();

    // Uniform integer in [min, max): the maximum is never returned.
    // Returns min when max <= min.
    static int Range(int min, int max);

    // Uniform in [min, max], both ends included. With min > max the result
    // lies in [max, min]; with min == max it is min.
    static float Range(float min, float max);

    // The next raw 32 bits of the sequence.
    static uint32_t NextUInt();
};

}  // namespace engine
