/*
 * Collects scalar maths for the engine, mostly thin wrappers that keep results in float. Short
 * functions are inline and many are constexpr, while the longer ones are defined in Mathf.cpp.
 * Overloads for float and int do the real work, and templates send mixed argument types to the
 * float versions. Everything is static and without state; the one value carried between calls is
 * the velocity the caller passes to the damping functions.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace engine {

// Scalar helpers in float precision. Angles are in degrees unless a name says
// otherwise (Sin/Cos/Tan and friends take radians, as usual).
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    // Multiply degrees by this before calling Sin or Cos: 90 becomes about 1.5708.
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, not the rounding step near 1: 1 + Epsilon is still 1.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();  // 1.401298e-45
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // ---- clamping, min / max ------------------------------------------------
    // Tests value < min first, then value > max: with min > max the result is
    // min for values below min and max otherwise.
    static constexpr float Clamp(float value, float min, float max) {
        // Both comparisons are false for a NaN value, so it passes through unchanged.
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    // Keeps all-int calls exact; through float, values beyond 2^24 could lose their last digits.
    static constexpr int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    // A comparison with NaN is false, so b is returned: NaN is dropped when it is a but passed on
    // when it is b. Max behaves alike.
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // Empty lists give 0.
    static constexpr float Min(std::initializer_list<float> values) {
        if (values.size() == 0) return 0.0f;
        // Starting from the first element rather than 0 keeps lists of all-positive values right.
        float m = *values.begin();
        for (float v : values) m = v < m ? v : m;
        return m;
    }
    static constexpr int Min(std::initializer_list<int> values) {
        if (values.size() == 0) return 0;
        int m = *values.begin();
        for (int v : values) m = v < m ? v : m;
        return m;
    }
    static constexpr float Max(std::initializer_list<float> values) {
        if (values.size() == 0) return 0.0f;
        // Starting from the first element keeps lists of all-negative values right: {-3, -2} gives
        // -2, not 0.
        float m = *values.begin();
        for (float v : values) m = v > m ? v : m;
        return m;
    }
    static constexpr int Max(std::initializer_list<int> values) {
        if (values.size() == 0) return 0;
        int m = *values.begin();
        for (int v : values) m = v > m ? v : m;
        return m;
    }

    // Mixed argument types (Clamp(f, 0, 1), Max(speed, 0), a double...) work in
    // float, as the game code expects.
    template <typename A, typename B, typename C>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B>&&
                 std::is_arithmetic_v<C>) static constexpr float Clamp(A value, B min, C max) {
        // The casts make the call match the plain float overload exactly, so the template does not
        // call itself.
        return Clamp(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
    }
    template <typename A, typename B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B>) static constexpr float Min(A a, B b) {
        return Min(static_cast<float>(a), static_cast<float>(b));
    }
    template <typename A, typename B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B>) static constexpr float Max(A a, B b) {
        return Max(static_cast<float>(a), static_cast<float>(b));
    }

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    // Without this overload a double argument would be ambiguous between float and int.
    static constexpr float Abs(double f) { return Abs(static_cast<float>(f)); }
    // Sign(0) is 1.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // ---- functions -----------------------------------------------------------
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    // Changes base by dividing natural logarithms: Log(8, 2) is about 3. p must be positive and
    // not 1.
    static float Log(float f, float p) { return std::log(f) / std::log(p); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    // Takes y before x and uses both signs to find the quadrant: (1, -1) gives about 2.356, which
    // is 135 degrees.
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    // ---- rounding --------------------------------------------------------------
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> -0.
    static float Round(float f) {
        if (!std::isfinite(f)) return f;
        const float lower = std::floor(f);
        const float diff = f - lower;
        if (diff < 0.5f) return lower;
        if (diff > 0.5f) return lower + 1.0f;
        // Reached only for an exact half; a lower neighbour with no remainder by 2 is the even
        // one.
        return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    // Rounds down before converting, so -1.5 gives -2 where a plain cast would give -1.
    static int FloorToInt(float f) { return ToInt(std::floor(f)); }
    static int CeilToInt(float f) { return ToInt(std::ceil(f)); }
    static int RoundToInt(float f) { return ToInt(Round(f)); }

    // ---- interpolation ---------------------------------------------------------
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // t is used as given, so values outside [0, 1] extrapolate: 0 to 10 at 1.5 gives 15.
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float InverseLerp(float a, float b, float value) {
        // Equal ends would divide by zero, so they give 0. Reversed ends work: 2.5 between 10 and
        // 0 gives -7.5 / -10 = 0.75.
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static float LerpAngle(float a, float b, float t);
    // maxDelta is the largest step per call and should not be negative, since that moves away from
    // the target.
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring towards target; velocity carries over between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    // Both angles are in degrees, and currentVelocity is in degrees per unit of deltaTime.
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);

    // ---- wrapping ----------------------------------------------------------------
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);

    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger value, about 0.001 at 1000. The Epsilon term lets
        // two zeros pass the strict comparison, but near zero almost nothing else counts as equal.
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // ---- powers of two -------------------------------------------------------------
    static constexpr bool IsPowerOfTwo(int value) {
        const auto v = static_cast<std::uint32_t>(value);
        // Subtracting 1 flips the lowest set bit and those below it: 8 & 7 is 0, while 12 & 11 is
        // 8. Zero passes as well.
        return (v & (v - 1u)) == 0u;
    }
    static constexpr int NextPowerOfTwo(int value) {
        // Subtracting 1 first makes an exact power map to itself: 8 becomes 7, then 8 again. The
        // shifts fill every bit below the highest one, so 9 becomes 8, then 15, then 16. Zero
        // wraps round and gives 0.
        auto v = static_cast<std::uint32_t>(value) - 1u;
        v |= v >> 16;
        v |= v >> 8;
        v |= v >> 4;
        v |= v >> 2;
        v |= v >> 1;
        return static_cast<int>(v + 1u);
    }
    static constexpr int ClosestPowerOfTwo(int value) {
        if (value <= 0) return 0;
        // Above 2^30 the next power is 2^31, which is negative as an int; reading it as unsigned
        // restores it, and 64 bits keep the subtractions below from overflowing.
        const std::int64_t next = static_cast<std::uint32_t>(NextPowerOfTwo(value));
        const std::int64_t prev = next >> 1;
        // A tie goes up: 12 is 4 away from both 8 and 16 and gives 16, while 11 gives 8.
        if (value - prev < next - value) return static_cast<int>(prev);
        return static_cast<int>(next);
    }

    // Smooth deterministic 2D gradient noise in [0, 1].
    static float PerlinNoise(float x, float y);

private:
    // Float to int without UB: out-of-range values saturate, NaN gives 0.
    static int ToInt(float f) {
        if (!(f == f)) return 0;
        // This constant rounds to 2^31 as a float, so >= catches the first value that no longer
        // fits an int.
        if (f >= 2147483647.0f) return std::numeric_limits<int>::max();
        if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
        // The cast drops any fraction, but the callers here have already rounded to a whole
        // number.
        return static_cast<int>(f);
    }
};

}  // namespace engine
