#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <random>

namespace engine {
namespace {

class Xorshift128 {
public:
    explicit Xorshift128(uint32_t seed) { Seed(seed); }

    // Spreads one 32-bit seed over the four words; the second word is
    // 1812433253 * seed + 1, so the state is never all zero.
    void Seed(uint32_t seed) {
        state_[0] = seed;
        for (size_t i = 1; i < state_.size(); ++i) state_[i] = 1812433253u * state_[i - 1] + 1u;
    }

    uint32_t Next() {
        uint32_t t = state_[0] ^ (state_[0] << 11);
        state_[0] = state_[1];
        state_[1] = state_[2];
        state_[2] = state_[3];
        state_[3] = state_[3] ^ (state_[3] >> 19) ^ (t ^ (t >> 8));
        return state_[3];
    }

private:
    std::array<uint32_t, 4> state_{};
};

uint32_t SystemSeed() {
    std::random_device device;
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return device() ^ static_cast<uint32_t>(now) ^ static_cast<uint32_t>(now >> 32);
}

Xorshift128& Generator() {
    static Xorshift128 generator(SystemSeed());
    return generator;
}

constexpr float kTwoPowMinus24 = 1.0f / 16777216.0f;

}  // namespace

void Random::InitState(uint32_t seed) { Generator().Seed(seed); }

uint32_t Random::NextUInt() { return Generator().Next(); }

float Random::value() {
    // 24 random bits fill a float's mantissa exactly; the largest result is
    // 1 - 2^-24, so 1 itself is never returned.
    return static_cast<float>(NextUInt() >> 8) * kTwoPowMinus24;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // Multiply-and-shift with rejection of the few low values that would
    // favour some results (Lemire): uniform without a division per draw.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

float Random::Range(float min, float max) {
    // t covers [0, 1] with both ends reachable (2^24 - 1 is exact in a float).
    const float t = static_cast<float>(NextUInt() >> 8) / 16777215.0f;
    // Written as a blend so t = 0 gives exactly min and t = 1 exactly max.
    const float result = min * (1.0f - t) + max * t;
    const float lo = std::min(min, max);
    const float hi = std::max(min, max);
    return std::clamp(result, lo, hi);
}

}  // namespace engine
